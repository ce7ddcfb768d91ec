#include "EditorSheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

#include "ControlHelp.h"
#include "Controls.h"
#include "EditorFont.h"
#include "template/FormRules.h"
#include "template/TemplateDocument.h"

namespace agk36::editor {

namespace {

bool IsUndoKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Undo);
}

bool IsRedoKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_Y);
}

// Room the window manager takes around a window: its title bar and frame.
QMargins FrameAllowance(const QWidget* w) {
    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int title = w->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {frame, title + frame, frame, frame};
}

}  // namespace

EditorSheet::EditorSheet(EditorContext context, QWidget* owner)
    : QDialog(owner), context_(std::move(context)), openedBytes_(DesignBytes(context_.t.blocks)) {
    setObjectName(QStringLiteral("EditorSheet"));
    setWindowTitle(tr("应用程序模板"));
    setFont(EditorFont());

    CreateTabs();
    CreateButtons();
    ApplyHelpTexts();
    BindKeys();
    SizeToLargestPage();

    // The forms page is shown first, so it exists from the start; the others when first shown.
    history_.push_back({});
    CreatePage(kFormsPage);
    history_[0] = Capture();
    TakeKeptDialogSteps();
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < kPageCount) {
            CreatePage(i);
            Refresh();
        }
    });
    UpdateUndoButtons();
    Refresh();
}

void EditorSheet::CreateTabs() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("EditorTabs"));
    const auto& table = PageTable();
    for (int i = 0; i < kPageCount; ++i) {
        slots_[static_cast<std::size_t>(i)] = MakeSlot();
        tabs_->addTab(slots_[static_cast<std::size_t>(i)],
                      QCoreApplication::translate("agk36::editor::EditorSheet",
                                                  table[static_cast<std::size_t>(i)].tabText));
    }
}

// The tabs, then Undo and Redo beside OK and Cancel.
void EditorSheet::CreateButtons() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    auto* buttons = new QHBoxLayout;
    undo_ = new QPushButton(tr("撤销"), this);
    undo_->setObjectName(QStringLiteral("undo"));
    undo_->setToolTip(tr("撤销上一个修改 (Ctrl+Z)"));
    redo_ = new QPushButton(tr("重做"), this);
    redo_->setObjectName(QStringLiteral("redo"));
    redo_->setToolTip(tr("重做撤销的修改 (Ctrl+Shift+Z, Ctrl+Y)"));
    for (QPushButton* b : {undo_, redo_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    const OkCancelButtons okCancel = AddOkCancelRow(this, buttons);
    ok_ = okCancel.ok;
    cancel_ = okCancel.cancel;
}

void EditorSheet::ApplyHelpTexts() {
    ApplyHelp(this);
    const auto& table = PageTable();
    for (int i = 0; i < kPageCount; ++i) {
        if (const char* help = PageHelp(table[static_cast<std::size_t>(i)].dialogTemplate)) {
            tabs_->setTabToolTip(i, QCoreApplication::translate("ControlHelp", help));
        }
    }
}

void EditorSheet::BindKeys() {
    connect(undo_, &QPushButton::clicked, this, &EditorSheet::Undo);
    connect(redo_, &QPushButton::clicked, this, &EditorSheet::Redo);
    // The platform's keys, and both usual keys for redo; one shortcut per key, since two for
    // the same key would cancel each other out.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redoKeys.contains(keys)) {
            redoKeys << keys;
        }
    }
    auto* undoKeys = new QShortcut(this);
    undoKeys->setKeys(QKeySequence::Undo);
    connect(undoKeys, &QShortcut::activated, this, &EditorSheet::Undo);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &EditorSheet::helpRequested);
    auto* redoKeysShortcut = new QShortcut(this);
    redoKeysShortcut->setKeys(redoKeys);
    connect(redoKeysShortcut, &QShortcut::activated, this, &EditorSheet::Redo);
}

// One size for every page, the largest one's, so the sheet never grows under the user.
void EditorSheet::SizeToLargestPage() {
    const QSize page = LargestPage();
    for (QScrollArea* slot : slots_) {
        slot->setMinimumSize(page.boundedTo(QSize(320, 200)));
    }
    const QSize tabBar = tabs_->tabBar()->sizeHint();
    resize(QSize(page.width(), page.height() + tabBar.height()) + QSize(40, 40) +
           QSize(0, ok_->sizeHint().height() + 12));
}

