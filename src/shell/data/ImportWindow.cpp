/*
 * Reads a table file into the layout of a lookup file, shows its problems, and saves or downloads
 * the result. Each change of file or option leads to Reload, which reads the file anew, fills
 * summary_ and the preview model, and refreshes the summary and the buttons. Save writes the rows
 * held by the model, and Download passes on the saved file, so it saves first when there is none.
 * Texts and most box entries are set by Retranslate, which runs at construction and again when the
 * language changes.
 */
#include "ImportWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "DataCommands.h"
#include "ImportPreviewModel.h"
#include "data/LookupLayout.h"
#include "data/workbook/WorkbookImport.h"
#include "seams/qt/MessageTranslation.h"
#include "template/FileReplace.h"

namespace agk36::shell {

namespace {

// Carries a text that tr() has already translated in the type that the file dialog's filters take.
Message Text(const QString& text) {
    return Message::Verbatim(text.toStdString());
}

}  // namespace

ImportWindow::ImportWindow(const Template& t, Prompts& prompts, QWidget* parent)
    : QDialog(parent), template_(t), prompts_(prompts) {
    setObjectName(QString::fromLatin1(kObjectName));
    // Only lookup files the template defines are offered. With none, the box stays empty,
    // CurrentLookup gives 0 and the buttons stay disabled.
    for (int n = 1; n <= kLookupCount; ++n) {
        if (data::LayoutDefined(template_, n)) {
            lookupNumbers_.push_back(n);
        }
    }
    // The order counts: the three Create calls make the controls and the model that the later
    // steps use, and Connect follows once Retranslate has filled the boxes.
    CreateOptions();
    CreateResults();
    CreateButtons();
    LayOut();
    SetTabOrder();
    Retranslate();
    resize(760, 520);
    Connect();
    lookupBox_->setFocus();
    // No source file is set yet, so saving and downloading start disabled.
    UpdateButtons();
}

void ImportWindow::CreateOptions() {
    lookupLabel_ = new QLabel(this);
    lookupBox_ = new QComboBox(this);
    lookupBox_->setObjectName(QStringLiteral("lookupFile"));
    lookupLabel_->setBuddy(lookupBox_);
    fileLabel_ = new QLabel(this);
    fileName_ = new QLabel(this);
    fileName_->setObjectName(QStringLiteral("sourceFile"));
    fileName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    chooseButton_ = new QPushButton(this);
    chooseButton_->setObjectName(QStringLiteral("chooseFile"));
    delimiterLabel_ = new QLabel(this);
    delimiterBox_ = new QComboBox(this);
    delimiterBox_->setObjectName(QStringLiteral("delimiter"));
    delimiterLabel_->setBuddy(delimiterBox_);
    encodingLabel_ = new QLabel(this);
    encodingBox_ = new QComboBox(this);
    encodingBox_->setObjectName(QStringLiteral("encoding"));
    encodingLabel_->setBuddy(encodingBox_);
    headerBox_ = new QCheckBox(this);
    headerBox_->setObjectName(QStringLiteral("header"));
    headerBox_->setTristate(false);
    sheetLabel_ = new QLabel(this);
    sheetBox_ = new QComboBox(this);
    sheetBox_->setObjectName(QStringLiteral("sheet"));
    sheetLabel_->setBuddy(sheetBox_);
    // Hidden until SetSourceFile finds that the file has sheets.
    sheetLabel_->hide();
    sheetBox_->hide();
}

void ImportWindow::CreateResults() {
    model_ = new ImportPreviewModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("preview"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("summary"));
    summaryLabel_->setWordWrap(true);
    problemList_ = new QListWidget(this);
    problemList_->setObjectName(QStringLiteral("problems"));
    problemList_->setMaximumHeight(110);
}

void ImportWindow::CreateButtons() {
    saveButton_ = new QPushButton(this);
    saveButton_->setObjectName(QStringLiteral("save"));
    downloadButton_ = new QPushButton(this);
    downloadButton_->setObjectName(QStringLiteral("download"));
    // Retranslate names these entries by their position, 0 for the direct way and 1 for the
    // cradle, so the order of adding them must stay.
    auto* ways = new QMenu(downloadButton_);
    downloadDirect_ = ways->addAction(QString());
    downloadDirect_->setObjectName(QStringLiteral("downloadDirect"));
    downloadCradle_ = ways->addAction(QString());
    downloadCradle_->setObjectName(QStringLiteral("downloadCradle"));
    downloadButton_->setMenu(ways);
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("close"));
}

