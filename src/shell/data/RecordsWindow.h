// "已接收的数据": the records of a received data file as a table, one row per record with its
// line number, split into fields at the template's data-field separator, the Chinese decoded
// from code page 936, every field shown as the text it is (codes keep their leading zeros).
// The columns are those of a form: the one chosen, or by default the one whose fields match the
// records. What cannot be shown is marked and counted; the file itself is never changed.
// From here the records go to a spreadsheet (CSV or XLSX), the folder that holds the file
// opens, or the file opens in the system's own program for it.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>

#include "data/ReceivedRecords.h"
#include "data/RecordsExport.h"
#include "seams/Prompts.h"
#include "template/FileReplace.h"
#include "template/Template.h"

class QComboBox;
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

    RecordsWindow(const Template& t, Prompts& prompts, QWidget* parent = nullptr);

    // Reads and shows the file; false (after saying why) when it cannot be read.
    bool Load(const std::string& path);

    // Tests put their own opener here; the default is the desktop's.
    void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

    const data::RecordsTable& table() const { return table_; }
    QTableView* view() const { return view_; }
    QComboBox* formChoice() const { return formBox_; }
    // The form whose columns are shown and exported (0 to 9), or nothing for generic columns.
    std::optional<int> form() const { return plan_.form; }
    const std::vector<std::string>& headers() const { return plan_.headers; }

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
    void FillForms();
    data::ExportPlan Plan() const;
    // The form the list asks for; nothing for the automatic choice.
    std::optional<int> ChosenForm() const;
    // "3 个字符无法显示" after an export that had to mark characters.
    void TellExported(const std::string& path, const data::ExportResult& result);
    std::optional<std::string> AskExportName(const char* extension, const QString& description);
    // Asks for the file, writes it with write and says how that went.
    bool Export(const char* extension, const QString& description,
                const std::function<data::ExportResult(const std::string&)>& write);
    void Tell(const QString& text);

    Template template_;
    FieldSeparators separators_;
    Prompts& prompts_;
    UrlOpener openUrl_;
    std::string path_;
    data::RecordsTable table_;
    data::RecordsShape shape_;
    data::ExportPlan plan_;

    QLabel* fileLabel_;
    QLabel* formLabel_;
    QComboBox* formBox_;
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
