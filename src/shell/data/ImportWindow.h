// "导入索引数据": spreadsheet data (CSV) made into a lookup file for one of the open template's
// lookup layouts. The window shows the data as the layout's columns, marks every cell that
// cannot go into the lookup file (its problem as the tooltip, and listed below the table), and
// only then writes the file, or downloads it to the terminal straight away.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "data/LookupImport.h"
#include "seams/Prompts.h"
#include "template/Template.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace agk36::shell {

class ImportPreviewModel;

class ImportWindow : public QDialog {
    Q_OBJECT

public:
    // The object name of the window, and of its controls, for tests and readers.
    static constexpr char kObjectName[] = "importLookupData";

    // The window works on a copy of the template's lookup layouts, taken now; file dialogs and
    // messages go through prompts.
    ImportWindow(const Template& t, Prompts& prompts, QWidget* parent = nullptr);
    ~ImportWindow() override;

    // Reads the CSV file and shows it; asked by the command after its file dialog.
    void SetSourceFile(const std::string& path);

    // The lookup files of the template that have fields, 1 to 3.
    const std::vector<int>& lookupNumbers() const { return lookupNumbers_; }
    void SelectLookup(int lookupNumber);

    // While a transfer runs the window cannot start a download.
    void SetDownloadAllowed(bool allowed);

    // The written lookup file, once saved.
    const std::string& savedPath() const { return savedPath_; }

    ImportPreviewModel& Preview() { return *model_; }

signals:
    // Download the written file checked against lookup file lookupNumber.
    void downloadRequested(const QString& path, int lookupNumber, bool cradle);

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateOptions();
    void CreateResults();
    void CreateButtons();
    void LayOut();
    void SetTabOrder();
    void Connect();
    // Selects and shows the cell of the problem in row i of the problem list.
    void ShowProblemCell(int i);
    void Retranslate();
    void ChooseFile();
    void Reload();
    void ShowSummary();
    bool Save();
    void Download(bool cradle);
    void UpdateButtons();
    data::ImportOptions Options() const;
    int CurrentLookup() const;

    Template template_;
    Prompts& prompts_;
    std::vector<int> lookupNumbers_;
    std::string sourcePath_;
    std::string savedPath_;
    data::ImportSummary summary_;
    bool downloadAllowed_ = true;

    QLabel* lookupLabel_;
    QComboBox* lookupBox_;
    QLabel* fileLabel_;
    QLabel* fileName_;
    QPushButton* chooseButton_;
    QLabel* delimiterLabel_;
    QComboBox* delimiterBox_;
    QLabel* encodingLabel_;
    QComboBox* encodingBox_;
    QCheckBox* headerBox_;
    QLabel* sheetLabel_;
    QComboBox* sheetBox_;  // a workbook's sheets; hidden for CSV
    QTableView* table_;
    ImportPreviewModel* model_;
    QLabel* summaryLabel_;
    QListWidget* problemList_;
    QPushButton* saveButton_;
    QPushButton* downloadButton_;
    QAction* downloadDirect_;
    QAction* downloadCradle_;
    QPushButton* closeButton_;
};

}  // namespace agk36::shell
