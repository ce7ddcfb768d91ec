#include "TemplateFileWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "MainWindow.h"
#include "template/FileStamp.h"
#include "template/TemplateDocument.h"

namespace agk36::shell {

TemplateFileWatch::TemplateFileWatch(Template& t, Prompts& prompts, MainWindow& window,
                                     std::function<void()> reopened, QObject* parent)
    : QObject(parent),
      template_(t),
      prompts_(prompts),
      window_(window),
      reopened_(std::move(reopened)) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &TemplateFileWatch::Changed);
    // Programs that save by writing a new file and renaming it over the old one end the watch on
    // the file; its folder tells when it is back.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &TemplateFileWatch::Changed);
}

void TemplateFileWatch::Follow() {
    const QString path = QString::fromStdString(template_.templateFileName);
    if (path != path_) {
        if (!watcher_.files().isEmpty()) {
            watcher_.removePaths(watcher_.files());
        }
        if (!watcher_.directories().isEmpty()) {
            watcher_.removePaths(watcher_.directories());
        }
        path_ = path;
        declined_ = {};
        pending_ = false;
        if (!path_.isEmpty()) {
            watcher_.addPath(QFileInfo(path_).absolutePath());
        }
    }
    if (!path_.isEmpty() && QFileInfo::exists(path_) && !watcher_.files().contains(path_)) {
        watcher_.addPath(path_);
    }
    if (pending_) {
        OfferReopening();
    }
}

void TemplateFileWatch::Changed() {
    if (path_.isEmpty()) {
        return;
    }
    if (QFileInfo::exists(path_) && !watcher_.files().contains(path_)) {
        watcher_.addPath(path_);
    }
    if (window_.CommandRunning() || !window_.CommandsEnabled()) {
        pending_ = true;  // a dialog or a transfer is on: asked when it has ended
        return;
    }
    OfferReopening();
}

void TemplateFileWatch::OfferReopening() {
    pending_ = false;
    const FileStamp now = StampFile(path_.toStdString());
    // Gone (it may come back), unchanged, the program's own save, or already turned down.
    if (!now.exists || now == template_.savedFile || now == declined_) {
        return;
    }
    // Unsaved changes are not thrown away by a question; Save asks before overwriting.
    if (template_.templateModified) {
        return;
    }
    const QString question = QCoreApplication::translate(
                                 "TemplateFileWatch", "%1\n文件已被其他程序修改。要重新打开它吗?")
                                 .arg(QDir::toNativeSeparators(path_));
    window_.RunAsCommand([this, question, now] {
        if (prompts_.ShowMessage(Message(MessageId::ProgramCaption),
                                 Message::Verbatim(question.toStdString()), MessageIcon::Question,
                                 MessageButtons::YesNo) != Answer::Yes) {
            declined_ = now;
            return;
        }
        if (OpenTemplateFile(template_, prompts_, path_.toStdString()) && reopened_) {
            reopened_();
        }
    });
}

}  // namespace agk36::shell
