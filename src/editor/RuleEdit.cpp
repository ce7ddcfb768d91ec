#include "RuleEdit.h"

#include <QAccessible>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include "Cp936Text.h"
#include "TextLimit.h"

namespace agk36::editor {

namespace {

// What a number edit whose value is not stored as it reads looks like, wherever it is.
const char kOutOfRangeStyle[] = "QLineEdit { background: #ffd6d6; color: #a00000; }";
const char kUnshownBytesStyle[] = "QLineEdit { background: #fff3c4; }";

}  // namespace

RuleEdit::RuleEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        // The user changed the text: from now on it is what the edit shows.
        kept_.reset();
        RunRule();
    });
}

void RuleEdit::SetTextRule(std::size_t limit, std::function<void(const std::string&)> store) {
    CountBytes(limit);
    countShown_ = false;  // the rule counts the bytes it stores, which may be kept bytes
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
        bytes_ = bytes.size();
        // Bytes that do not read back as they are cannot be shown exactly: the edit says so.
        const std::optional<std::string> again = EncodeCp936(shown);
        SetMark(!again || *again != bytes ? Mark::UnshownBytes : Mark::None);
        store(bytes);
        update();
    };
}

void RuleEdit::SetNumberRule(std::function<NumberEditResult(const std::string&)> read,
                             std::function<void(Byte)> store, QString range,
                             std::function<int()> stored) {
    range_ = std::move(range);
    rule_ = [this, read = std::move(read), store = std::move(store), stored = std::move(stored)] {
        const NumberEditResult r = read(text().toStdString());
        if (r.text) {
            Show(QString::fromStdString(*r.text));
        }
        if (r.value) {
            store(*r.value);
        }
        if (!r.outOfRange) {
            SetMark(Mark::None);
        } else if (r.stores || r.value) {
            SetMark(Mark::OutOfRange, tr("将保存 %1").arg(r.stores ? *r.stores : *r.value));
        } else if (stored) {
            SetMark(Mark::OutOfRange, tr("没有采用，保存的仍是 %1").arg(stored()));
        } else {
            SetMark(Mark::OutOfRange, tr("没有采用"));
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

void RuleEdit::CountBytes(std::size_t limit) {
    limit_ = limit;
    countShown_ = true;
    // Room at the right for the byte count.
    setTextMargins(0, 0, fontMetrics().horizontalAdvance(QStringLiteral("88/88")) + 6, 0);
    Describe();
}

void RuleEdit::SetNumberEchoRule(std::function<std::optional<std::string>(const std::string&)> echo,
                                 QString range, std::function<int(unsigned long)> storedAs) {
    range_ = std::move(range);
    rule_ = [this, echo = std::move(echo), storedAs = std::move(storedAs)] {
        if (const std::optional<std::string> shown = echo(text().toStdString())) {
            Show(QString::fromStdString(*shown));
        }
        const std::optional<unsigned long> value = ReadUnsigned(text().toStdString());
        if (storedAs && value && static_cast<unsigned long>(storedAs(*value)) != *value) {
            SetMark(Mark::OutOfRange, tr("将保存 %1").arg(storedAs(*value)));
        } else {
            SetMark(Mark::None);
        }
    };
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
    Describe();
}

void RuleEdit::MarkNumber(const QString& range, const QString& note) {
    range_ = range;
    SetMark(note.isEmpty() ? Mark::None : Mark::OutOfRange, note);
}

void RuleEdit::SetHelp(const QString& help) {
    help_ = help;
    ShowTip();
}

QString RuleEdit::ByteCount() const {
    if (limit_ == 0) {
        return {};
    }
    return QStringLiteral("%1/%2").arg(Bytes()).arg(limit_);
}

std::size_t RuleEdit::Bytes() const {
    return countShown_ ? ToCp936(text()).size() : bytes_;
}

void RuleEdit::RunRule() {
    if (rule_) {
        rule_();
    }
    Describe();
}

void RuleEdit::SetMark(Mark mark, const QString& note) {
    if (mark == mark_ && note == markNote_) {
        return;
    }
    mark_ = mark;
    markNote_ = note;
    switch (mark) {
        case Mark::None:
            setStyleSheet(QString());
            break;
        case Mark::OutOfRange:
            setStyleSheet(QString::fromLatin1(kOutOfRangeStyle));
            break;
        case Mark::UnshownBytes:
            setStyleSheet(QString::fromLatin1(kUnshownBytesStyle));
            break;
    }
    ShowTip();
}

void RuleEdit::ShowTip() {
    QString mark;
    switch (mark_) {
        case Mark::None:
            break;
        case Mark::OutOfRange:
            mark = range_.isEmpty() ? tr("超出范围：%1").arg(markNote_)
                                    : tr("超出范围 (只能是 %1)：%2").arg(range_, markNote_);
            break;
        case Mark::UnshownBytes:
            mark = tr("这段文字含有无法显示的字节；不修改就按原样保存");
            break;
    }
    QStringList parts;
    if (!mark.isEmpty()) {
        parts << mark;
    }
    if (!help_.isEmpty()) {
        parts << help_;
    }
    setToolTip(parts.join(QLatin1Char('\n')));
    markText_ = mark;
    Describe();
}

void RuleEdit::Describe() {
    // A screen reader hears the description, not what is painted: the byte count goes there
    // first, as the user types, then the mark and what the edit is for (which a reader would
    // otherwise take from the tooltip).
    QStringList parts;
    if (limit_ != 0) {
        parts << tr("%1/%2 字节").arg(Bytes()).arg(limit_);
    }
    if (!markText_.isEmpty()) {
        parts << markText_;
    }
    if (!help_.isEmpty()) {
        parts << help_;
    }
    const QString description = parts.join(QLatin1Char('\n'));
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
        // Told, not only there to be asked for: the reader says the new count as it changes.
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void RuleEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (limit_ == 0 || !isEnabled()) {
        return;
    }
    // The byte count at the right, inside the frame, in the placeholder's colour.
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(0, 0, -3, 0);
    p.setPen(Bytes() >= limit_ ? palette().color(QPalette::Highlight)
                               : palette().color(QPalette::PlaceholderText));
    p.drawText(
        QRect(area.right() - fontMetrics().horizontalAdvance(QStringLiteral("88/88")), area.top(),
              fontMetrics().horizontalAdvance(QStringLiteral("88/88")), area.height()),
        Qt::AlignRight | Qt::AlignVCenter, ByteCount());
}

}  // namespace agk36::editor
