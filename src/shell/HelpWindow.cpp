/*
 * Shows the built-in help pages in one window at a time, which Open creates, reuses or replaces. A
 * page name becomes a resource address in the current language's folder, and the browser loads it
 * from there. When the keys page is loaded, its two placeholder comments are replaced by tables
 * made from the simulator's key list and the command menu's entries. The window deletes itself on
 * closing, so callers should not keep the pointer they get.
 */
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "CommandTable.h"
#include "simulator/qt/PcKeyboard.h"

namespace agk36::shell {

namespace {

// Becomes null by itself once the window is destroyed, whether by its own closing or together with
// its owner.
QPointer<HelpWindow> openWindow;

// Both texts are escaped, so a key such as < shows as itself and does not break the table.
QString Row(const QString& key, const QString& does) {
    return QStringLiteral("<tr><td style=\"padding-right:16px\"><b>%1</b></td><td>%2</td></tr>")
        .arg(key.toHtmlEscaped(), does.toHtmlEscaped());
}

QString TerminalKeysTable() {
    QString rows;
    // The list has no count; an entry with a null pcKey ends it.
    for (const simqt::KeyHelpLine* line = simqt::KeyboardHelp(); line->pcKey != nullptr; ++line) {
        rows += Row(QCoreApplication::translate("PcKeyboard", line->pcKey),
                    QCoreApplication::translate("PcKeyboard", line->terminalKey));
    }
    return QStringLiteral("<table>%1</table>").arg(rows);
}

QString ProgramKeysTable() {
    QString rows;
    for (const MenuEntry& entry : CommandMenuEntries()) {
        // Entries without a key have nothing to list here.
        if (entry.kind == EntryKind::kCommand && entry.keys) {
            QString text = QCoreApplication::translate("CommandMenu", entry.text);
            // The dots only tell menu readers that a dialog follows; "Open..." is listed as
            // "Open".
            text.remove(QStringLiteral("..."));
            rows += Row(QKeySequence(*entry.keys).toString(QKeySequence::NativeText), text);
        }
    }
    return QStringLiteral("<table>%1</table>").arg(rows);
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("helpBrowser"));
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QVariant loaded = QTextBrowser::loadResource(type, name);
    // Images, style sheets and the other pages pass through as loaded.
    if (type != QTextDocument::HtmlResource || !name.path().endsWith(QStringLiteral("keys.html"))) {
        return loaded;
    }
    QString html = QString::fromUtf8(loaded.toByteArray());
    // The placeholders are HTML comments, so the page must spell them exactly like this; otherwise
    // the table is left out without any error.
    html.replace(QStringLiteral("<!--terminal-keys-->"), TerminalKeysTable());
    html.replace(QStringLiteral("<!--program-keys-->"), ProgramKeysTable());
    return html;
}

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), browser_(new HelpBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("帮助"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* contents = new QPushButton(tr("目录"), this);
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setToolTip(tr("回到帮助的目录"));
    auto* back = new QPushButton(tr("后退"), this);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setToolTip(tr("回到上一页 (Alt+Left)"));
    back->setEnabled(false);
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("helpClose"));
    close->setToolTip(tr("关闭帮助 (Esc)"));
    // In a dialog, push buttons are auto-default, and Enter would press one of them while the user
    // is reading.
    for (QPushButton* b : {contents, back, close}) {
        b->setAutoDefault(false);
    }
    connect(contents, &QPushButton::clicked, this,
            [this] { ShowPage(QStringLiteral("index.html")); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    // The button starts disabled and follows the browser's history from here on.
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    // A comfortable reading size, inside the screen's available area.
    QSize size(620, 560);
    if (QScreen* s = owner != nullptr ? owner->screen() : screen()) {
        const QRect area = s->availableGeometry();
        // Leaves 40 by 60 pixels free: an available area of 600 by 500 limits the window to 560 by
        // 440, while a large screen keeps 620 by 560.
        size = size.boundedTo(area.size() - QSize(40, 60));
        resize(size);
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    } else {
        resize(size);
    }
}

QString HelpWindow::LanguageFolder() {
    // The translation names the folder of its own language's pages.
    return QCoreApplication::translate("agk36::shell::HelpWindow", "zh",
                                       "the folder of the help pages in this language");
}

void HelpWindow::ShowPage(const QString& page) {
    // With the zh folder, index.html becomes qrc:/help/zh/index.html.
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/%1/%2").arg(LanguageFolder(), page)));
}

HelpWindow* HelpWindow::Open(QWidget* owner, const QString& page) {
    // A window under another owner can't be reused: if a modal dialog has opened since, only that
    // dialog's own children take input.
    if (openWindow && openWindow->parentWidget() != owner) {
        openWindow->close();  // deletes itself; the new one belongs to the new owner
        // The deletion on closing happens later, in the event loop, so the pointer is still set
        // here; without the reset the closing window would be reused below.
        openWindow = nullptr;
    }
    if (!openWindow) {
        openWindow = new HelpWindow(owner);
    }
    openWindow->ShowPage(page);
    openWindow->show();
    // The window may already be open behind others, where show alone would change nothing.
    openWindow->raise();
    openWindow->activateWindow();
    return openWindow;
}

}  // namespace agk36::shell
