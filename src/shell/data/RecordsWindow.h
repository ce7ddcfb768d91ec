// "已接收的数据": the records of a received data file as a table, one row per record with its
// line number, split into fields at the template's data-field separator, the Chinese decoded
// from code page 936, every field shown as the text it is (codes keep their leading zeros).
// From here the records go to a spreadsheet (CSV or XLSX), the folder that holds the file
// opens, or the file opens in the system's own program for it.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>
#include <string>

#include "data/ReceivedRecords.h"
#include "seams/Prompts.h"
#include "template/FileReplace.h"
#include "template/Template.h"

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace agk36::shell {

class RecordsWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "receivedRecords";

    // Opens a folder or a file in the system's program for it; false when none could start.
    using UrlOpener = std::function<bool(const QUrl&)>;

    RecordsWindow(const FieldSeparators& separators, Prompts& prompts, QWidget* parent = nullptr);

    // Reads and shows the file; false (after saying why) when it cannot be read.
    bool Load(const std::string& path);

    // Tests put their own opener here; the default is the desktop's.
    void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

    const data::RecordsTable& table() const { return table_; }
    QTableView* view() const { return view_; }

    // The exports, with the file name the dialog asked for.
    bool ExportCsv();
    bool ExportXlsx();
    void OpenFolder();
    void OpenWithSystemProgram();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void Fill();
    std::vector<std::string> Headers() const;
    std::optional<std::string> AskExportName(const char* extension, const QString& description);
    // Asks for the file, writes it with write and says how that went.
    bool Export(const char* extension, const QString& description,
                const std::function<WriteResult(const std::string&)>& write);
    void Tell(const QString& text);

    FieldSeparators separators_;
    Prompts& prompts_;
    UrlOpener openUrl_;
    std::string path_;
    data::RecordsTable table_;

    QLabel* fileLabel_;
    QTableView* view_;
    QStandardItemModel* model_;
    QLabel* statusLabel_;
    QPushButton* csvButton_;
    QPushButton* xlsxButton_;
    QPushButton* folderButton_;
    QPushButton* openButton_;
    QPushButton* closeButton_;
};

}  // namespace agk36::shell
