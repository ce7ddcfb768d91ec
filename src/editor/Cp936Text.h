// Conversion between the edits' Unicode text and the records' code page 936 bytes.
#pragma once

#include <QString>
#include <string>

namespace agk36::editor {

std::string ToCp936(const QString& text);
QString FromCp936(const std::string& bytes);

}  // namespace agk36::editor
