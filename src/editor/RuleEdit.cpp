#include "RuleEdit.h"

#include <QSignalBlocker>

#include "Cp936Text.h"
#include "TextLimit.h"

namespace agk36::editor {

RuleEdit::RuleEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        // The user changed the text: from now on it is what the edit shows.
        kept_.reset();
        RunRule();
    });
}

void RuleEdit::SetTextRule(std::size_t limit, std::function<void(const std::string&)> store) {
    rule_ = [this, limit, store = std::move(store)] {
        std::string bytes;
        if (kept_) {
            // The record's own bytes, untouched by the user: only the length cut changes them,
            // even where they are no valid code page 936 (a damaged file).
            bytes = kept_->size() > limit ? CutToByteLimit(*kept_, limit) : *kept_;
            kept_ = bytes;
        } else {
            bytes = CutToByteLimit(ToCp936(text()), limit);
        }
        // What the record will hold, shown as it will be read back: cut text, and characters
        // code page 936 cannot hold, show as they are stored.
        const QString shown = FromCp936(bytes);
        if (shown != text()) {
            Show(shown);
        }
        // Bytes that do not read back as they are cannot be shown exactly: the edit says so.
        const std::optional<std::string> again = EncodeCp936(shown);
        SetMark(!again || *again != bytes ? Mark::UnshownBytes : Mark::None);
        store(bytes);
    };
}

void RuleEdit::SetNumberRule(std::function<NumberEditResult(const std::string&)> read,
                             std::function<void(Byte)> store, QString range) {
    range_ = std::move(range);
    rule_ = [this, read = std::move(read), store = std::move(store)] {
        const NumberEditResult r = read(text().toStdString());
        if (r.text) {
            Show(QString::fromStdString(*r.text));
        }
        SetMark(r.outOfRange ? Mark::OutOfRange : Mark::None);
        if (r.value) {
            store(*r.value);
        }
    };
}

void RuleEdit::SetEchoRule(std::function<std::optional<QString>(const QString&)> echo) {
    rule_ = [this, echo = std::move(echo)] {
        if (const std::optional<QString> shown = echo(text())) {
            Show(*shown);
        }
    };
}

void RuleEdit::SetNumberEchoRule(
    std::function<std::optional<std::string>(const std::string&)> echo) {
    SetEchoRule([echo = std::move(echo)](const QString& text) -> std::optional<QString> {
        if (const std::optional<std::string> shown = echo(text.toStdString())) {
            return QString::fromStdString(*shown);
        }
        return std::nullopt;
    });
}

void RuleEdit::Fill(const QString& text) {
    {
        const QSignalBlocker quiet(this);
        setText(text);
    }
    RunRule();
}

void RuleEdit::FillBytes(const std::string& bytes) {
    kept_ = bytes;
    Fill(FromCp936(bytes));
}

void RuleEdit::Show(const QString& text) {
    const int cursor = cursorPosition();
    const QSignalBlocker quiet(this);
    setText(text);
    setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

void RuleEdit::RunRule() {
    if (rule_) {
        rule_();
    }
}

void RuleEdit::SetMark(Mark mark) {
    if (mark == mark_) {
        return;
    }
    mark_ = mark;
    switch (mark) {
        case Mark::None:
            setStyleSheet(QString());
            setToolTip(QString());
            break;
        case Mark::OutOfRange:
            setStyleSheet(QStringLiteral("QLineEdit { background: #ffd6d6; color: #a00000; }"));
            setToolTip(tr("超出范围，没有保存：只能是 %1").arg(range_));
            break;
        case Mark::UnshownBytes:
            setStyleSheet(QStringLiteral("QLineEdit { background: #fff3c4; }"));
            setToolTip(tr("这段文字含有无法显示的字节；不修改就按原样保存"));
            break;
    }
    setAccessibleDescription(toolTip());
}

}  // namespace agk36::editor
