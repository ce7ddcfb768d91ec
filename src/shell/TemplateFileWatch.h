// Watches the open template's file. When another program changes it and the template holds no
// unsaved changes, the user is offered to open it again; with unsaved changes nothing is asked
// now, since a save asks before writing over the other program's file. The program's own saves
// are told apart by the file's stamp.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <functional>

#include "seams/Prompts.h"
#include "template/Template.h"

namespace agk36::shell {

class MainWindow;

class TemplateFileWatch : public QObject {
    Q_OBJECT

public:
    // `reopened` runs after the file was read again (the simulator and the title follow).
    TemplateFileWatch(Template& t, Prompts& prompts, MainWindow& window,
                      std::function<void()> reopened, QObject* parent = nullptr);

    // Watches the file the template names now; asks a question held back while a command ran.
    void Follow();

    QString WatchedFile() const { return path_; }

private:
    void Changed();
    void OfferReopening();

    Template& template_;
    Prompts& prompts_;
    MainWindow& window_;
    std::function<void()> reopened_;
    QFileSystemWatcher watcher_;
    QString path_;
    FileStamp declined_;    // the file as it was when the user chose to keep the template
    bool pending_ = false;  // changed while a command ran: asked once it has ended
};

}  // namespace agk36::shell
