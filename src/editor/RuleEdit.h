// The editor's edit fields. Each runs its rule on every change of its text, typed or filled in
// by the page: a text edit cuts its text to a byte limit in code page 936 and hands the bytes
// on; a number edit replaces what is not a number, hands the value on, and marks a number it
// does not take, so the screen never silently disagrees with what will be saved.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "NumberEdit.h"

namespace agk36::editor {

class RuleEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit RuleEdit(QWidget* parent = nullptr);

    // A text of at most `limit` bytes; `store` receives the bytes after every change.
    void SetTextRule(std::size_t limit, std::function<void(const std::string&)> store);
    // A number: `read` decides, `store` receives what is taken; `range` names the values taken.
    void SetNumberRule(std::function<NumberEditResult(const std::string&)> read,
                       std::function<void(Byte)> store, QString range);

    // Puts a text in as the page does when it shows a record: the rule runs even when the text
    // does not change.
    void Fill(const QString& text);
    void FillBytes(const std::string& bytes);
    void FillNumber(int value) { Fill(QString::number(value)); }

    // Whether the edit shows a number it did not take.
    bool OutOfRange() const { return outOfRange_; }

private:
    void RunRule();
    void PutBack(const QString& text);
    void MarkOutOfRange(bool out);

    std::function<void()> rule_;
    bool outOfRange_ = false;
    QString range_;
};

}  // namespace agk36::editor
