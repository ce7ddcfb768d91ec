#include "RecordsWindow.h"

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
        text += b > 0x20 && b < 0x7F ? QStringLiteral("“%1”").arg(QChar(b))
                                     : QStringLiteral("(%1)").arg(b);
    }
    return text;
}

}  // namespace

RecordsWindow::RecordsWindow(const FieldSeparators& separators, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      separators_(separators),
      prompts_(prompts),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QString::fromLatin1(kObjectName));
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("file"));
    fileLabel_->setWordWrap(true);
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    model_ = new QStandardItemModel(this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("records"));
    view_->setModel(model_);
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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileLabel_);
    layout->addWidget(view_, 1);
    layout->addWidget(statusLabel_);
    layout->addLayout(buttons);

    connect(csvButton_, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(xlsxButton_, &QPushButton::clicked, this, [this] { ExportXlsx(); });
    connect(folderButton_, &QPushButton::clicked, this, [this] { OpenFolder(); });
    connect(openButton_, &QPushButton::clicked, this, [this] { OpenWithSystemProgram(); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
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
    csvButton_->setText(tr("导出 CSV..."));
    xlsxButton_->setText(tr("导出 XLSX..."));
    folderButton_->setText(tr("打开所在文件夹"));
    openButton_->setText(tr("用默认程序打开"));
    closeButton_->setText(tr("关闭"));
    // Controls without a label of their own are named for screen readers.
    view_->setAccessibleName(tr("数据表格"));
    if (!path_.empty()) {
        Fill();
    }
}

std::vector<std::string> RecordsWindow::Headers() const {
    return data::RecordsHeaders(
        table_, TranslatedText(Message(MessageId::RecordsLineHeader)).toStdString(), [](int c) {
            return TranslatedText(Message(MessageId::RecordsFieldHeader, c)).toStdString();
        });
}

bool RecordsWindow::Load(const std::string& path) {
    path_ = path;
    if (const std::optional<Message> problem = data::ReadRecordsTable(path, separators_, table_)) {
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
    model_->clear();
    const std::vector<std::string> headers = Headers();
    QStringList labels;
    for (const std::string& h : headers) {
        labels << QString::fromStdString(h);
    }
    model_->setColumnCount(static_cast<int>(headers.size()));
    model_->setHorizontalHeaderLabels(labels);
    for (std::size_t r = 0; r < table_.fields.size(); ++r) {
        QList<QStandardItem*> items;
        auto* number = new QStandardItem(QString::number(table_.lineNumbers[r]));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        items << number;
        for (const std::string& field : table_.fields[r]) {
            items << new QStandardItem(QString::fromStdString(field));
        }
        model_->appendRow(items);
    }
    view_->resizeColumnsToContents();
}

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
    const QFileInfo source(QString::fromStdString(path_));
    request.initialPath =
        source.dir()
            .filePath(source.completeBaseName() + QLatin1Char('.') + QLatin1String(extension))
            .toStdString();
    return prompts_.AskSaveFileName(request);
}

bool RecordsWindow::ExportCsv() {
    return Export("csv", tr("CSV 表格 (UTF-8) (*.csv)"), [this](const std::string& path) {
        return ReplaceFileContents(path, data::RecordsCsv(table_, Headers()));
    });
}

bool RecordsWindow::ExportXlsx() {
    return Export("xlsx", tr("Excel 工作簿 (*.xlsx)"), [this](const std::string& path) {
        return data::WriteRecordsXlsx(
            path, table_, Headers(),
            TranslatedText(Message(MessageId::RecordsSheetName)).toStdString());
    });
}

bool RecordsWindow::Export(const char* extension, const QString& description,
                           const std::function<WriteResult(const std::string&)>& write) {
    const std::optional<std::string> path = AskExportName(extension, description);
    if (!path) {
        return false;
    }
    const WriteResult written = write(*path);
    if (!written) {
        prompts_.ShowError(Message(MessageId::CannotWriteOutput, *path, written.reason));
        return false;
    }
    Tell(tr("已导出到 %1").arg(Native(*path)));
    return true;
}

void RecordsWindow::OpenFolder() {
    const QString folder = QFileInfo(QString::fromStdString(path_)).absolutePath();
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
