// The desktop program's commands for the user's own data: "导入索引数据..." (spreadsheet data into
// a lookup file, and from there to the terminal), "查看已接收的数据..." and the table a receive
// offers at its end, and the choice of the lookup layout a lookup download is checked against.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "link/TransferDialogs.h"
#include "seams/Prompts.h"
#include "template/Template.h"

class QWidget;

namespace agk36::shell {

class RecordsWindow;

class DataCommands : public QObject {
    Q_OBJECT

public:
    // Starts a lookup download of a chosen file, directly or through the cradle.
    using LookupDownloader = std::function<void(bool cradle, LookupDownloadRequest request)>;

    DataCommands(Template& t, Prompts& prompts, QWidget* owner);

    void SetLookupDownloader(LookupDownloader downloader) { download_ = std::move(downloader); }

    // "导入索引数据...": the CSV file's dialog, then the import window; its download closes the
    // window and starts the download.
    void ImportLookupData();
    // The import window for a file already chosen.
    void ImportLookupFile(const std::string& path);
    // "查看已接收的数据...": a data file's dialog, then its table.
    void ViewReceivedData();
    // The table of a received data file, beside the main window.
    RecordsWindow* ShowRecords(const std::string& path);

    // The lookup layout of the open template a lookup download is checked against: none when
    // the template defines no lookup file, the one it defines, or (when it defines several) the
    // one the user picks. Nothing when the user cancels the choice.
    std::optional<LookupDownloadRequest> ChooseLookupCheck();

    // A transfer runs: the import window cannot download now.
    void SetTransferRunning(bool running) { transferRunning_ = running; }

private:
    Template& template_;
    Prompts& prompts_;
    QPointer<QWidget> owner_;
    LookupDownloader download_;
    bool transferRunning_ = false;
};

// The names of the lookup files as the editor lists them: "第一索引文件" ...
QString LookupFileName(int lookupNumber);

}  // namespace agk36::shell
