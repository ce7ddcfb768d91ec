// A message for the user: which text of the catalogue, and the values that go into it (counts,
// file names, the system's reason). The core hands messages over in this form; the edges (the
// desktop program's dialogs, the command line's error lines) turn them into words in the
// reader's language, so that nothing has to pick a finished sentence apart again.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "MessageId.h"

namespace agk36 {

struct Message;
std::string ChineseText(const Message& message);

struct Message {
    MessageId id = MessageId::Verbatim;
    // %1, %2, ... of the text, in order. For Verbatim, the one text itself.
    std::vector<std::string> args;
    // Values that are messages of their own (a reason such as "read-only"), by position: where
    // valueMessages[i] is not empty it stands for %(i+1) in the reader's language, and args[i]
    // holds its Chinese text. Shorter than args when the last values are plain.
    std::vector<Message> valueMessages;
    // Lines shown under the text, each a message of its own (the records of a file that do not
    // fit, one a line).
    std::vector<Message> details;

    Message() = default;
    template <typename... Args>
    explicit Message(MessageId messageId, Args&&... values) : id(messageId) {
        (AddValue(std::forward<Args>(values)), ...);
    }

    // A text that is already in the reader's language or is no text of the program at all (a
    // file's name, a text the desktop program translated itself); shown as it is.
    static Message Verbatim(std::string text) {
        return Message(MessageId::Verbatim, std::move(text));
    }

    bool empty() const { return id == MessageId::Verbatim && (args.empty() || args[0].empty()); }

    friend bool operator==(const Message&, const Message&) = default;

private:
    void AddValue(const Message& value) {
        valueMessages.resize(args.size());
        valueMessages.push_back(value);
        args.push_back(ChineseText(value));
    }
    template <typename Value,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<Value>, Message>>>
    void AddValue(Value&& value) {
        args.push_back(ArgumentText(std::forward<Value>(value)));
    }
    static std::string ArgumentText(std::string_view text) { return std::string(text); }
    static std::string ArgumentText(const std::string& text) { return text; }
    static std::string ArgumentText(const char* text) { return text; }
    template <typename Number, typename = std::enable_if_t<std::is_arithmetic_v<Number>>>
    static std::string ArgumentText(Number n) {
        return std::to_string(n);
    }
};

// The context the catalogue's texts have in the translation files.
inline constexpr char kMessageContext[] = "Messages";

// The text of a message as the catalogue holds it: Chinese, with %1 to %9 for the values.
// Verbatim gives "%1".
std::string_view SourceText(MessageId id);

// Puts the values in place of %1 to %9, in one pass, so that a value holding "%2" stays as it
// is. "%%" is one "%"; a number without a value stays as it is.
std::string FillArguments(std::string_view pattern, const std::vector<std::string>& args);

// The message in the program's own language (Chinese), values filled in, each detail on a line
// of its own under it.
std::string ChineseText(const Message& message);

// The number of values a catalogue text takes (its highest %n).
int ArgumentCount(std::string_view pattern);

}  // namespace agk36
