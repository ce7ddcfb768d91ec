/*
 * Keeps the list as one string list in the settings; each change reads it, edits it and writes it
 * back, with nothing held in memory between calls.
 */
#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>

#include "settings/UserSettings.h"

namespace agk36::shell {

namespace {

constexpr char kKey[] = "files/recent";

// Makes spellings such as a/../b.x and b.x equal, so a file matches its earlier entry.
QString Canonical(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void Store(QStringList files) {
    while (files.size() > kRecentFileCount) {
        files.removeLast();
    }
    QSettings settings = UserSettings();
    settings.setValue(QString::fromLatin1(kKey), files);
}

}  // namespace

QStringList RecentFiles() {
    QStringList files = UserSettings().value(QString::fromLatin1(kKey)).toStringList();
    // Empty and repeated entries go before the cut, so they take no places.
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, kRecentFileCount);
}

void AddRecentFile(const QString& path) {
    const QString file = Canonical(path);
    QStringList files = RecentFiles();
    files.removeAll(file);
    files.prepend(file);
    Store(files);
}

void RemoveRecentFile(const QString& path) {
    QStringList files = RecentFiles();
    files.removeAll(Canonical(path));
    Store(files);
}

}  // namespace agk36::shell
