/*
 * Runs one chosen transfer on several serial ports side by side, with a row of widgets for each
 * port. StartTicked checks the ticked rows as a set, StartRows writes a complete job into each
 * row, and StartRow hands it to run_, whose signals come back to the On... slots that fill in the
 * row. A lookup file is first prepared on a thread of its own, and checking_ makes that time count
 * as running. Texts are kept as functions or results, not strings, so SetTexts can tell them again
 * in another language. Closing during a run asks, cancels, and finishes once everything has ended.
 */
#include "SeveralTerminalsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "link/LookupFile.h"
#include "link/PortTables.h"
#include "seams/qt/MessageTranslation.h"

namespace agk36::shell {

namespace {

// The columns of a row.
enum Column { kPortColumn, kWayColumn, kProgressColumn, kResultColumn, kRetryColumn };

// Rows are counted from zero in the code but from one in the object names: row 0 with "Port" gives
// "row1Port".
QString RowName(int row, const char* part) {
    return QStringLiteral("row%1%2").arg(row + 1).arg(QLatin1String(part));
}

QString FileNameOf(const std::string& path) {
    return QString::fromStdString(ShownFileName(path));
}

Message RowPhaseMessage(TransferPhase phase, const PortRow& port) {
    return PhaseMessage(phase,
                        PortAndDevice({port.portName.toStdString(), port.device.toStdString()}));
}

}  // namespace

SeveralTerminalsWindow::SeveralTerminalsWindow(Template& t, Prompts& prompts, QList<PortRow> rows,
                                               QWidget* parent)
    : QDialog(parent),
      template_(t),
      prompts_(prompts),
      run_(std::make_unique<SeveralTerminalsRun>()) {
    setObjectName(QString::fromLatin1(kSeveralTerminalsWindowName));
    setModal(false);
    // The rows must be in place before CreateRows, which makes widgets for what it finds in rows_
    // and shows the note for no ports when it is empty.
    for (const PortRow& port : rows) {
        Row row;
        row.port = port;
        rows_.push_back(std::move(row));
    }

    // The transfer and its file, then the rows, then what goes on and the buttons.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateTransferChoice());
    layout->addWidget(CreateRows(), 1);
    layout->addLayout(CreateButtons());

    // From here on the widgets of all three parts are used, so these calls must follow the layout
    // calls above.
    SetTabOrder();
    Connect();
    SetTexts();
    // Called by hand because the combo box took its first entry before Connect, so no signal tells
    // of it. Without this call the file fields would show for a program download.
    OnKindChanged();
    resize(760, 420);
}

QGridLayout* SeveralTerminalsWindow::CreateTransferChoice() {
    kindLabel_ = new QLabel(this);
    kindLabel_->setObjectName(QStringLiteral("kindLabel"));
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("transferKind"));
    // Empty places that SetTexts fills. Their order is what Kind() reads: 0 program, 1 lookup
    // file, 2 receive.
    kind_->addItems({QString(), QString(), QString()});
    kindLabel_->setBuddy(kind_);
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));
    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("fileEdit"));
    fileLabel_->setBuddy(file_);
    browse_ = new QPushButton(this);
    browse_->setObjectName(QStringLiteral("fileBrowse"));
    speed_ = new QLabel(this);
    speed_->setObjectName(QStringLiteral("speedText"));

    auto* top = new QGridLayout;
    top->addWidget(kindLabel_, 0, 0);
    top->addWidget(kind_, 0, 1);
    top->addWidget(speed_, 0, 2, 1, 2);
    top->addWidget(fileLabel_, 1, 0);
    top->addWidget(file_, 1, 1, 1, 2);
    top->addWidget(browse_, 1, 3);
    top->setColumnStretch(2, 1);

    return top;
}

