// The editor's one conversion between the widgets' Unicode text and the records' code page 936
// bytes, with the program's own code page table.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace agk36::editor {

// The text as code page 936 bytes; nothing when it holds a character the code page lacks.
std::optional<std::string> EncodeCp936(const QString& text);

// The text as a record will hold it: each character the code page lacks becomes "?".
std::string ToCp936(const QString& text);

// The text with the characters the code page lacks left out.
std::string ToCp936Dropping(const QString& text);

QString FromCp936(const std::string& bytes);

}  // namespace agk36::editor