QScrollArea* EditorSheet::MakeSlot() {
    // On a small screen the sheet is smaller than its pages: they scroll inside it, and OK and
    // Cancel stay in view.
    auto* slot = new QScrollArea(tabs_);
    slot->setWidgetResizable(true);
    slot->setFrameShape(QFrame::NoFrame);
    slot->setFocusPolicy(Qt::NoFocus);
    return slot;
}

QSize EditorSheet::LargestPage() const {
    // Each page made once on a copy of the template, only to learn its size.
    Template scratch = context_.t;
    EditorContext measuring{scratch, {}, {}};
    QSize largest;
    for (const PageEntry& entry : PageTable()) {
        std::unique_ptr<EditorPage> page(entry.make(measuring));
        page->setFont(font());
        page->ensurePolished();
        largest = largest.expandedTo(page->sizeHint());
    }
    return largest;
}

void EditorSheet::CreatePage(int position) {
    const auto i = static_cast<std::size_t>(position);
    if (pages_[i] != nullptr) {
        return;
    }
    EditorPage* page = PageTable()[i].make(context_);
    page->setObjectName(QString::fromLatin1(PageTable()[i].dialogTemplate));
    slots_[i]->setWidget(page);
    pages_[i] = page;
    page->Read();
    page->ShowTargetNames(TargetEntries(PreviewTemplate().blocks));
    // Until now the page held what the template holds: so it did at every earlier step.
    const std::any state = page->State();
    for (Snapshot& s : history_) {
        s.states[i] = state;
    }
    WatchControls(page);
    ApplyHelp(page);
    ChainFocus();
}

void EditorSheet::ChainFocus() {
    // Tab goes from the tab strip into the page, through it in its own order, then to the
    // buttons and back to the tab strip. Hidden pages' controls are passed over by Qt.
    std::vector<QWidget*> order{tabs_->tabBar()};
    for (EditorPage* page : pages_) {
        if (page == nullptr) {
            continue;
        }
        for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w);
             w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) != 0) {
                order.push_back(w);
            }
        }
    }
    order.insert(order.end(), {undo_, redo_, ok_, cancel_});
    // Collected first: setting the order changes the chain being read.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void EditorSheet::WatchControls(QWidget* page) {
    // Every page fills its controls quietly, so what these report is the user's doing (and a
    // dialog's, once it closed). The page's own handlers were connected first and have run.
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { ControlChanged(edit); });
        edit->installEventFilter(this);
    }
    for (QComboBox* list : page->findChildren<QComboBox*>()) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ControlChanged(nullptr); });
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::clicked, this, [this] { ControlChanged(nullptr); });
    }
}

bool EditorSheet::eventFilter(QObject* watched, QEvent* event) {
    // An edit would take Ctrl+Z for its own undo of the last few keys; the sheet's undo, which
    // covers everything, comes first.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsUndoKey(key) || IsRedoKey(key)) {
            event->ignore();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::string EditorSheet::StoredBytes() const {
    return StoredBytes(context_.t);
}

std::string EditorSheet::StoredBytes(Template t) const {
    for (const EditorPage* page : pages_) {
        if (page != nullptr) {
            page->StoreInto(t);
        }
    }
    return DesignBytes(t.blocks);
}

EditorSheet::Snapshot EditorSheet::Capture() const {
    Snapshot s;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] != nullptr) {
            s.states[i] = pages_[i]->State();
        }
    }
    s.barcode = context_.t.blocks.barcodeSettings;
    s.extra = context_.t.blocks.extraSettings;
    s.bytes = StoredBytes();
    s.tab = tabs_->currentIndex();
    return s;
}

