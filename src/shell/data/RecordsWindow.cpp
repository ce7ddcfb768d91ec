/*
 * Shows a received data file as a table, exports its records and hands the file or its folder to
 * the desktop. Load goes over the file twice, once for the cells (table_) and once for the shape
 * of the records (shape_); Fill then makes the column plan and the rows from them. Picking a form
 * or switching the language runs Fill again on what is already in memory. The exports reuse the
 * plan_ that Fill stored, so a successful Load has to come first. Outcomes go to the status line
 * through Tell, to a prompt, or to both.
 */
#include "RecordsWindow.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "data/xlsx/RecordsXlsx.h"
#include "seams/qt/MessageTranslation.h"
#include "template/FileReplace.h"

namespace agk36::shell {

namespace {

// Wraps text that tr() has already translated, so that it can go through Prompts, which takes
// Message.
Message Text(const QString& text) {
    return Message::Verbatim(text.toStdString());
}

QString Native(const std::string& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

// How the separator reads in the window: "," or ", ;" as characters, or their codes.
QString SeparatorText(const std::string& separator) {
    QString text;
    for (const char c : separator) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes 0x21 to 0x7E appear as quoted characters, the rest as decimal codes: a comma gives
        // “,”, a tab (9) and a space (32), which would be invisible between quotes. The cast keeps
        // bytes from 0x80 up from turning negative where char is signed.
        text += b > 0x20 && b < 0x7F ? QStringLiteral("“%1”").arg(QChar(b))
                                     : QStringLiteral("(%1)").arg(b);
    }
    return text;
}

}  // namespace

RecordsWindow::RecordsWindow(const Template& t, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      template_(t),
      separators_(t.blocks.fieldSeparators),
      prompts_(prompts),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QString::fromLatin1(kObjectName));
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("file"));
    fileLabel_->setWordWrap(true);
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    formLabel_ = new QLabel(this);
    formBox_ = new QComboBox(this);
    formBox_->setObjectName(QStringLiteral("form"));
    formLabel_->setBuddy(formBox_);
    model_ = new QStandardItemModel(this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("records"));
    view_->setModel(model_);
    // The table is for reading: the exports work from the file at path_, so an edit made in a cell
    // would not reach them.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("status"));
    statusLabel_->setWordWrap(true);
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    csvButton_ = new QPushButton(this);
    csvButton_->setObjectName(QStringLiteral("exportCsv"));
    xlsxButton_ = new QPushButton(this);
    xlsxButton_->setObjectName(QStringLiteral("exportXlsx"));
    folderButton_ = new QPushButton(this);
    folderButton_->setObjectName(QStringLiteral("openFolder"));
    openButton_ = new QPushButton(this);
    openButton_->setObjectName(QStringLiteral("openFile"));
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(csvButton_);
    buttons->addWidget(xlsxButton_);
    buttons->addWidget(folderButton_);
    buttons->addWidget(openButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* formRow = new QHBoxLayout;
    formRow->addWidget(formLabel_);
    formRow->addWidget(formBox_);
    formRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileLabel_);
    layout->addLayout(formRow);
    layout->addWidget(view_, 1);
    layout->addWidget(statusLabel_);
    layout->addLayout(buttons);

    // activated fires on the user's choice and not on changes made in code, so FillForms can
    // rebuild the list without setting off Fill.
    connect(formBox_, &QComboBox::activated, this, [this] { Fill(); });
    connect(csvButton_, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(xlsxButton_, &QPushButton::clicked, this, [this] { ExportXlsx(); });
    connect(folderButton_, &QPushButton::clicked, this, [this] { OpenFolder(); });
    connect(openButton_, &QPushButton::clicked, this, [this] { OpenWithSystemProgram(); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    // Needs every control above to exist. It also fills the form list; path_ is still empty here,
    // so the table is left alone.
    Retranslate();
    resize(640, 460);
    view_->setFocus();
}

void RecordsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QDialog::changeEvent(event);
}

void RecordsWindow::Retranslate() {
    setWindowTitle(tr("已接收的数据"));
    formLabel_->setText(tr("表头取自窗体(&F)："));
    FillForms();
    csvButton_->setText(tr("导出 CSV..."));
    xlsxButton_->setText(tr("导出 XLSX..."));
    folderButton_->setText(tr("打开所在文件夹"));
    openButton_->setText(tr("用默认程序打开"));
    closeButton_->setText(tr("关闭"));
    // Controls without a label of their own are named for screen readers.
    view_->setAccessibleName(tr("数据表格"));
    // The column headers and the file line hold translated text too, so a loaded file is shown
    // again in the new language.
    if (!path_.empty()) {
        Fill();
    }
}

void RecordsWindow::FillForms() {
    // Read before clear() drops it. The choice is kept as item data because the item texts change
    // with the language.
    const QVariant chosen = formBox_->currentData();
    formBox_->clear();
    formBox_->addItem(tr("自动 (字段相符的窗体)"), QVariant());
    // The item data is the index from 0 and the text counts from 1, so index 2 reads "窗体 3". Forms
    // without columns are left out, so a row in the list does not tell the form number.
    for (int f = 0; f < kFormCount; ++f) {
        if (!data::FormColumns(template_.blocks.forms[static_cast<std::size_t>(f)]).empty()) {
            formBox_->addItem(tr("窗体 %1").arg(f + 1), f);
        }
    }
    // findData gives -1 when the earlier choice is not in the list; max turns that into row 0, the
    // automatic entry.
    formBox_->setCurrentIndex(std::max(0, formBox_->findData(chosen)));
}

std::optional<int> RecordsWindow::ChosenForm() const {
    const QVariant data = formBox_->currentData();
    // The automatic entry carries an invalid QVariant. Without this test toInt() would turn it
    // into 0, which is the first form.
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data.toInt();
}

// Looks the header texts up at each call, so the plan follows the current language. The table and
// both exports take their columns from this one plan.
data::ExportPlan RecordsWindow::Plan() const {
    data::ExportTexts texts;
    texts.lineHeader = TranslatedText(Message(MessageId::RecordsLineHeader)).toStdString();
    texts.dateHeader = TranslatedText(Message(MessageId::RecordsDateHeader)).toStdString();
    texts.timeHeader = TranslatedText(Message(MessageId::RecordsTimeHeader)).toStdString();
    texts.fieldHeader = [](int c) {
        return TranslatedText(Message(MessageId::RecordsFieldHeader, c)).toStdString();
    };
    return data::PlanExport(template_, ChosenForm(), shape_, texts);
}

bool RecordsWindow::Load(const std::string& path) {
    path_ = path;
    if (const std::optional<Message> problem = data::ReadRecordsTable(path, separators_, table_)) {
        prompts_.ShowError(*problem);
        return false;
    }
    // shape_ must be filled before Fill, because Plan passes it to PlanExport. As above, a
    // returned Message means failure and ends the load before Fill.
    if (const std::optional<Message> problem =
            data::ScanRecords(path, data::RecordSeparator(separators_), shape_)) {
        prompts_.ShowError(*problem);
        return false;
    }
    Fill();
    return true;
}

void RecordsWindow::Fill() {
    const std::string separator = data::RecordSeparator(separators_);
    fileLabel_->setText(tr("%1\n%2 笔数据, 字段分隔符号：%3")
                            .arg(Native(path_))
                            .arg(table_.fields.size())
                            .arg(separator.empty() ? tr("无") : SeparatorText(separator)));
    plan_ = Plan();
    if (table_.undisplayable > 0) {
        Tell(TranslatedText(Message(MessageId::RecordsUndisplayable, table_.undisplayable)));
    }
    // clear() removes the header labels and columns along with the rows, so both are set again
    // below and the column widths are fitted anew at the end.
    model_->clear();
    const std::vector<std::string>& headers = plan_.headers;
    QStringList labels;
    for (const std::string& h : headers) {
        labels << QString::fromStdString(h);
    }
    model_->setColumnCount(static_cast<int>(headers.size()));
    model_->setHorizontalHeaderLabels(labels);
    for (std::size_t r = 0; r < table_.fields.size(); ++r) {
        QList<QStandardItem*> items;
        // lineNumbers runs parallel to fields, one entry per record. The number takes the first
        // column, so a record of three fields makes a row of four cells.
        auto* number = new QStandardItem(QString::number(table_.lineNumbers[r]));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        items << number;
        for (const std::string& field : table_.fields[r]) {
            items << new QStandardItem(QString::fromStdString(field));
        }
        // The model takes ownership of the items, and it widens itself if a row has more cells
        // than there are headers.
        model_->appendRow(items);
    }
    view_->resizeColumnsToContents();
}

// Replaces whatever the status line said before, so a message of several parts has to be joined
// first, as TellExported does.
void RecordsWindow::Tell(const QString& text) {
    statusLabel_->setText(text);
}

std::optional<std::string> RecordsWindow::AskExportName(const char* extension,
                                                        const QString& description) {
    FileDialogRequest request;
    request.filters = {{Text(description), std::string("*.") + extension},
                       {Message(MessageId::AllFilesFilter), "*.*"}};
    request.defaultExtension = extension;
    request.confirmOverwrite = true;
    // Proposes a name beside the source file with just the last suffix exchanged: "stock.a.txt"
    // becomes "stock.a.csv".
    const QFileInfo source(QString::fromStdString(path_));
    request.initialPath =
        source.dir()
            .filePath(source.completeBaseName() + QLatin1Char('.') + QLatin1String(extension))
            .toStdString();
    return prompts_.AskSaveFileName(request);
}

bool RecordsWindow::ExportCsv() {
    return Export(
        "csv", tr("CSV 表格 (UTF-8, 表格程序打开时会去掉代码的前导零; XLSX 会保留) (*.csv)"),
        [this](const std::string& path) {
            // The writer gets the source path and not table_, so the records come from the file as
            // it is at the time of the export.
            return data::ExportRecordsCsv(path_, data::RecordSeparator(separators_), plan_, path);
        });
}

bool RecordsWindow::ExportXlsx() {
    return Export("xlsx", tr("Excel 工作簿 (*.xlsx)"), [this](const std::string& path) {
        return data::ExportRecordsXlsx(
            path_, data::RecordSeparator(separators_), plan_,
            TranslatedText(Message(MessageId::RecordsSheetName)).toStdString(), path);
    });
}

bool RecordsWindow::Export(const char* extension, const QString& description,
                           const std::function<data::ExportResult(const std::string&)>& write) {
    const std::optional<std::string> path = AskExportName(extension, description);
    // No name means the dialog was cancelled: nothing is written or reported, and the caller gets
    // the same false as for a failed export.
    if (!path) {
        return false;
    }
    const data::ExportResult result = write(*path);
    if (!result.written) {
        // Names the file that caused the failure: the source if reading it failed, otherwise the
        // chosen target.
        prompts_.ShowError(Message(MessageId::CannotWriteOutput, result.readFailed ? path_ : *path,
                                   result.written.reason));
        return false;
    }
    TellExported(*path, result);
    return true;
}

void RecordsWindow::TellExported(const std::string& path, const data::ExportResult& result) {
    QString text = tr("已导出到 %1").arg(Native(path));
    // This count belongs to the export just made, not to the one Load put in table_.
    if (result.undisplayable > 0) {
        text += QLatin1Char('\n') +
                TranslatedText(Message(MessageId::RecordsUndisplayable, result.undisplayable));
    }
    Tell(text);
}

void RecordsWindow::OpenFolder() {
    const QString folder = QFileInfo(QString::fromStdString(path_)).absolutePath();
    // On failure the path goes to the status line as well as the message box; it stays there after
    // the box is closed, and its text can be selected and copied.
    if (!openUrl_(QUrl::fromLocalFile(folder))) {
        const QString text = tr("无法打开文件夹。数据文件在：\n%1").arg(Native(path_));
        Tell(text);
        prompts_.ShowMessage(Text(tr("已接收的数据")), Text(text), MessageIcon::Information,
                             MessageButtons::Ok);
    }
}

void RecordsWindow::OpenWithSystemProgram() {
    if (!openUrl_(QUrl::fromLocalFile(QString::fromStdString(path_)))) {
        const QString text =
            tr("没有可以打开这个文件的程序。数据文件在：\n%1\n表格中就是它的全部数据。")
                .arg(Native(path_));
        Tell(text);
        prompts_.ShowMessage(Text(tr("已接收的数据")), Text(text), MessageIcon::Information,
                             MessageButtons::Ok);
    }
}

}  // namespace agk36::shell
