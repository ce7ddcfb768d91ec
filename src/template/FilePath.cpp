/*
 * Carries file names between the program's UTF-8 text and the system's own form. On Windows names
 * pass through WidePath, which decodes them to UTF-16 and adds the long-name prefix only from a
 * certain length on; PathFromUtf8 and OpenFile build on it, and Utf8FromPath takes the prefix off
 * again. On other systems the bytes go through unchanged.
 */
#include "FilePath.h"

#include <cerrno>
#include <system_error>

#include "FileSync.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first
#include <shellapi.h>
#endif

namespace agk36 {

#ifdef _WIN32

namespace {

// The ordinary Windows calls take at most MAX_PATH (260) characters; a folder's name must leave
// room for an 8.3 name inside it, hence the margin.
constexpr std::size_t kShortPathLimit = MAX_PATH - 12;
constexpr wchar_t kLongPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";

// A text shorter than start compares unequal, so no length check is needed first.
bool StartsWith(const std::wstring& text, const wchar_t* start) {
    return text.compare(0, std::char_traits<wchar_t>::length(start), start) == 0;
}

// A name that is not UTF-8 can only have come in the system's ANSI code page (a program that
// passed its narrow arguments on): it is read as that, everywhere alike.
std::wstring WideFromUtf8(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // The strict flag makes the measuring call fail on bytes that are not UTF-8. Without it they
    // would become replacement characters and the ANSI fallback below would not be reached.
    UINT codePage = CP_UTF8;
    DWORD flags = MB_ERR_INVALID_CHARS;
    int n = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    if (n <= 0) {
        codePage = CP_ACP;
        flags = 0;
        n = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    }
    if (n <= 0) {
        return {};
    }
    // The length was passed explicitly, so n counts no terminator. The second call must use the
    // same code page and flags as the one that measured.
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), n);
    return wide;
}

std::string Utf8FromWide(const std::wstring& wide) {
    // The Windows conversion treats a length of zero as an error, so empty text is answered
    // beforehand.
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), n, nullptr, nullptr);
    return text;
}

}  // namespace

std::vector<std::string> ArgumentsOfCommandLine(const std::wstring& commandLine) {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* split = CommandLineToArgvW(commandLine.c_str(), &count);
    if (split == nullptr) {
        return arguments;
    }
    // Entry 0 is the program's name.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8FromWide(split[i]));
    }
    // The array and its strings are one block, released by one call once the texts are copied.
    LocalFree(split);
    return arguments;
}

std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
    return ArgumentsOfCommandLine(GetCommandLineW());
}

std::wstring WidePath(const std::string& path) {
    std::wstring wide = WideFromUtf8(path);
    // With MAX_PATH at 260 the limit is 248: a name of 247 characters passes unchanged, one of 248
    // gets the prefix. Names that already carry a prefix, or name a device, are left alone.
    if (wide.size() < kShortPathLimit || StartsWith(wide, kLongPrefix) ||
        StartsWith(wide, L"\\\\.\\")) {
        return wide;
    }
    // The prefix turns off the system's own clean-up of the name ("/", "..", "."), so the full
    // name is made first.
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return wide;
    }
    // The measured size includes the terminator, while the second call returns the length without
    // it. A result of needed or more means the name grew in between, and the buffer then holds no
    // usable name.
    std::wstring full(needed, L'\0');
    const DWORD n = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (n == 0 || n >= needed) {
        return wide;
    }
    full.resize(n);
    // A share's two leading backslashes give way to the UNC form: \\server\share\a becomes
    // \\?\UNC\server\share\a, while C:\a becomes \\?\C:\a.
    if (StartsWith(full, L"\\\\")) {
        return kLongUncPrefix + full.substr(2);  // \\server\share\...
    }
    return kLongPrefix + full;
}

std::filesystem::path PathFromUtf8(const std::string& path) {
    return std::filesystem::path(WidePath(path));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    // The UNC prefix begins with the plain one, so it has to be tested first; otherwise "UNC"
    // would stay in the name.
    if (StartsWith(wide, kLongUncPrefix)) {
        return "\\\\" +
               Utf8FromWide(wide.substr(std::char_traits<wchar_t>::length(kLongUncPrefix)));
    }
    if (StartsWith(wide, kLongPrefix)) {
        return Utf8FromWide(wide.substr(std::char_traits<wchar_t>::length(kLongPrefix)));
    }
    return Utf8FromWide(wide);
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    const std::string modeText(mode);
    // Only the "x" counts here: CreateNewFile gives a binary, write-only stream whatever else the
    // mode says.
    if (modeText.find('x') != std::string::npos) {
        std::error_code error;  // errno tells it too
        return CreateNewFile(path, NewFilePermissions(), error);
    }
    const std::wstring wideMode(modeText.begin(), modeText.end());
    return _wfopen(WidePath(path).c_str(), wideMode.c_str());
}

#else

std::filesystem::path PathFromUtf8(const std::string& path) {
    return std::filesystem::path(path);
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    return path.string();
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    // A program may be started with no arguments at all, not even its name; argv + 1 would then
    // lie past the end.
    if (argc <= 1 || argv == nullptr) {
        return {};
    }
    return std::vector<std::string>(argv + 1, argv + argc);
}

#endif

}  // namespace agk36
