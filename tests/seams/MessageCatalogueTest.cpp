/*
 * Checks the message catalogue from the bottom up: filling numbered markers in a pattern, the
 * source text behind each identifier, the finished Chinese text, and the message chosen for a
 * transfer outcome. FillArguments is driven by a table of named cases, while the catalogue and
 * outcome tests walk their enumerations by number, so entries added inside those ranges are
 * covered without touching the loops. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/TransferResult.h"
#include "seams/Message.h"

namespace agk36 {
namespace {

struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FillCase; a failing case is then printed by its name instead of as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillArgumentsTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillArgumentsTest, PutsEachValueInItsPlace) {
    const FillCase& c = GetParam();
    EXPECT_EQ(FillArguments(c.pattern, c.args), c.expected);
}

// Markers count from 1, so %1 takes args[0] and %0 is plain text. A marker with no value stays
// visible: with the single value "a", "%1 and %3" gives "a and %3".
INSTANTIATE_TEST_SUITE_P(
    Cases, FillArgumentsTest,
    ::testing::Values(FillCase{"in order", "第 %1 行 %2 字节", {"7", "300"}, "第 7 行 300 字节"},
                      FillCase{"out of order", "%2 before %1", {"a", "b"}, "b before a"},
                      // A value is never read again: a file called "%2.TXT" stays as it is.
                      FillCase{"value holding a marker", "%1 (%2)", {"%2.TXT", "x"}, "%2.TXT (x)"},
                      FillCase{"missing value kept", "%1 and %3", {"a"}, "a and %3"},
                      FillCase{"double percent", "100%% of %1", {"n"}, "100% of n"},
                      FillCase{"percent at the end", "50%", {}, "50%"},
                      FillCase{"percent zero", "%0 %1", {"a"}, "%0 a"}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in a case name, so "in order" becomes
        // "in_order". Names must still differ after this replacement.
        std::string n = info.param.name;
        for (char& ch : n) {
            // The cast matters because isalnum is undefined for a negative char other than EOF.
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return n;
    });

TEST(MessageCatalogueTest, EveryIdentifierHasItsOwnText) {
    std::vector<std::string> seen;
    // Identifier 0 is left out, and Count serves as the end mark, so it has to stay behind the
    // last real identifier.
    for (int i = 1; i < static_cast<int>(MessageId::Count); ++i) {
        const std::string text(SourceText(static_cast<MessageId>(i)));
        EXPECT_FALSE(text.empty()) << i;
        // Looks among the earlier texts before this one is added, so a text is not counted against
        // itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << "twice: " << text;
        seen.push_back(text);
    }
    // An identifier from outside the list reads as a plain text, never past the table.
    EXPECT_EQ(SourceText(static_cast<MessageId>(10000)), "%1");
}

TEST(MessageCatalogueTest, ChineseTextFillsTheValuesIntoTheSourceText) {
    // Numbers and strings may be mixed as values; here 5, the path and 12 land in the text in that
    // order.
    EXPECT_EQ(ChineseText(Message(MessageId::PartialKept, 5, "/tmp/OUT.TXT.partial", 12)),
              "已确认接收的 5 笔数据已添加到 /tmp/OUT.TXT.partial (文件中现有 12 笔数据)");
    // The port messages keep the text the user knows on their first line.
    EXPECT_EQ(
        ChineseText(
            Message(MessageId::ReceivePortCannotOpenAt, "COM1 (/dev/ttyUSB0)", "Permission denied"))
            .substr(
                0,
                std::string("无法打开通讯端口!! COM1 (/dev/ttyUSB0): Permission denied\n").size()),
        "无法打开通讯端口!! COM1 (/dev/ttyUSB0): Permission denied\n");
    EXPECT_EQ(ChineseText(Message(MessageId::TerminalNotReady)), "终端机尚未就绪!!");
    // A marker inside verbatim text comes out unchanged, just as a value holding one does in
    // FillArguments.
    EXPECT_EQ(ChineseText(Message::Verbatim("as it is %1")), "as it is %1");
    EXPECT_TRUE(Message().empty());
    EXPECT_FALSE(Message(MessageId::Timeout).empty());
}

TEST(MessageCatalogueTest, EveryTransferOutcomeHasAMessageOfItsOwnInBothDirections) {
    // Relies on the outcomes being numbered without gaps from Done to NothingReceived; one added
    // after NothingReceived would go unchecked until this bound is moved.
    for (int o = static_cast<int>(TransferOutcome::Done) + 1;
         o <= static_cast<int>(TransferOutcome::NothingReceived); ++o) {
        for (TransferDirection d : {TransferDirection::Download, TransferDirection::Receive}) {
            const Message m = OutcomeMessage(static_cast<TransferOutcome>(o), d);
            EXPECT_NE(m.id, MessageId::Verbatim) << "outcome " << o;
            // Nothing to fill in: the outcome's message stands on its own.
            EXPECT_EQ(ArgumentCount(SourceText(m.id)), 0) << "outcome " << o;
        }
    }
    // Success gives an empty message, which is why the loop above starts one past Done.
    EXPECT_TRUE(OutcomeMessage(TransferOutcome::Done, TransferDirection::Download).empty());
    // The same outcome maps to a different identifier for each direction, so the direction has to
    // be passed on correctly.
    EXPECT_EQ(OutcomeMessage(TransferOutcome::PortNotOpened, TransferDirection::Receive).id,
              MessageId::ReceivePortCannotOpen);
    EXPECT_EQ(OutcomeMessage(TransferOutcome::PortNotOpened, TransferDirection::Download).id,
              MessageId::DownloadPortCannotOpen);
}

}  // namespace
}  // namespace agk36
