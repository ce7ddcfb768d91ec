// What the program shows of its template file: the window's title (seen in the task bar and the
// window switcher) names the file and carries Qt's modified marker, the terminal's tooltip gives
// the file's full name, and a save is confirmed by a short note beside the terminal that goes
// away by itself.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

#include "template/Template.h"

class QWidget;

namespace agk36::shell {

// "NAME.ATC[*] — Application Generator", or "未命名" (translated) for a template without a file;
// "[*]" is where Qt shows the modified marker.
QString WindowTitleFor(const std::string& templateFileName);
// The terminal's tooltip: the file's full name (or "未命名") and whether it has unsaved changes.
QString PictureToolTipFor(const Template& t);
// The note shown after a save.
QString SavedNoteFor(const std::string& templateFileName);

class FileStatePresenter : public QObject {
    Q_OBJECT

public:
    FileStatePresenter(QWidget* window, QWidget* picture, const Template& t,
                       QObject* parent = nullptr);

    // Shows the template's file name and modified flag as they are now.
    void Refresh();
    // The note beside the terminal, for about two seconds; never drawn on the terminal itself.
    void ShowSaved(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> picture_;
    const Template& template_;
};

}  // namespace agk36::shell
