/*
 * Builds a dialog of fixed size in its constructor: the icon at the left, a column with name,
 * version and key table beside it, OK below. The key table is rich text made from the simulator's
 * own keyboard help lines.
 */
#include "AboutBox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Version.h"
#include "simulator/qt/PcKeyboard.h"
#include "simulator/qt/ProgramIcon.h"

namespace agk36::shell {

namespace {

// The PC keys that press the terminal's keys, as a small table.
QString KeyboardTable() {
    QString rows;
    // The array carries no count: a line whose pcKey is null ends it. Both names are escaped after
    // translation, so that a key such as "<" shows as itself instead of starting a tag.
    for (const simqt::KeyHelpLine* line = simqt::KeyboardHelp(); line->pcKey != nullptr; ++line) {
        rows +=
            QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>")
                .arg(QCoreApplication::translate("PcKeyboard", line->pcKey).toHtmlEscaped(),
                     QCoreApplication::translate("PcKeyboard", line->terminalKey).toHtmlEscaped());
    }
    return QStringLiteral("<b>%1</b><table>%2</table>")
        .arg(AboutBox::tr("键盘 (终端机获得焦点时)"), rows);
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("关于 Application Generator"));

    auto* icon = new QLabel(this);
    icon->setPixmap(simqt::ProgramIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("aboutText"));
    // AGK36_VERSION must be a string literal, since QStringLiteral joins a prefix to it.
    text->setText(QStringLiteral("<b>Application Generator</b><br>%1<br><br>%2")
                      .arg(tr("K36 手持终端应用程序生成器"),
                           tr("版本 %1").arg(QStringLiteral(AGK36_VERSION))));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* keys = new QLabel(this);
    keys->setObjectName(QStringLiteral("keyboardHelp"));
    keys->setText(KeyboardTable());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    auto* column = new QVBoxLayout;
    column->addWidget(text);
    column->addSpacing(8);
    column->addWidget(keys);
    row->addLayout(column, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Holds the dialog at the size its contents ask for, so a longer translation widens it and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace agk36::shell