QScrollArea* SeveralTerminalsWindow::CreateRows() {
    // Made without a parent; setWidget below gives it to the scroll area, which then owns it and
    // the widgets in it.
    auto* rowsWidget = new QWidget;
    rowsWidget->setObjectName(QStringLiteral("rows"));
    grid_ = new QGridLayout(rowsWidget);
    selectAll_ = new QCheckBox(rowsWidget);
    selectAll_->setObjectName(QStringLiteral("selectAll"));
    headerWay_ = new QLabel(rowsWidget);
    headerWay_->setObjectName(QStringLiteral("headerWay"));
    headerProgress_ = new QLabel(rowsWidget);
    headerProgress_->setObjectName(QStringLiteral("headerProgress"));
    headerResult_ = new QLabel(rowsWidget);
    headerResult_->setObjectName(QStringLiteral("headerResult"));
    grid_->addWidget(selectAll_, 0, kPortColumn);
    grid_->addWidget(headerWay_, 0, kWayColumn);
    grid_->addWidget(headerProgress_, 0, kProgressColumn);
    grid_->addWidget(headerResult_, 0, kResultColumn, 1, 2);
    noPorts_ = new QLabel(rowsWidget);
    noPorts_->setObjectName(QStringLiteral("noPortsText"));
    noPorts_->setWordWrap(true);
    noPorts_->setVisible(rows_.empty());
    grid_->addWidget(noPorts_, 1, 0, 1, 5);
    // Needs grid_ and selectAll_ already made: the row widgets take their parent from selectAll_.
    BuildRows();
    grid_->setColumnStretch(kResultColumn, 1);
    // With three ports the rows lie at 2, 3 and 4, so row 5 is the first empty one. It takes the
    // spare height and keeps the ports together at the top.
    grid_->setRowStretch(static_cast<int>(rows_.size()) + 2, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("rowsArea"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(rowsWidget);

    return scroll;
}

QHBoxLayout* SeveralTerminalsWindow::CreateButtons() {
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusText"));
    status_->setWordWrap(true);
    start_ = new QPushButton(this);
    start_->setObjectName(QStringLiteral("startButton"));
    start_->setDefault(true);
    cancelAll_ = new QPushButton(this);
    cancelAll_->setObjectName(QStringLiteral("cancelAllButton"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("closeButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    buttons->addWidget(start_);
    buttons->addWidget(cancelAll_);
    buttons->addWidget(close_);

    return buttons;
}

// The order Tab takes: the transfer, its file, the rows, then the buttons.
void SeveralTerminalsWindow::SetTabOrder() {
    setTabOrder(kind_, file_);
    setTabOrder(file_, browse_);
    setTabOrder(browse_, selectAll_);
    // Each widget is chained to the one before it. With no ports, previous is still selectAll_,
    // and the start button follows it directly.
    QWidget* previous = selectAll_;
    for (const Row& row : rows_) {
        for (QWidget* w : std::initializer_list<QWidget*>{row.check, row.way, row.retry}) {
            setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, start_);
    setTabOrder(start_, cancelAll_);
    setTabOrder(cancelAll_, close_);
}

void SeveralTerminalsWindow::Connect() {
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { OnKindChanged(); });
    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
    connect(selectAll_, &QCheckBox::toggled, this, [this](bool on) { SelectAll(on); });
    connect(start_, &QPushButton::clicked, this, [this] { StartTicked(); });
    connect(cancelAll_, &QPushButton::clicked, this, [this] { CancelAll(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    // run_ emits these on the user-interface thread, having queued them from the transfer threads,
    // so the slots may touch widgets and rows_ without a lock.
    connect(run_.get(), &SeveralTerminalsRun::phaseEntered, this, &SeveralTerminalsWindow::OnPhase);
    connect(run_.get(), &SeveralTerminalsRun::progressShown, this,
            &SeveralTerminalsWindow::OnProgressShown);
    connect(run_.get(), &SeveralTerminalsRun::progressMoved, this,
            &SeveralTerminalsWindow::OnProgress);
    connect(run_.get(), &SeveralTerminalsRun::recordsCounted, this,
            &SeveralTerminalsWindow::OnRecords);
    connect(run_.get(), &SeveralTerminalsRun::ended, this, &SeveralTerminalsWindow::OnEnded);
    connect(run_.get(), &SeveralTerminalsRun::runningChanged, this,
            &SeveralTerminalsWindow::OnRunningChanged);
}

SeveralTerminalsWindow::~SeveralTerminalsWindow() {
    // The transfers stop at their next wait; the run waits for every port to close.
    run_.reset();
    // Set only from the start of a check until its finished handler has run. The check cannot be
    // interrupted, so this waits until the file is read through; a QThread must not be deleted
    // while it runs.
    if (check_ != nullptr) {
        check_->wait();
        delete check_;
    }
}

// Makes the widgets of each row and ties them to the row's index. The same index names the row in
// run_ and in its signals, so the order of rows_ must stay as it is while the window lives.
void SeveralTerminalsWindow::BuildRows() {
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        QWidget* parent = selectAll_->parentWidget();
        row.check = new QCheckBox(parent);
        row.check->setObjectName(RowName(i, "Port"));
        row.way = new QComboBox(parent);
        row.way->setObjectName(RowName(i, "Way"));
        // Entry 1 means the cradle: StartRows and Retry compare the index with 1.
        row.way->addItems({QString(), QString()});
        row.bar = new QProgressBar(parent);
        row.bar->setObjectName(RowName(i, "Progress"));
        row.bar->setRange(0, 100);
        row.bar->setValue(0);
        row.bar->setMinimumWidth(120);
        row.result = new QLabel(parent);
        row.result->setObjectName(RowName(i, "Result"));
        row.result->setMinimumWidth(220);
        row.result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row.retry = new QPushButton(parent);
        row.retry->setObjectName(RowName(i, "Retry"));
        // There is nothing to repeat until StartRows has given the row a job; UpdateButtons
        // enables it after that.
        row.retry->setEnabled(false);
        const int at = i + 2;  // below the header and the note for no ports
        grid_->addWidget(row.check, at, kPortColumn);
        grid_->addWidget(row.way, at, kWayColumn);
        grid_->addWidget(row.bar, at, kProgressColumn);
        grid_->addWidget(row.result, at, kResultColumn);
        grid_->addWidget(row.retry, at, kRetryColumn);
        connect(row.retry, &QPushButton::clicked, this, [this, i] { Retry(i); });
        connect(row.check, &QCheckBox::toggled, this, [this] { UpdateButtons(); });
    }
}

// Sets the visible texts anew, and is called at construction, on show, on a change of language and
// on a change of transfer. It must therefore leave the user's choices alone: setItemText changes
// an entry in place and keeps the selected index.
void SeveralTerminalsWindow::SetTexts() {
    setWindowTitle(tr("多台终端机"));
    kindLabel_->setText(tr("传输(&T):"));
    kind_->setItemText(0, tr("下载程序"));
    kind_->setItemText(1, tr("下载索引文件"));
    kind_->setItemText(2, tr("接收数据"));
    kind_->setAccessibleName(tr("传输"));
    fileLabel_->setText(Kind() == PortJobKind::Receive ? tr("接收到的数据(&F):")
                                                       : tr("索引文件(&F):"));
    file_->setAccessibleName(Kind() == PortJobKind::Receive ? tr("接收到的数据") : tr("索引文件"));
    file_->setPlaceholderText(
        Kind() == PortJobKind::Receive ? tr("每台终端机一个文件: 名称-COM1.TXT ...") : QString());
    browse_->setText(tr("浏览(&B)..."));
    browse_->setAccessibleName(tr("选择文件"));
    // The index comes from the template, so it goes through SafeSpeedIndex before it is used as a
    // place in kSpeeds.
    const int speedIndex = SafeSpeedIndex(template_.blocks.comSettings.speedIndex);
    speed_->setText(
        tr("传输速度: %1 bit/s").arg(kSpeeds[static_cast<std::size_t>(speedIndex)].bitsPerSecond));
    selectAll_->setText(tr("全部端口"));
    selectAll_->setAccessibleName(tr("选择全部端口"));
    headerWay_->setText(tr("连接方式"));
    headerProgress_->setText(tr("进度"));
    headerResult_->setText(tr("结果"));
    noPorts_->setText(tr(
        "没有找到串行端口。请在\"传输端口设定\"中为 COM1 到 COM6 指定设备, 或接上 USB 转串口线。"));
    for (Row& row : rows_) {
        const QString name = row.port.portName;
        row.check->setText(QString::fromStdString(
            PortAndDevice({name.toStdString(), row.port.device.toStdString()})));
        row.check->setAccessibleName(row.check->text());
        row.way->setItemText(0, tr("RS-232 或 IrDA"));
        row.way->setItemText(1, tr("红外线传输座"));
        row.way->setAccessibleName(tr("%1 连接方式").arg(name));
        row.bar->setAccessibleName(tr("%1 进度").arg(name));
        row.result->setAccessibleName(tr("%1 结果").arg(name));
        row.retry->setText(tr("重试"));
        row.retry->setAccessibleName(tr("%1 重试").arg(name));
    }
    start_->setText(tr("开始(&S)"));
    start_->setAccessibleName(tr("开始"));
    cancelAll_->setText(tr("全部取消(&A)"));
    cancelAll_->setAccessibleName(tr("全部取消"));
    close_->setText(tr("关闭"));
    close_->setAccessibleName(tr("关闭"));
    // The status is a function, so calling it again gives the same message in the language now in
    // use.
    if (statusText_) {
        status_->setText(statusText_());
    }
    // Ended rows are told again from their stored result. A row that still runs keeps its text
    // until its next report replaces it.
    for (int i = 0; i < RowCount(); ++i) {
        if (rows_[static_cast<std::size_t>(i)].last && !run_->Running(i)) {
            ShowEnd(i);
        }
    }
}

void SeveralTerminalsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
    }
    QDialog::changeEvent(event);
}

void SeveralTerminalsWindow::showEvent(QShowEvent* event) {
    SetTexts();  // the speed may have changed in the port settings since
    QDialog::showEvent(event);
    // A person starts at the top: the transfer to run.
    kind_->setFocus(Qt::OtherFocusReason);
}

// Turns the entry's place into the kind of job. Any other index, -1 for no selection included,
// counts as a program download.
PortJobKind SeveralTerminalsWindow::Kind() const {
    switch (kind_->currentIndex()) {
        case 1:
            return PortJobKind::LookupFile;
        case 2:
            return PortJobKind::Receive;
        default:
            return PortJobKind::Program;
    }
}

void SeveralTerminalsWindow::OnKindChanged() {
    const bool withFile = Kind() != PortJobKind::Program;
    fileLabel_->setVisible(withFile);
    file_->setVisible(withFile);
    browse_->setVisible(withFile);
    // The path means different things: a file to read for a lookup download, a name to build
    // output names from for a receive. Clearing it keeps a lookup file from being taken over as a
    // receive's output.
    file_->clear();
    // The label and the placeholder depend on the kind, so they are set again after each change.
    SetTexts();
}

void SeveralTerminalsWindow::Browse() {
    FileDialogRequest request;
    request.selectedFilter = 0;
    request.defaultExtension = "TXT";
    request.initialPath = file_->text().toStdString();
    std::optional<std::string> name;
    if (Kind() == PortJobKind::Receive) {
        request.filters = {{Message(MessageId::DataFilesFilter), "*.TXT"},
                           {Message(MessageId::AllFilesFilter), "*.*"}};
        // The name itself is never written: each terminal gets NAME-PORT.TXT beside it.
        request.confirmOverwrite = false;
        name = prompts_.AskSaveFileName(request);
    } else {
        request.filters = {{Message(MessageId::LookupFilesFilter), "*.TXT"},
                           {Message(MessageId::AllFilesFilter), "*.*"}};
        request.fileMustExist = true;
        name = prompts_.AskOpenFileName(request);
    }
    // Without a name from the dialog the path already in the field stays.
    if (name) {
        file_->setText(QString::fromStdString(*name));
    }
}

void SeveralTerminalsWindow::SelectAll(bool on) {
    for (Row& row : rows_) {
        // UpdateButtons disables the box of a running row, so such a row keeps its tick.
        if (row.check->isEnabled()) {
            row.check->setChecked(on);
        }
    }
}

// The check of a lookup file counts too, since rows may start as soon as it is over. Closing the
// window and runningChanged both rely on this.
bool SeveralTerminalsWindow::Running() const {
    return run_->RunningCount() > 0 || checking_;
}

// The label holds only the first line; SetResult puts the whole text in the tool tip, so it is
// read from there.
QString SeveralTerminalsWindow::ResultText(int row) const {
    return rows_[static_cast<std::size_t>(row)].result->toolTip();
}

// Keeps new starts and retries back while another transfer goes on; rows already running are not
// stopped. The note is cleared only when nothing of this window runs.
void SeveralTerminalsWindow::SetBlocked(bool blocked) {
    blocked_ = blocked;
    if (blocked) {
        SetStatus([] { return tr("另一个传输正在进行, 请等它结束。"); }, false);
    } else if (!Running()) {
        SetStatus({}, false);
    }
    UpdateButtons();
}

// The function is kept and called again later by SetTexts, so it must capture what it needs by
// value. An empty function clears the line.
void SeveralTerminalsWindow::SetStatus(std::function<QString()> text, bool problem) {
    statusText_ = std::move(text);
    statusProblem_ = problem;
    status_->setText(statusText_ ? statusText_() : QString());
    status_->setStyleSheet(problem ? QStringLiteral("color: #b00000;") : QString());
}

void SeveralTerminalsWindow::SetResult(int row, const QString& text, bool problem) {
    QLabel* label = rows_[static_cast<std::size_t>(row)].result;
    // The row names its port already: it shows the result's first line, which keeps the rows
    // one line high; the whole text, with what to check, is its tool tip and description.
    label->setText(text.section(QLatin1Char('\n'), 0, 0));
    label->setToolTip(text);
    label->setAccessibleDescription(text);
    label->setStyleSheet(problem ? QStringLiteral("color: #b00000;") : QString());
}

// Derives every enabled state from run_, checking_, blocked_, the ticks and row.ran. It keeps no
// state itself, so whoever changes one of these calls it afterwards.
void SeveralTerminalsWindow::UpdateButtons() {
    const bool idle = run_->RunningCount() == 0 && !checking_;
    bool anyTicked = false;
    for (int i = 0; i < RowCount(); ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        const bool running = run_->Running(i);
        row.check->setEnabled(!running);
        row.way->setEnabled(!running);
        row.retry->setEnabled(row.ran && !running && !blocked_ && !checking_);
        anyTicked = anyTicked || (row.check->isChecked() && !running);
    }
    // The transfer and its file are locked until everything has ended, but Start is not: with row
    // 0 running and row 1 ticked, row 1 can join with the same kind and file.
    kind_->setEnabled(idle);
    file_->setEnabled(idle);
    browse_->setEnabled(idle);
    start_->setEnabled(!blocked_ && !checking_ && anyTicked);
    cancelAll_->setEnabled(!idle);
}

// Checks the rows about to start together with those already running, because they share the
// machine's ports and devices. Starting row 2 while row 0 runs checks the set of 0 and 2. An empty
// message means the set may start.
Message SeveralTerminalsWindow::CheckStart(const std::vector<int>& rows,
                                           const std::string& receiveOutput) const {
    std::vector<PortTarget> targets;
    for (int i = 0; i < RowCount(); ++i) {
        const bool starting = std::find(rows.begin(), rows.end(), i) != rows.end();
        if (starting || run_->Running(i)) {
            const PortRow& port = rows_[static_cast<std::size_t>(i)].port;
            targets.push_back({port.portName.toStdString(), port.device.toStdString()});
        }
    }
    return CheckPortSet(targets, receiveOutput);
}

void SeveralTerminalsWindow::StartTicked() {
    std::vector<int> ticked;
    for (int i = 0; i < RowCount(); ++i) {
        // A running row may still carry its tick from the earlier start, so it is left out here.
        if (rows_[static_cast<std::size_t>(i)].check->isChecked() && !run_->Running(i)) {
            ticked.push_back(i);
        }
    }
    // The same conditions that enable the start button, tested again because blocked_ and
    // checking_ guard the steps below, whatever calls this.
    if (blocked_ || checking_ || ticked.empty()) {
        return;
    }
    const PortJobKind kind = Kind();
    // Trimmed, so a field holding only spaces counts as no file.
    const std::string path = file_->text().trimmed().toStdString();
    if (kind != PortJobKind::Program && path.empty()) {
        SetStatus(
            [kind] {
                return kind == PortJobKind::Receive ? tr("请先选择接收数据的文件。")
                                                    : tr("请先选择索引文件。");
            },
            true);
        file_->setFocus();
        return;
    }
    // Refused before anything is sent: too many ports, or two on one device.
    if (const Message problem = CheckStart(ticked, kind == PortJobKind::Receive ? path : "");
        !problem.empty()) {
        SetStatus([problem] { return TranslatedText(problem); }, true);
        return;
    }
    if (kind != PortJobKind::LookupFile) {
        StartRows(ticked, kind, path);
        return;
    }
    // A big file takes a while to read through: read, converted and checked once, off this
    // thread, before any row sends a line of it; every row then reads what was made ready.
    checking_ = true;
    // Cleared for each check, so a cancel during an earlier one cannot stop this one.
    stopAfterCheck_ = false;
    SetStatus([] { return TranslatedText(Message(MessageId::CheckingLookupFile)); }, false);
    UpdateButtons();
    // run_ knows nothing of the check, so the window itself reports that it is busy.
    emit runningChanged(true);
    // Shared by the thread, which fills both, and the finished handler, which reads them only
    // after the thread's work is over; no lock is needed. Shared ownership also keeps them alive
    // whichever side goes first.
    auto checked = std::make_shared<TransferResult>();
    auto prepared = std::make_shared<data::PreparedLookupData>();
    LookupFileOptions options;
    // Spreadsheet data is refused in the desktop's own words: the import is a menu command.
    options.importCommand =
        QCoreApplication::translate("CommandMenu", "导入索引数据...").toStdString();
    // Captures copies and shared pointers but not this, so the work on the thread never touches
    // the window.
    check_ = QThread::create([path, checked, prepared, options] {
        *checked = PrepareLookupFile(path, options, *prepared);
    });
    // With this as its context the handler runs on the user-interface thread, and is dropped if
    // the window goes first. The ticked rows are those of the moment Start was pressed; the
    // connection way is read only afterwards, in StartRows.
    connect(check_, &QThread::finished, this, [this, checked, prepared, ticked, path] {
        check_->deleteLater();
        // Cleared so that the destructor does not wait for or delete a thread already handed to
        // deleteLater.
        check_ = nullptr;
        checking_ = false;
        // A cancel wins over the outcome: even a file that passed the check starts no row.
        if (stopAfterCheck_ || !checked->ok()) {
            if (stopAfterCheck_) {
                SetStatus([] { return tr("已取消"); }, false);
            } else {
                SetStatus([reason = checked->reason] { return TranslatedText(reason); }, true);
            }
            stopAfterCheck_ = false;
            UpdateButtons();
            // Not simply false: rows from an earlier start may still be running beside the check.
            emit runningChanged(Running());
            // The user agreed to close during the check. If rows still run, closeEvent refuses
            // this call, and OnRunningChanged closes the window after the last of them.
            if (closeWhenDone_) {
                close();
            }
            return;
        }
        StartRows(ticked, PortJobKind::LookupFile, path, prepared);
    });
    check_->start();
}

// Gives each row a complete job and starts it. Callers pass rows that do not run and have passed
// CheckStart. The job stays in the row, so Retry can repeat it even after the fields at the top
// have changed.
void SeveralTerminalsWindow::StartRows(const std::vector<int>& rows, PortJobKind kind,
                                       const std::string& path,
                                       std::shared_ptr<const data::PreparedLookupData> prepared) {
    // The program download builds its image from the template as a download always has (the
    // image build's write-backs included); every row sends the same one.
    std::shared_ptr<const ProgramImage> image;
    if (kind == PortJobKind::Program) {
        // Built once, before any thread starts, and const from then on, so the threads can read it
        // together. It stays null for the other kinds.
        image = std::make_shared<const ProgramImage>(BuildDownloadImage(template_));
    }
    const int speedIndex = SafeSpeedIndex(template_.blocks.comSettings.speedIndex);
    for (int i : rows) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        row.job = PortJob{};
        row.job.kind = kind;
        row.job.port.portName = row.port.portName.toStdString();
        row.job.port.speedIndex = speedIndex;
        row.job.port.cradle = row.way->currentIndex() == 1;
        // A receive needs an output file for each port, or the rows would write over one another;
        // the downloads all read the same source.
        row.job.path =
            kind == PortJobKind::Receive ? PortFileName(path, row.job.port.portName) : path;
        // The row holds its share of the image and the prepared data after the transfer too, so a
        // retry neither builds nor reads them again.
        row.image = image;
        row.prepared = prepared;
        row.ran = true;
        StartRow(i);
    }
    SetStatus([n = static_cast<int>(rows.size())] { return tr("正在传输: %1 台终端机").arg(n); },
              false);
}

void SeveralTerminalsWindow::StartRow(int i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    // Cleared before the start, so an old result is neither shown again by SetTexts nor counted in
    // the closing tally while the row runs.
    row.last.reset();
    row.bar->setRange(0, 100);
    row.bar->setValue(0);
    SetResult(i, QString(), false);
    run_->Start(i, row.job, row.image, row.prepared);
    // run_ emits runningChanged only for the first row to start, so the buttons of each further
    // row are brought up to date here.
    UpdateButtons();
}

// Repeats the row's stored job, whatever transfer is chosen at the top by now. Kind, path and
// speed stay as they were; only the connection way is read anew, so the user can correct it before
// trying again.
void SeveralTerminalsWindow::Retry(int i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    if (!row.ran || run_->Running(i) || blocked_ || checking_) {
        return;
    }
    // Checked again because the rows running now may not be those of the first start, and one of
    // them may use the same device.
    if (const Message problem =
            CheckStart({i}, row.job.kind == PortJobKind::Receive ? row.job.path : std::string());
        !problem.empty()) {
        SetStatus([problem] { return TranslatedText(problem); }, true);
        return;
    }
    row.job.port.cradle = row.way->currentIndex() == 1;
    StartRow(i);
}

void SeveralTerminalsWindow::OnPhase(int i, TransferPhase phase) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    // OnRecords leaves the bar in its busy state with the range 0 to 0; this brings back a
    // measurable range, and the new phase begins at zero.
    row.bar->setRange(0, 100);
    row.bar->setValue(0);
    SetResult(i, TranslatedText(RowPhaseMessage(phase, row.port)), false);
}

void SeveralTerminalsWindow::OnProgressShown(int i) {
    SetResult(i, TranslatedText(Message(MessageId::Downloading)), false);
}

void SeveralTerminalsWindow::OnProgress(int i, int position) {
    rows_[static_cast<std::size_t>(i)].bar->setValue(position);
}

// Shows an interim count. Counts that follow one another too quickly are skipped on the transfer
// thread, so the exact number is the one ShowEnd takes from the result.
void SeveralTerminalsWindow::OnRecords(int i, int count) {
    QProgressBar* bar = rows_[static_cast<std::size_t>(i)].bar;
    bar->setRange(0, 0);  // a receive has no end to measure against
    SetResult(i, TranslatedText(Message(MessageId::ReceiveStatus, count)), false);
}

// Builds the row's final text from its stored result, both when the transfer ends and when the
// language changes. row.last must be set: OnEnded fills it first, and SetTexts tests it.
void SeveralTerminalsWindow::ShowEnd(int i) {
    const Row& row = rows_[static_cast<std::size_t>(i)];
    const TransferResult& r = *row.last;
    QString text;
    if (r.ok()) {
        text = row.job.kind == PortJobKind::Receive
                   ? TranslatedText(Message(MessageId::ReceivedInto, r.count,
                                            FileNameOf(row.job.path).toStdString()))
                   : TranslatedText(Message(MessageId::DownloadDone));
    } else {
        text = r.outcome == TransferOutcome::Cancelled ? tr("已取消") : TranslatedText(r.reason);
        // A transfer that failed or was cancelled may have kept records in a file; the message
        // names that file without its folder.
        if (!r.keptPath.empty()) {
            text += QLatin1Char(' ') +
                    TranslatedText(KeptRecordsMessage(
                        r, [](const std::string& path) { return FileNameOf(path).toStdString(); }));
        }
    }
    // The records of killed receives it added to the partial file first, under the result.
    for (const Message& message : RecoveredMessages(r.recovered)) {
        text += QLatin1Char('\n') + TranslatedText(message);
    }
    // A cancelled row is not ok either, so it takes the problem colour as a failed one does.
    SetResult(i, text, !r.ok());
}

void SeveralTerminalsWindow::OnEnded(int i, const TransferResult& result) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    row.last = result;
    // The range is restored first, since a receive leaves it at 0 to 0 and a value of 100 would
    // not fit. A download that fails at 40 keeps its bar at 40.
    row.bar->setRange(0, 100);
    row.bar->setValue(result.ok() ? 100 : row.bar->value());
    ShowEnd(i);
    // run_ removed the row before it emitted ended, so the row now counts as free and its retry
    // button can come back.
    UpdateButtons();
}

void SeveralTerminalsWindow::OnRunningChanged(bool running) {
    UpdateButtons();
    // The last running row has ended. The tally covers each row that holds a result, those of
    // earlier starts too: results of ok, ok and cancelled give 2 done and 1 failed.
    if (!running) {
        int done = 0;
        int failed = 0;
        for (const Row& row : rows_) {
            if (row.last) {
                (row.last->ok() ? done : failed) += 1;
            }
        }
        SetStatus([done, failed] { return tr("结束: %1 台成功, %2 台失败").arg(done).arg(failed); },
                  failed > 0);
    }
    // Asks Running() rather than passing the argument on, because a lookup file may still be in
    // its check when the last row ends.
    emit runningChanged(Running());
    // If a check still runs, closeEvent refuses this call and the check's finished handler closes
    // the window instead.
    if (!running && closeWhenDone_) {
        close();
    }
}

// Only asks for the end and returns at once; the rows report their own end through OnEnded.
void SeveralTerminalsWindow::CancelAll() {
    run_->CancelAll();
    // A lookup file being checked ends by itself; no row starts after it.
    stopAfterCheck_ = checking_;
}

void SeveralTerminalsWindow::reject() {
    close();  // Esc takes the same way as the close box
}

// Closes at once when nothing runs. Otherwise the event is refused and, if the user agrees,
// closeWhenDone_ is set; whichever ends last, the rows or the check, then calls close() again, and
// that call passes the first test.
void SeveralTerminalsWindow::closeEvent(QCloseEvent* event) {
    if (!Running()) {
        // Not QDialog's own, which would reject() and so come back here.
        closeWhenDone_ = false;
        event->accept();
        return;
    }
    event->ignore();
    if (closeWhenDone_) {
        return;  // stopping already
    }
    const Answer answer = prompts_.ShowMessage(
        Message::Verbatim(tr("多台终端机").toStdString()),
        Message::Verbatim(tr("还有终端机在传输。\n停止所有传输并关闭窗口吗?").toStdString()),
        MessageIcon::Question, MessageButtons::YesNo);
    // Transfers go on while the question is open, so Running() is asked again. With nothing left
    // to end, no later signal would act on closeWhenDone_, and the window would stay open.
    if (answer == Answer::Yes && Running()) {
        closeWhenDone_ = true;
        CancelAll();
    } else if (answer == Answer::Yes) {
        close();  // everything ended while the question was open
    }
}

}  // namespace agk36::shell
