// The template files opened or saved last, newest first, at most eight, kept in the one settings
// file. The command menu lists them; choosing one opens it as Open would.
#pragma once

#include <QString>
#include <QStringList>

namespace agk36::shell {

constexpr int kRecentFileCount = 8;

// The files, newest first; each a full path.
QStringList RecentFiles();
// Puts a file first (once), dropping the oldest beyond eight.
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);

}  // namespace agk36::shell