void ImportWindow::LayOut() {
    auto* options = new QGridLayout;
    options->addWidget(lookupLabel_, 0, 0);
    options->addWidget(lookupBox_, 0, 1);
    options->addWidget(fileLabel_, 1, 0);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileName_, 1);
    fileRow->addWidget(chooseButton_);
    // Spans columns 1 to 5, so that the file's name and button reach below all the boxes of the
    // first row.
    options->addLayout(fileRow, 1, 1, 1, 5);
    options->addWidget(delimiterLabel_, 0, 2);
    options->addWidget(delimiterBox_, 0, 3);
    options->addWidget(encodingLabel_, 0, 4);
    options->addWidget(encodingBox_, 0, 5);
    options->addWidget(headerBox_, 2, 1, 1, 1);
    options->addWidget(sheetLabel_, 2, 2);
    options->addWidget(sheetBox_, 2, 3, 1, 3);
    options->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton_);
    buttons->addWidget(downloadButton_);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    // The table alone has a stretch here, so it takes the height gained when the window grows.
    layout->addWidget(table_, 1);
    layout->addWidget(summaryLabel_);
    layout->addWidget(problemList_);
    layout->addLayout(buttons);
}

// The order a person goes through the window.
void ImportWindow::SetTabOrder() {
    // Each call puts its second control right after its first, so the pairs form one chain and a
    // new control has to be linked in on both sides.
    setTabOrder(lookupBox_, chooseButton_);
    setTabOrder(chooseButton_, delimiterBox_);
    setTabOrder(delimiterBox_, encodingBox_);
    setTabOrder(encodingBox_, headerBox_);
    setTabOrder(headerBox_, sheetBox_);
    setTabOrder(sheetBox_, table_);
    setTabOrder(table_, problemList_);
    setTabOrder(problemList_, saveButton_);
    setTabOrder(saveButton_, downloadButton_);
    setTabOrder(downloadButton_, closeButton_);
}

