/*
 * Runs the user's data commands: the menu commands ask for a file through the prompts and then
 * open the window that handles it. The import window is modal and its download starts only after
 * it has closed, while a records window stays open beside the main one and frees itself.
 * ChooseLookupCheck prepares a download of a file chosen elsewhere and gives it a way back into
 * the import.
 */
#include "DataCommands.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QWidget>

#include "ImportWindow.h"
#include "RecordsWindow.h"
#include "data/LookupLayout.h"

namespace agk36::shell {

// Any number other than 1 or 2 gives the third name. The texts belong to ImportWindow's
// translation context.
QString LookupFileName(int lookupNumber) {
    switch (lookupNumber) {
        case 1:
            return ImportWindow::tr("第一索引文件");
        case 2:
            return ImportWindow::tr("第二索引文件");
        default:
            return ImportWindow::tr("第三索引文件");
    }
}

DataCommands::DataCommands(Template& t, Prompts& prompts, QWidget* owner)
    : QObject(owner), template_(t), prompts_(prompts), owner_(owner) {}

void DataCommands::ImportLookupData() {
    FileDialogRequest request;
    request.filters = {
        {Message::Verbatim(ImportWindow::tr("表格数据 (*.csv *.xlsx *.ods *.txt)").toStdString()),
         "*.csv *.xlsx *.ods *.txt"},
        {Message(MessageId::AllFilesFilter), "*.*"}};
    request.fileMustExist = true;
    if (const std::optional<std::string> path = prompts_.AskOpenFileName(request)) {
        ImportLookupFile(*path);
    }
}

void DataCommands::ImportLookupFile(const std::string& path) {
    // The window and the note below live in this call; exec() blocks until the window closes, so
    // the lambda may hold references to them.
    ImportWindow window(template_, prompts_, owner_);
    window.SetDownloadAllowed(!transferRunning_);
    std::optional<std::pair<LookupDownloadRequest, bool>> download;
    connect(&window, &ImportWindow::downloadRequested, &window,
            [&](const QString& file, int lookupNumber, bool cradle) {
                LookupDownloadRequest lookup;
                lookup.path = file.toStdString();
                lookup.layout = data::LayoutOf(template_, lookupNumber);
                // Only noted here: accept() ends exec(), and the download starts after that,
                // outside the modal window's event loop.
                download = std::make_pair(lookup, cradle);
                window.accept();
            });
    window.SetSourceFile(path);
    window.exec();
    // The note is empty when the window was closed without a download. The downloader is checked
    // too, because calling an empty std::function throws.
    if (download && download_) {
        download_(download->second, download->first);
    }
}

void DataCommands::ViewReceivedData() {
    FileDialogRequest request;
    request.filters = {{Message(MessageId::DataFilesFilter), "*.TXT"},
                       {Message(MessageId::AllFilesFilter), "*.*"}};
    request.defaultExtension = "TXT";
    request.fileMustExist = true;
    if (const std::optional<std::string> path = prompts_.AskOpenFileName(request)) {
        ShowRecords(*path);
    }
}

// The returned window deletes itself when closed, so a plain pointer to it must not be used after
// that. Null means that the file could not be loaded.
RecordsWindow* DataCommands::ShowRecords(const std::string& path) {
    auto* window = new RecordsWindow(template_, prompts_, owner_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->Load(path)) {
        delete window;
        return nullptr;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

std::optional<LookupDownloadRequest> DataCommands::ChooseLookupCheck() {
    QStringList names;
    // Runs parallel to names: with only files 1 and 3 defined, picking the second name gives index
    // 1 and so number 3.
    std::vector<int> numbers;
    for (int n = 1; n <= kLookupCount; ++n) {
        if (data::LayoutDefined(template_, n)) {
            names << LookupFileName(n);
            numbers.push_back(n);
        }
    }
    LookupDownloadRequest request;
    request.importCommand =
        QCoreApplication::translate("CommandMenu", "导入索引数据...").toStdString();
    // Spreadsheet data is never sent raw: the import is offered, once the transfer has let go.
    request.offerImport = [this](const std::string& path) {
        // Queued, so the modal import opens from the event loop after the caller has returned; the
        // call is dropped if this object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, path] { ImportLookupFile(path); }, Qt::QueuedConnection);
    };
    if (numbers.empty()) {
        // Still a request, since an empty optional is what tells the caller that the user
        // cancelled.
        return request;  // nothing to check against
    }
    int chosen = 0;
    if (numbers.size() > 1) {
        bool ok = false;
        const QString name = QInputDialog::getItem(
            owner_, ImportWindow::tr("下载索引文件"),
            ImportWindow::tr("这些数据是哪个索引文件的? 下载前按它的格式检查每一笔数据。"), names,
            0, false, &ok);
        if (!ok) {
            return std::nullopt;
        }
        chosen = static_cast<int>(names.indexOf(name));
    }
    request.layout = data::LayoutOf(template_, numbers[static_cast<std::size_t>(chosen)]);
    return request;
}

}  // namespace agk36::shell
