#include "EditorSheet.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Controls.h"
#include "EditorFont.h"

namespace agk36::editor {

EditorSheet::EditorSheet(EditorContext context, QWidget* owner)
    : QDialog(owner), context_(std::move(context)) {
    setObjectName(QStringLiteral("EditorSheet"));
    setWindowTitle(tr("应用程序模板"));
    setFont(EditorFont());

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("EditorTabs"));
    const auto& table = PageTable();
    for (int i = 0; i < kPageCount; ++i) {
        auto* slot = new QWidget(tabs_);
        auto* layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
        slots_[static_cast<std::size_t>(i)] = slot;
        tabs_->addTab(slot,
                      QCoreApplication::translate("agk36::editor::EditorSheet",
                                                  table[static_cast<std::size_t>(i)].tabText));
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    const OkCancelButtons buttons = AddOkCancelRow(this, layout);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;

    // The forms page is shown first, so it exists from the start; the others when first shown.
    CreatePage(kFormsPage);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < kPageCount) {
            CreatePage(i);
        }
    });
}

void EditorSheet::CreatePage(int position) {
    const auto i = static_cast<std::size_t>(position);
    if (pages_[i] != nullptr) {
        return;
    }
    EditorPage* page = PageTable()[i].make(context_);
    page->setObjectName(QString::fromLatin1(PageTable()[i].dialogTemplate));
    slots_[i]->layout()->addWidget(page);
    pages_[i] = page;
    page->Read();
    // A page comes after the buttons were made: Tab still goes through its controls before OK
    // and Cancel.
    QWidget* last = nullptr;
    for (QWidget* w = page->nextInFocusChain(); page->isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0) {
            last = w;
        }
    }
    if (last != nullptr) {
        QWidget::setTabOrder(last, ok_);
        QWidget::setTabOrder(ok_, cancel_);
    }
    // Pages come one by one: the sheet grows to hold the largest one shown so far.
    if (layout() != nullptr) {
        layout()->activate();
        QSize wanted = sizeHint();
        if (isVisible()) {
            // The tab widget learns the new page's size only later; what the page needs plus the
            // sheet around its slot is known now.
            wanted = wanted.expandedTo(page->sizeHint() + size() - slots_[i]->size());
        }
        resize(size().expandedTo(wanted));
    }
}

void EditorSheet::accept() {
    for (EditorPage* page : pages_) {
        if (page != nullptr) {
            page->Store();
        }
    }
    QDialog::accept();
}

bool OpenEditorSheet(QWidget* owner, EditorContext context) {
    EditorSheet sheet(std::move(context), owner);
    return sheet.exec() == QDialog::Accepted;
}

}  // namespace agk36::editor