void EditorSheet::ControlChanged(QObject* source) {
    if (restoring_) {
        return;
    }
    const std::string bytes = StoredBytes();
    if (bytes != history_[at_].bytes) {
        history_.resize(at_ + 1);
        // Typing on in the same edit adds to the step it began.
        if (source != nullptr && source == typingIn_ && at_ > 0) {
            history_[at_] = Capture();
        } else {
            history_.push_back(Capture());
            ++at_;
        }
        typingIn_ = source;
        UpdateUndoButtons();
    }
    Refresh();
}

bool EditorSheet::Changed() const {
    return StoredBytes() != history_[openedAt_].bytes;
}

// A cancelled sheet before this one left dialogs' settings in the template: they come first in
// this sheet's undo, as the steps they were then, as long as nothing changed the template since.
void EditorSheet::TakeKeptDialogSteps() {
    KeptDialogSteps* kept = context_.keptDialogSteps;
    if (kept == nullptr || kept->steps.empty() ||
        kept->leftBytes != DesignBytes(context_.t.blocks) ||
        kept->leftFileName != context_.t.templateFileName) {
        return;
    }
    std::vector<Snapshot> earlier;
    for (std::size_t i = 0; i < kept->steps.size(); ++i) {
        const KeptDialogSteps::Step& step = kept->steps[i];
        Snapshot s = history_[0];
        s.barcode = step.barcode;
        s.extra = step.extra;
        Template t = context_.t;
        t.blocks.barcodeSettings = step.barcode;
        t.blocks.extraSettings = step.extra;
        s.bytes = StoredBytes(t);
        s.tab = i == 0 ? kFormsPage : kept->steps[i - 1].tab;
        earlier.push_back(std::move(s));
    }
    history_[0].tab = kept->steps.back().tab;
    history_.insert(history_.begin(), earlier.begin(), earlier.end());
    at_ = openedAt_ = earlier.size();
}

// What stays in the template when the sheet is cancelled is the dialogs' settings as the undo
// history last left them: their steps up to there are kept for the next sheet.
void EditorSheet::KeepDialogSteps() {
    KeptDialogSteps* kept = context_.keptDialogSteps;
    if (kept == nullptr) {
        return;
    }
    const auto same = [](const Snapshot& a, const KeptDialogSteps::Step& b) {
        return a.barcode.bytes == b.barcode.bytes &&
               std::memcmp(&a.extra, &b.extra, sizeof a.extra) == 0;
    };
    std::vector<KeptDialogSteps::Step> values;
    for (std::size_t k = 0; k <= at_; ++k) {
        if (values.empty() || !same(history_[k], values.back())) {
            if (!values.empty()) {
                values.back().tab = history_[k].tab;
            }
            values.push_back({history_[k].barcode, history_[k].extra, history_[k].tab});
        }
    }
    values.pop_back();  // what the template holds now
    kept->steps = std::move(values);
    kept->leftBytes = DesignBytes(context_.t.blocks);
    kept->leftFileName = context_.t.templateFileName;
}

// The pages that were shown, made afresh on a copy of the template as it is now, store what the
// pages would if nobody had touched them: the template with the dialogs' settings, and with
// whatever a page corrects when it reads a damaged record.
std::string EditorSheet::UntouchedPagesBytes() const {
    Template scratch = context_.t;
    EditorContext untouched{scratch, {}, {}};
    Template stored = context_.t;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] != nullptr) {
            std::unique_ptr<EditorPage> fresh(PageTable()[i].make(untouched));
            fresh->Read();
            fresh->StoreInto(stored);
        }
    }
    return DesignBytes(stored.blocks);
}

bool EditorSheet::PagesChanged() const {
    return StoredBytes() != UntouchedPagesBytes();
}

void EditorSheet::Undo() {
    if (!CanUndo()) {
        return;
    }
    const Snapshot& undone = history_[at_];
    --at_;
    Apply(history_[at_], undone);
}

void EditorSheet::Redo() {
    if (!CanRedo()) {
        return;
    }
    ++at_;
    Apply(history_[at_], history_[at_]);
}

void EditorSheet::Apply(const Snapshot& state, const Snapshot& view) {
    restoring_ = true;
    context_.t.blocks.barcodeSettings = state.barcode;
    context_.t.blocks.extraSettings = state.extra;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] != nullptr && state.states[i].has_value()) {
            pages_[i]->Restore(state.states[i], view.states[i]);
        }
    }
    // Show where the step was made.
    tabs_->setCurrentIndex(view.tab);
    restoring_ = false;
    typingIn_ = nullptr;
    UpdateUndoButtons();
    Refresh();
}

