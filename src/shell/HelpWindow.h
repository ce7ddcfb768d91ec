// The help window: the program's help pages, built into the program, in the language of its
// texts: designing, trying, transfers and the PC keys. F1 opens it, from the terminal or from the
// editor sheet; the keys page lists the keys from the tables the program binds them from, so it
// never goes out of date.
#pragma once

#include <QDialog>
#include <QTextBrowser>

namespace agk36::shell {

// Shows a help page; the keys page gets its two tables filled in.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // Opens the one help window at `page` ("index.html", "designing.html", ...) over `owner`:
    // as its child, so a modal dialog's help can be used while the dialog is open.
    static HelpWindow* Open(QWidget* owner, const QString& page = QStringLiteral("index.html"));

    QTextBrowser* Browser() const { return browser_; }
    // The folder of the pages in the language the program speaks now: "zh" or "en".
    static QString LanguageFolder();

private:
    explicit HelpWindow(QWidget* owner);
    void ShowPage(const QString& page);

    HelpBrowser* browser_;
};

}  // namespace agk36::shell
