/*
 * Builds the title, tooltip and save note from the template's file name and modified flag, and
 * keeps them current on the window and the picture. The presenter holds a reference to the
 * template and is not told of changes: Refresh has to be called after them. It calls Refresh
 * itself on construction, after a save and when the window's language changes.
 */
#include "FileState.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QToolTip>
#include <QWidget>

#include "MainWindow.h"

namespace agk36::shell {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FileState", text);
}

QString DisplayName(const std::string& fileName) {
    if (fileName.empty()) {
        return Tr(QT_TRANSLATE_NOOP("FileState", "未命名"));
    }
    return QFileInfo(QString::fromStdString(fileName)).fileName();
}

}  // namespace

QString WindowTitleFor(const std::string& templateFileName) {
    // Both values go in with one arg call, so a file name that contains %2 is not taken for a
    // placeholder.
    return QStringLiteral("%1[*] \u2014 %2")
        .arg(DisplayName(templateFileName), QString::fromUtf8(kWindowTitle));
}

QString PictureToolTipFor(const Template& t) {
    QString tip = t.templateFileName.empty()
                      ? DisplayName(t.templateFileName)
                      : QDir::toNativeSeparators(QString::fromStdString(t.templateFileName));
    if (t.templateModified) {
        tip += QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("FileState", "有未保存的修改"));
    }
    return tip;
}

QString SavedNoteFor(const std::string& templateFileName) {
    return Tr(QT_TRANSLATE_NOOP("FileState", "已保存 %1")).arg(DisplayName(templateFileName));
}

FileStatePresenter::FileStatePresenter(QWidget* window, QWidget* picture, const Template& t,
                                       QObject* parent)
    : QObject(parent), window_(window), picture_(picture), template_(t) {
    window_->installEventFilter(this);
    Refresh();
}

void FileStatePresenter::Refresh() {
    window_->setWindowTitle(WindowTitleFor(template_.templateFileName));
    // Qt draws the marker at the title's [*], so the title that carries it is set first.
    window_->setWindowModified(template_.templateModified);
    picture_->setToolTip(PictureToolTipFor(template_));
}

void FileStatePresenter::ShowSaved(const QString& path) {
    Refresh();
    // Beside the terminal's display, right of the window; Qt keeps it on the screen.
    const QRect frame = window_->frameGeometry();
    // Eight pixels right of the frame and an eighth of its height down: a frame 640 high puts the
    // note 80 below its top.
    const QPoint at(frame.right() + 8, frame.top() + frame.height() / 8);
    QToolTip::showText(at, SavedNoteFor(path.toStdString()), window_, QRect(), 2000);
}

bool FileStatePresenter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::LanguageChange) {
        Refresh();
    }
    // The event is only watched; the window still gets it.
    return QObject::eventFilter(watched, event);
}

}  // namespace agk36::shell