void EditorSheet::UpdateUndoButtons() {
    undo_->setEnabled(CanUndo());
    redo_->setEnabled(CanRedo());
}

Template EditorSheet::PreviewTemplate() const {
    Template t = context_.t;
    for (const EditorPage* page : pages_) {
        if (page != nullptr) {
            page->StoreInto(t);
        }
    }
    NormalizeForms(t);
    DeriveContinuations(t);
    return t;
}

void EditorSheet::Refresh() {
    const Template preview = PreviewTemplate();
    const QStringList names = TargetEntries(preview.blocks);
    for (EditorPage* page : pages_) {
        if (page != nullptr) {
            page->ShowTargetNames(names);
        }
    }
    const int position = tabs_->currentIndex();
    const EditorPage* current = position >= 0 && position < kPageCount
                                    ? pages_[static_cast<std::size_t>(position)]
                                    : nullptr;
    if (current != nullptr && current->PreviewTarget() > 0) {
        previewTarget_ = current->PreviewTarget();
    } else if (position == kStartUpPage) {
        // The start-up page shows where the application starts.
        previewTarget_ =
            preview.blocks.startItem.startItem == 0 ? kFirstFormTarget : kFirstMenuTarget;
    }
    if (context_.previewChanged) {
        context_.previewChanged(PreviewRequest{preview, previewTarget_});
    }
}

void EditorSheet::PlaceBeside(const QRect& anchor) {
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameAllowance(this);
    const int gap = 8;
    // Never larger than the screen's free area, frame and all.
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    resize(size().boundedTo(room));
    const int outerWidth = width() + frame.left() + frame.right();
    const int outerHeight = height() + frame.top() + frame.bottom();
    // Right of the terminal when it fits there, else left of it, else where more room is; the
    // terminal stays visible as far as the screen allows.
    const int rightRoom = area.right() + 1 - (anchor.right() + 1 + gap);
    const int leftRoom = anchor.left() - gap - area.left();
    int x = 0;
    if (rightRoom >= outerWidth) {
        x = anchor.right() + 1 + gap;
    } else if (leftRoom >= outerWidth) {
        x = anchor.left() - gap - outerWidth;
    } else if (rightRoom >= leftRoom) {
        x = area.right() + 1 - outerWidth;
    } else {
        x = area.left();
    }
    int y = anchor.top();
    y = std::min(y, area.bottom() + 1 - outerHeight);
    y = std::max(y, area.top());
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - outerWidth));
    move(x, y);  // a window's place is its frame's
}

void EditorSheet::accept() {
    for (EditorPage* page : pages_) {
        if (page != nullptr) {
            page->Store();
        }
    }
    // Modified only when the bytes now differ from those last opened or saved.
    UpdateModified(context_.t);
    // The pages stored over the dialogs' settings: their steps end with this sheet.
    if (context_.keptDialogSteps != nullptr) {
        *context_.keptDialogSteps = {};
    }
    QDialog::accept();
}

void EditorSheet::reject() {
    // Only the pages' working copies are dropped, so only they are asked about.
    if (PagesChanged()) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        tr("放弃各页所做的修改吗? 在对话框中已确定的设定会保留。"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("discardQuestion"));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes) {
            return;
        }
    }
    // The dialogs' settings stay in the template. They are a change of the design like any
    // other: the template counts as modified, so they are saved or asked about before they
    // could be lost.
    if (DesignBytes(context_.t.blocks) != openedBytes_) {
        UpdateModified(context_.t);
    }
    KeepDialogSteps();
    QDialog::reject();
}

bool OpenEditorSheet(QWidget* owner, EditorContext context) {
    EditorSheet sheet(std::move(context), owner);
    if (owner != nullptr) {
        sheet.PlaceBeside(owner->frameGeometry());
    } else {
        CentreOnWorkArea(&sheet);
    }
    return sheet.exec() == QDialog::Accepted;
}

}  // namespace agk36::editor
