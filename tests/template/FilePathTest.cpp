// File names as UTF-8 on every system: what reaches the system is the characters of the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "template/FilePath.h"

namespace agk36 {
namespace {

using testing::ReadBytes;
using testing::TempDir;

TEST(FilePath, AChineseNameIsCreatedOnceAndReadAsItsCharacters) {
    TempDir dir;
    const std::string path = dir.File("收到的数据.TXT");
    std::FILE* f = OpenFile(path, "wbx");
    ASSERT_NE(f, nullptr) << std::strerror(errno);
    EXPECT_EQ(std::fwrite("1234\r\n", 1, 6, f), 6u);
    EXPECT_EQ(std::fclose(f), 0);

    errno = 0;
    EXPECT_EQ(OpenFile(path, "wbx"), nullptr) << "x never opens a file that is there";
    EXPECT_EQ(errno, EEXIST);

    std::FILE* in = OpenFile(path, "rb");
    ASSERT_NE(in, nullptr);
    char buffer[16] = {};
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, in), 6u);
    std::fclose(in);
    EXPECT_EQ(std::string(buffer, 6), "1234\r\n");

    const auto entry = *std::filesystem::directory_iterator(dir.Path());
    EXPECT_EQ(Utf8FromPath(entry.path().filename()), "收到的数据.TXT");
    EXPECT_EQ(Utf8FromPath(PathFromUtf8(path)), path);
}

TEST(FilePath, ProgramArgumentsAreTheNamesAsTyped) {
#ifdef _WIN32
    // Windows gives the command line as UTF-16: a Chinese name arrives whole whatever the ANSI
    // code page, and quotes and backslashes are read as programs read them.
    EXPECT_EQ(
        ArgumentsOfCommandLine(L"agk36.exe show \"C:\\数据\\仓库 模板.ATC\" --lang en \"a\\\"b\""),
        (std::vector<std::string>{"show", "C:\\数据\\仓库 模板.ATC", "--lang", "en", "a\"b"}));
    EXPECT_EQ(ArgumentsOfCommandLine(L"agk36.exe"), std::vector<std::string>{});
#else
    // Elsewhere the bytes as given, also those of a name in another encoding.
    char name[] = "agk36";
    char show[] = "show";
    char gbk[] = "\xC4\xA3\xB0\xE5.ATC";  // a name in code page 936
    char* argv[] = {name, show, gbk, nullptr};
    EXPECT_EQ(ProgramArguments(3, argv), (std::vector<std::string>{"show", gbk}));
    EXPECT_EQ(ProgramArguments(1, argv), std::vector<std::string>{});
#endif
}

#ifdef _WIN32
TEST(FilePath, LongPathsGetTheLongPathPrefixAndLoseItOnTheWayBack) {
    // Past 260 characters the ordinary Windows calls fail; "\\?\" lifts the limit, and it needs
    // a full name with backslashes only.
    TempDir dir;
    const std::string folder = dir.Folder() + "/" + std::string(120, 'f');
    const std::string path = folder + "/" + std::string(120, 'n') + ".ATC";
    const std::wstring wide = WidePath(path);
    ASSERT_EQ(wide.rfind(L"\\\\?\\", 0), 0u);
    EXPECT_EQ(wide.find(L'/'), std::wstring::npos);
    EXPECT_EQ(WidePath("short.ATC"), L"short.ATC");
    EXPECT_EQ(WidePath("\\\\.\\pipe\\p"), L"\\\\.\\pipe\\p");

    std::filesystem::create_directory(PathFromUtf8(folder));
    std::FILE* f = OpenFile(path, "wbx");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(path)));
    // Back as the name that was given, with backslashes.
    std::string expected = path;
    std::replace(expected.begin(), expected.end(), '/', '\\');
    EXPECT_EQ(Utf8FromPath(PathFromUtf8(path)), expected);
}
#endif

}  // namespace
}  // namespace agk36
