// The editor's edit fields. Each runs its rule on every change of its text, typed or filled in
// by the page:
// - a text edit cuts its text to a byte limit in code page 936 and hands the bytes on; a text a
//   record brought in keeps its bytes, valid code page 936 or not, until the user changes it;
// - a number edit replaces what is not a number, hands the value on, and marks a number it does
//   not take, so the screen never silently disagrees with what will be saved;
// - an echo edit asks the page's logic what to show after a change (the settings pages, which
//   read their edits at OK or let one edit follow another).
#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>

#include "NumberEdit.h"

namespace agk36::editor {

class RuleEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit RuleEdit(QWidget* parent = nullptr);

    // A text of at most `limit` bytes; `store` receives the bytes after every change. The edit
    // shows its byte count against the limit ("12/15").
    void SetTextRule(std::size_t limit, std::function<void(const std::string&)> store);
    // A number: `read` decides, `store` receives what is taken; `range` names the values that
    // are stored as typed; `stored` (if given) reads what the record holds, for the mark of a
    // number that is not taken.
    void SetNumberRule(std::function<NumberEditResult(const std::string&)> read,
                       std::function<void(Byte)> store, QString range,
                       std::function<int()> stored = {});
    // `echo` is told the new text and answers what the edit must show instead, or nothing.
    // After CountBytes the edit shows the bytes of what it shows against `limit`.
    void SetEchoRule(std::function<std::optional<QString>(const QString&)> echo);
    // The same for a number edit whose logic reads the text as it was typed, in UTF-8. A number
    // that OK will store as another (`storedAs`, given the typed value) is marked and says what
    // will be stored; `range` names the values stored as typed.
    void SetNumberEchoRule(std::function<std::optional<std::string>(const std::string&)> echo,
                           QString range = {}, std::function<int(unsigned long)> storedAs = {});

    // Puts a text in as the page does when it shows a record: the rule runs even when the text
    // does not change.
    void Fill(const QString& text);
    // The same for a record's text: its bytes are what the text rule hands on until the user
    // changes the text, apart from the cut to the limit.
    void FillBytes(const std::string& bytes);
    void FillNumber(int value) { Fill(QString::number(value)); }
    // Puts a text in without running the rule: an answer of the rule, or of another edit's rule.
    // The cursor stays where it was, as far as the new text reaches.
    void Show(const QString& text);

    // For an echo rule that decides itself: marks the number shown as not stored as it reads,
    // saying what will be stored (`note`); an empty note takes the mark away.
    void MarkNumber(const QString& range, const QString& note);

    // Shows the edit's bytes against `limit` ("12/15"): for an echo rule that cuts a text.
    void CountBytes(std::size_t limit);

    // What the edit is for, shown as its tooltip (a mark adds to it).
    void SetHelp(const QString& help);

    // Whether the edit shows a number that is not stored as it reads: one not taken, or one
    // that will be stored as another number.
    bool OutOfRange() const { return mark_ == Mark::OutOfRange; }
    // Whether the edit shows a text whose bytes it cannot show exactly (they are kept).
    bool ShowsUnshownBytes() const { return mark_ == Mark::UnshownBytes; }
    // "12/15" for a text edit: its bytes against its limit; empty for other edits. A screen
    // reader hears it in the accessible description ("12/15 字节").
    QString ByteCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Mark { None, OutOfRange, UnshownBytes };

    void RunRule();
    void SetMark(Mark mark, const QString& note = {});
    void ShowTip();
    // The accessible description: the byte count, the mark and the help, kept up to date.
    void Describe();
    std::size_t Bytes() const;

    std::function<void()> rule_;
    Mark mark_ = Mark::None;
    QString markNote_;
    QString markText_;  // the mark as the tooltip says it
    QString range_;
    QString help_;
    std::size_t limit_ = 0;    // a text edit's byte limit; 0 for other edits
    std::size_t bytes_ = 0;    // a text edit's bytes now
    bool countShown_ = false;  // count the bytes of what is shown, not of what a rule stored
    // The bytes FillBytes put in, for as long as the user has not changed the text.
    std::optional<std::string> kept_;
};

}  // namespace agk36::editor