void ImportWindow::Connect() {
    // These signals also fire when code changes a box, so code that refills one has to block them.
    connect(lookupBox_, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(delimiterBox_, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(encodingBox_, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(sheetBox_, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    // Uses clicked because it fires for the user and not for setChecked() in Reload. The property
    // records that the user decided, and from then on Options passes the box's state to the
    // reader.
    connect(headerBox_, &QCheckBox::clicked, this, [this] {
        headerBox_->setProperty("chosen", true);
        Reload();
    });
    connect(chooseButton_, &QPushButton::clicked, this, [this] { ChooseFile(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { Save(); });
    connect(downloadDirect_, &QAction::triggered, this, [this] { Download(false); });
    connect(downloadCradle_, &QAction::triggered, this, [this] { Download(true); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(problemList_, &QListWidget::currentRowChanged, this,
            [this](int i) { ShowProblemCell(i); });
}

// Takes a line of the problem list to its cell. The index is -1 when the list has no current line,
// and equals the number of listed problems for the closing line that counts the rest; neither has
// a cell.
void ImportWindow::ShowProblemCell(int i) {
    if (i < 0 || i >= static_cast<int>(summary_.problems.size())) {
        return;
    }
    const data::ImportProblem& p = summary_.problems[static_cast<std::size_t>(i)];
    const auto& rows = model_->rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        // Rows are matched by their number in the source, which is not their index in the model.
        if (rows[static_cast<std::size_t>(r)].number == p.row) {
            // Problem columns count from 1, with 0 for the whole row: 3 selects table column 2, 0
            // selects the first, and one past the last field selects the last. The inner max keeps
            // the upper bound at 0 when there are no columns, since std::clamp needs it no lower
            // than the first.
            const int column = std::clamp(p.column - 1, 0, std::max(0, model_->columnCount() - 1));
            table_->setCurrentIndex(model_->index(r, column));
            table_->scrollTo(model_->index(r, column));
            break;
        }
    }
}

ImportWindow::~ImportWindow() = default;

void ImportWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Texts set from tr() do not change by themselves, so they are all set again.
        Retranslate();
    }
    QDialog::changeEvent(event);
}

void ImportWindow::Retranslate() {
    setWindowTitle(tr("导入索引数据"));
    lookupLabel_->setText(tr("索引文件："));
    fileLabel_->setText(tr("数据文件："));
    chooseButton_->setText(tr("选择文件..."));
    delimiterLabel_->setText(tr("分隔符号："));
    encodingLabel_->setText(tr("编码："));
    sheetLabel_->setText(tr("工作表："));
    headerBox_->setText(tr("第一行是标题"));
    saveButton_->setText(tr("保存..."));
    downloadButton_->setText(tr("下载到终端机"));
    downloadButton_->menu()->actions()[0]->setText(tr("通过 RS-232 或 IrDA..."));
    downloadButton_->menu()->actions()[1]->setText(tr("通过红外线传输座..."));
    closeButton_->setText(tr("关闭"));
    // Controls without a label of their own are named for screen readers.
    fileName_->setAccessibleName(tr("数据文件"));
    table_->setAccessibleName(tr("预览"));
    problemList_->setAccessibleName(tr("问题"));

    // Clearing and refilling the boxes would otherwise run Reload, which reads the file again and
    // forgets savedPath_. The blocks last to the end of the method.
    const QSignalBlocker blockLookup(lookupBox_);
    const QSignalBlocker blockDelimiter(delimiterBox_);
    const QSignalBlocker blockEncoding(encodingBox_);
    const int lookup = lookupBox_->currentIndex();
    lookupBox_->clear();
    for (const int n : lookupNumbers_) {
        lookupBox_->addItem(LookupFileName(n), n);
    }
    // The entries return in the same order, so the old index restores the choice. At construction
    // it is -1 and becomes 0, the first entry.
    lookupBox_->setCurrentIndex(std::max(lookup, 0));
    const int delimiter = delimiterBox_->currentIndex();
    delimiterBox_->clear();
    // The data of each entry is the delimiter's code point, which Options casts back; the comma
    // carries 44. Zero stands for no choice and leaves the option unset.
    delimiterBox_->addItem(tr("自动"), 0);
    delimiterBox_->addItem(tr("逗号 (,)"), int(U','));
    delimiterBox_->addItem(tr("分号 (;)"), int(U';'));
    delimiterBox_->addItem(tr("Tab"), int(U'\t'));
    delimiterBox_->setCurrentIndex(std::max(delimiter, 0));
    const int encoding = encodingBox_->currentIndex();
    encodingBox_->clear();
    encodingBox_->addItem(tr("自动"), int(data::EncodingChoice::Auto));
    encodingBox_->addItem(QStringLiteral("GBK"), int(data::EncodingChoice::Cp936));
    encodingBox_->addItem(QStringLiteral("UTF-8"), int(data::EncodingChoice::Utf8));
    encodingBox_->setCurrentIndex(std::max(encoding, 0));
    // The model translates its headers when asked, so the view has to be told to ask again.
    // Without columns the last index would be -1, hence the check.
    if (model_->columnCount() > 0) {
        model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
    }
    ShowSummary();
}

// Lookup files count from 1, so 0 is free to mean that none is selected, as in an empty box.
int ImportWindow::CurrentLookup() const {
    return lookupBox_->currentData().isValid() ? lookupBox_->currentData().toInt() : 0;
}

// A changed index runs Reload through the box's signal. A number the template does not define is
// not in the box and changes nothing.
void ImportWindow::SelectLookup(int lookupNumber) {
    const int i = lookupBox_->findData(lookupNumber);
    if (i >= 0) {
        lookupBox_->setCurrentIndex(i);
    }
}

// Delimiter and header are filled in only when the user chose them; otherwise they keep the state
// a new ImportOptions has. Once clicked, an unticked header box is a choice too.
data::ImportOptions ImportWindow::Options() const {
    data::ImportOptions options;
    options.encoding = static_cast<data::EncodingChoice>(encodingBox_->currentData().toInt());
    if (const int d = delimiterBox_->currentData().toInt(); d != 0) {
        options.delimiter = static_cast<char32_t>(d);
    }
    if (headerBox_->property("chosen").toBool()) {
        options.header = headerBox_->isChecked();
    }
    return options;
}

// Forgets what belonged to the file before, its saved copy and the user's header choice, but keeps
// the chosen lookup file, delimiter and encoding.
void ImportWindow::SetSourceFile(const std::string& path) {
    sourcePath_ = path;
    savedPath_.clear();
    headerBox_->setProperty("chosen", false);
    fileName_->setText(QDir::toNativeSeparators(QString::fromStdString(path)));
    {
        // A workbook shows its sheets to choose from; a CSV has none (and no delimiter or
        // encoding to choose in a workbook).
        const QSignalBlocker block(sheetBox_);
        // Blocked, because the first sheet added would become current and start a Reload before
        // the other controls are set. The call after this scope reads the file once.
        sheetBox_->clear();
        for (const std::string& name : data::WorkbookSheets(path)) {
            sheetBox_->addItem(QString::fromStdString(name));
        }
        const bool workbook = sheetBox_->count() > 0;
        sheetLabel_->setVisible(workbook);
        sheetBox_->setVisible(workbook);
        delimiterBox_->setEnabled(!workbook);
        encodingBox_->setEnabled(!workbook);
    }
    Reload();
}

void ImportWindow::ChooseFile() {
    FileDialogRequest request;
    request.filters = {
        {Text(tr("表格数据 (*.csv *.xlsx *.ods *.txt)")), "*.csv *.xlsx *.ods *.txt"},
        {Message(MessageId::AllFilesFilter), "*.*"}};
    request.fileMustExist = true;
    request.initialPath = sourcePath_;
    // Cancelling the dialog leaves the current file and its preview as they are.
    if (const std::optional<std::string> path = prompts_.AskOpenFileName(request)) {
        SetSourceFile(*path);
    }
}

void ImportWindow::Reload() {
    // Cleared before the early return, so that no problems of an earlier read stay in the list.
    summary_ = data::ImportSummary{};
    const int lookup = CurrentLookup();
    if (sourcePath_.empty() || lookup == 0) {
        // With a lookup file but no source, the table still gets that file's columns, without
        // rows.
        model_->SetRows(lookup == 0 ? data::LookupLayout{} : data::LayoutOf(template_, lookup), {});
        ShowSummary();
        UpdateButtons();
        return;
    }
    const data::LookupLayout layout = data::LayoutOf(template_, lookup);
    std::vector<data::ImportRow> rows;
    // A workbook is read as one (the sheet chosen, by its number), anything else as CSV.
    const std::string sheet =
        sheetBox_->count() > 0 ? std::to_string(sheetBox_->currentIndex() + 1) : std::string();
    // The reader hands over rows one by one and returns the summary at the end. Sheets are passed
    // counting from 1, so the box's second entry, index 1, goes out as "2"; an empty text means
    // that there is no sheet to choose.
    summary_ = data::ReadLookupData(sourcePath_, sheet, layout, Options(),
                                    [&rows](const data::ImportRow& row) { rows.push_back(row); });
    model_->SetRows(layout, std::move(rows));
    {
        const QSignalBlocker block(headerBox_);
        // Shows how the reader treated the first row. This is not the user's choice, so the
        // "chosen" property stays untouched.
        headerBox_->setChecked(summary_.header);
    }
    // The rows may now differ from the saved file, so the next download has to save again. Cleared
    // before ShowSummary, which would otherwise report the old file as saved.
    savedPath_.clear();
    ShowSummary();
    table_->resizeColumnsToContents();
    UpdateButtons();
}

void ImportWindow::ShowSummary() {
    problemList_->clear();
    const int lookup = CurrentLookup();
    if (lookupNumbers_.empty()) {
        summaryLabel_->setText(tr("模板中没有定义索引文件。请先在编辑中设定索引文件的字段。"));
        return;
    }
    if (sourcePath_.empty() || lookup == 0) {
        summaryLabel_->clear();
        return;
    }
    const data::LookupLayout layout = data::LayoutOf(template_, lookup);
    for (const data::ImportProblem& p : summary_.problems) {
        problemList_->addItem(TranslatedText(data::ImportProblemMessage(p, layout)));
    }
    // The summary counts all problems but may list fewer: with 250 counted and 100 listed, a
    // closing line tells of 150 more.
    const long long more = summary_.problemCount - static_cast<long long>(summary_.problems.size());
    if (more > 0) {
        problemList_->addItem(TranslatedText(Message(MessageId::ImportProblemsMore, more)));
    }
    // The order of the cases counts: a failure comes before the number of problems, and problems
    // before the saved file. Only data with neither is reported as saved or as having no problems.
    if (summary_.failure) {
        summaryLabel_->setText(TranslatedText(*summary_.failure));
    } else if (summary_.problemCount > 0) {
        summaryLabel_->setText(
            tr("%1 个问题 (已标出): 请在表格程序中修改后再导入。").arg(summary_.problemCount));
    } else if (!savedPath_.empty()) {
        summaryLabel_->setText(
            tr("已保存 %1 笔数据到 %2")
                .arg(summary_.records)
                .arg(QDir::toNativeSeparators(QString::fromStdString(savedPath_))));
    } else {
        summaryLabel_->setText(tr("%1 笔数据, 没有问题。").arg(summary_.records));
    }
}

void ImportWindow::UpdateButtons() {
    // The path is tested as well because summary_ is a fresh, empty one before the first read, and
    // its ok() says nothing about a file.
    const bool ready = !sourcePath_.empty() && summary_.ok() && CurrentLookup() != 0;
    saveButton_->setEnabled(ready);
    downloadButton_->setEnabled(ready && downloadAllowed_);
}

void ImportWindow::SetDownloadAllowed(bool allowed) {
    // Affects the download alone; saving stays possible while a transfer runs.
    downloadAllowed_ = allowed;
    UpdateButtons();
}

// True only once the file is written. A cancelled dialog and a failed write both give false, which
// makes Download stop.
bool ImportWindow::Save() {
    FileDialogRequest request;
    request.filters = {{Message(MessageId::LookupFilesFilter), "*.TXT"},
                       {Message(MessageId::AllFilesFilter), "*.*"}};
    request.defaultExtension = "TXT";
    request.confirmOverwrite = true;
    // Proposes a name beside the source with its last suffix replaced: stock.csv becomes
    // stock.TXT, and stock.2.csv becomes stock.2.TXT.
    const QFileInfo source(QString::fromStdString(sourcePath_));
    request.initialPath =
        (source.dir().filePath(source.completeBaseName() + QStringLiteral(".TXT"))).toStdString();
    const std::optional<std::string> path = prompts_.AskSaveFileName(request);
    if (!path) {
        return false;
    }
    // Writes the rows of the preview without reading the source again, so the file holds what the
    // user was shown.
    const WriteResult written = ReplaceFileContents(*path, data::LookupFileBytes(model_->rows()));
    if (!written) {
        prompts_.ShowError(Message(MessageId::CannotWriteOutput, *path, written.reason));
        return false;
    }
    // Set only after the write has succeeded, since Download passes this path on and ShowSummary
    // names it.
    savedPath_ = *path;
    ShowSummary();
    return true;
}

void ImportWindow::Download(bool cradle) {
    // A file saved since the last Reload is used again without asking; otherwise the user picks a
    // place first.
    if (savedPath_.empty() && !Save()) {
        return;
    }
    // The window starts no transfer itself: the receiver of the signal builds the request and
    // closes the window.
    emit downloadRequested(QString::fromStdString(savedPath_), CurrentLookup(), cradle);
}

}  // namespace agk36::shell
