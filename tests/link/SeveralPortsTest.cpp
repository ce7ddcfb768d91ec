// Several terminals at once: the file each port's receive writes, the sets of ports refused
// before anything is sent, and one port's whole transfer.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "LinkRig.h"
#include "link/SeveralPorts.h"
#include "support/TempDir.h"

namespace agk36::testing {
namespace {

// The port's last path component goes in before the output's extension, its letter case kept:
// OUT.TXT with /dev/ttyUSB0 gives OUT-ttyUSB0.TXT. The output's folder stays in front.
TEST(SeveralPorts, EachPortsFileIsNamedAfterThePortAsGiven) {
    struct Case {
        std::string output;
        std::string port;
        std::string file;
    };
    // The edge cases are a port with a trailing slash, which still yields its last component; a
    // dot in a folder name (day.3/out) or at the start of a name (.records), which begins no
    // extension; and a.b.TXT, where only the last dot does.
    const std::vector<Case> cases{
        {"OUT.TXT", "COM1", "OUT-COM1.TXT"},
        {"OUT.TXT", "com3", "OUT-com3.TXT"},
        {"/data/OUT.TXT", "/dev/ttyUSB0", "/data/OUT-ttyUSB0.TXT"},
        {"OUT.TXT", "/dev/serial/by-id/usb-K36-if00/", "OUT-usb-K36-if00.TXT"},
        {"OUT.TXT", "\\\\.\\COM10", "OUT-COM10.TXT"},
        {"out", "COM2", "out-COM2"},
        {"day.3/out", "COM2", "day.3/out-COM2"},
        {".records", "COM1", ".records-COM1"},
        {"a.b.TXT", "COM1", "a.b-COM1.TXT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PortFileName(c.output, c.port), c.file) << c.output << " " << c.port;
    }
}

TEST(SeveralPorts, ARowShowsItsFilesNameAsTyped) {
    // 收到 ("received") in a folder 数据 ("data"): the UTF-8 bytes must come back as they went in.
    const std::string folder = "\xE6\x95\xB0\xE6\x8D\xAE";
    // A hex escape takes in every hex digit that follows it, so the character after \xB0 must not
    // be one; the dot here ends it.
    const std::string name = "\xE6\x94\xB6\xE5\x88\xB0.TXT";
    EXPECT_EQ(ShownFileName(folder + "/" + name), name);
    EXPECT_EQ(ShownFileName(PortFileName(folder + "/" + name, "COM2")),
              "\xE6\x94\xB6\xE5\x88\xB0-COM2.TXT");
    EXPECT_EQ(ShownFileName(name), name);
#ifdef _WIN32
    // Only Windows treats a backslash as a folder separator; elsewhere it is an ordinary character
    // in a file name.
    EXPECT_EQ(ShownFileName("D:\\" + folder + "\\" + name), name);
#endif
}

TEST(SeveralPorts, PortAndDeviceNamesTheDeviceOnlyWhenItDiffers) {
    EXPECT_EQ(PortAndDevice({"COM1", "/dev/ttyUSB0"}), "COM1 \xE2\x86\x92 /dev/ttyUSB0");
    EXPECT_EQ(PortAndDevice({"/dev/ttyUSB0", "/dev/ttyUSB0"}), "/dev/ttyUSB0");
    EXPECT_EQ(PortAndDevice({"COM3", "COM3"}), "COM3");
}

TEST(SeveralPorts, SetsThatCannotRunTogetherAreRefused) {
    TempDir dir;
    const std::string usb0 = dir.File("ttyUSB0");
    const std::string usb1 = dir.File("ttyUSB1");
    // Both files must exist, because std::filesystem::canonical, used for the expected messages
    // below, throws for a missing path.
    WriteBytes(usb0, "");
    WriteBytes(usb1, "");
    std::error_code ec;
    // Creating a link can be refused, for example on Windows without the privilege; the error code
    // keeps that from throwing, and the link case is then skipped.
    std::filesystem::create_symlink(usb0, dir.File("by-id-K36"), ec);
    const bool symlinks = !ec;

    std::vector<PortTarget> sixteen;
    // None of these device paths exists, so the check must also accept targets that cannot be
    // resolved to a real file.
    for (int i = 0; i < kMostPortsAtOnce; ++i) {
        sixteen.push_back({"P" + std::to_string(i), dir.File("tty" + std::to_string(i))});
    }
    EXPECT_EQ(CheckPortSet(sixteen, "OUT.TXT"), Message());
    std::vector<PortTarget> seventeen = sixteen;
    // P16 is new only while kMostPortsAtOnce is 16, as the loop stops at P15; a changed limit
    // needs this name and the expected number changed too.
    seventeen.push_back({"P16", dir.File("tty16")});
    EXPECT_EQ(CheckPortSet(seventeen, ""), Message(MessageId::TooManyPorts, 16));

    // Two names for one device: COMn resolved to it, or a link that leads to it.
    EXPECT_EQ(
        CheckPortSet({{"COM1", usb0}, {"COM2", usb1}, {"COM3", usb0}}, ""),
        Message(MessageId::SameDevice, "COM1", "COM3", std::filesystem::canonical(usb0).string()));
    EXPECT_EQ(
        CheckPortSet({{"COM1", usb0}, {usb0, usb0}}, ""),
        Message(MessageId::SameDevice, "COM1", usb0, std::filesystem::canonical(usb0).string()));
    if (symlinks) {
        EXPECT_EQ(CheckPortSet({{"COM1", dir.File("by-id-K36")}, {"COM2", usb0}}, ""),
                  Message(MessageId::SameDevice, "COM1", "COM2",
                          std::filesystem::canonical(usb0).string()));
    }
    // Different devices whose receive files would be one.
    const std::vector<PortTarget> sameLabel{{dir.File("a/3"), dir.File("a/3")},
                                            {dir.File("b/3"), dir.File("b/3")}};
    // With an empty output name there are no port files to collide, so the same pair passes here
    // and is refused once OUT.TXT is given.
    EXPECT_EQ(CheckPortSet(sameLabel, ""), Message());
    EXPECT_EQ(CheckPortSet(sameLabel, "OUT.TXT"),
              Message(MessageId::SamePortFile, dir.File("a/3"), dir.File("b/3"), "OUT-3.TXT"));
    // OUT-COM1.TXT and OUT-com1.TXT differ only in case, yet count as one file, as they would be
    // on a file system that ignores case.
    EXPECT_EQ(CheckPortSet({{"COM1", usb0}, {"com1", usb1}}, "OUT.TXT").id,
              MessageId::SamePortFile);
}

TEST(SeveralPorts, OnePortsJobIsTheWholeTransfer) {
    TempDir dir;
    WriteBytes(dir.File("items.txt"), "A1,apple\r\nB2,pear\r\n");
    for (const PortJobKind kind :
         {PortJobKind::Program, PortJobKind::LookupFile, PortJobKind::Receive}) {
        SCOPED_TRACE(static_cast<int>(kind));
        LinkRig rig(TerminalBehaviour{.records = {Bytes("R1"), Bytes("R2")}});
        const ProgramImage image = BuildDownloadImage(rig.t);
        data::PreparedLookupData prepared;
        ASSERT_TRUE(PrepareLookupFile(dir.File("items.txt"), {}, prepared).ok());
        // The job holds plain pointers to the image and the prepared data, so both must outlive
        // RunPortJob. All inputs are set for each kind; kind alone selects the transfer.
        PortJob job;
        job.kind = kind;
        job.port = rig.Port();
        job.image = &image;
        job.prepared = &prepared;
        job.path = dir.File("got.txt");
        const TransferResult result = RunPortJob(*rig.link, job);
        ASSERT_TRUE(result.ok()) << ChineseText(result.reason);
        EXPECT_FALSE(rig.line->isOpen());
        switch (kind) {
            case PortJobKind::Program:
                ASSERT_EQ(rig.terminal.log().images.size(), 1u);
                EXPECT_EQ(rig.terminal.log().images[0], image);
                break;
            case PortJobKind::LookupFile:
                // The nesting is files, then records, then bytes: one file of two records, without
                // the CR LF that ended each line.
                EXPECT_EQ(rig.terminal.log().lookupFiles,
                          (std::vector<std::vector<std::vector<Byte>>>{
                              {Bytes("A1,apple"), Bytes("B2,pear")}}));
                break;
            case PortJobKind::Receive:
                EXPECT_EQ(result.count, 2);
                EXPECT_EQ(ReadBytes(dir.File("got.txt")), "R1\r\nR2\r\n");
                break;
        }
    }
}

}  // namespace
}  // namespace agk36::testing
