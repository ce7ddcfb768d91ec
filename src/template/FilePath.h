// File names in the core are UTF-8 text, on every system: the desktop program gives its QStrings
// as UTF-8, the command line gives its arguments as UTF-8. Every file operation of the core turns
// them into the system's own form here, so that a Chinese file name reaches Windows as the same
// characters rather than as bytes in the ANSI code page.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace agk36 {

// The path for std::filesystem. On Windows a path too long for the ordinary calls (260
// characters) is made absolute and given the "\\?\" prefix that lifts the limit.
std::filesystem::path PathFromUtf8(const std::string& path);
// And back, without that prefix.
std::string Utf8FromPath(const std::filesystem::path& path);

// std::fopen with a UTF-8 name. A mode with "x" creates the file and fails with EEXIST when it is
// there already, on Windows too (whose C library lacks "x"). On failure errno says why.
std::FILE* OpenFile(const std::string& path, const char* mode);

// The program's arguments after its name, as UTF-8 on Windows, where they are read from the
// wide command line so that every name survives whatever the ANSI code page can hold; elsewhere
// argv's own bytes.
std::vector<std::string> ProgramArguments(int argc, char** argv);

#ifdef _WIN32
// A Windows command line split as programs split it (quotes, backslashes), the arguments after
// the program's name, each as UTF-8.
std::vector<std::string> ArgumentsOfCommandLine(const std::wstring& commandLine);

// The UTF-16 name for the Windows calls, with the "\\?\" prefix when it is long. A name that is
// not valid UTF-8 is read in the ANSI code page.
std::wstring WidePath(const std::string& path);
#endif

}  // namespace agk36
