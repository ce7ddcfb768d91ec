#include "MenusPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Controls.h"
#include "RuleEdit.h"
#include "template/FieldText.h"

namespace agk36::editor {

using namespace menus_id;

MenusPage::MenusPage(EditorContext& context, QWidget* parent) : EditorPage(context, parent) {
    auto* page = new QVBoxLayout(this);

    // Which menu, and where Esc leads.
    auto* top = new QHBoxLayout;
    menuList_ = Named(MakeList(NumberedEntries(tr("菜单  "), kMenuCount), this), kMenu, {});
    top->addWidget(LabelFor(tr("菜单代号："), menuList_, this));
    top->addWidget(menuList_);
    top->addSpacing(24);
    escList_ = Named(MakeList(TargetEntries(), this), kEscTarget, {});
    top->addWidget(LabelFor(tr("按 Esc 返回："), escList_, this));
    top->addWidget(escList_);
    top->addStretch();
    page->addLayout(top);

    // The name, and the data flags beside it.
    auto* middle = new QHBoxLayout;
    auto* nameBox = new QVBoxLayout;
    showTitle_ = Named(new QCheckBox(tr("显示菜单名称："), this), kShowTitle, tr("显示菜单名称"));
    title_ = Named(new RuleEdit(this), kTitle, tr("菜单名称"));
    title_->setMinimumWidth(150);
    nameBox->addWidget(showTitle_);
    nameBox->addWidget(title_);
    nameBox->addStretch();
    middle->addLayout(nameBox);
    middle->addSpacing(24);
    auto* data = new QGroupBox(tr("数据"), this);
    auto* dataLayout = new QVBoxLayout(data);
    saveTitle_ = Named(new QCheckBox(tr("保存菜单名称"), data), kSaveTitle, tr("保存菜单名称"));
    saveItem_ = Named(new QCheckBox(tr("保存选择项目"), data), kSaveItem, tr("保存选择项目"));
    passDown_ = Named(new QCheckBox(tr("往下传递"), data), kPassDown, tr("往下传递"));
    dataLayout->addWidget(saveTitle_);
    dataLayout->addWidget(saveItem_);
    dataLayout->addWidget(passDown_);
    middle->addWidget(data);
    middle->addStretch();
    page->addLayout(middle);

    // The options, one row each.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    const QString numberHeader = tr("选项编号");
    const QString textHeader = tr("选项名称");
    const QString targetHeader = tr("下一项：");
    grid->addWidget(new QLabel(numberHeader, this), 0, 0);
    grid->addWidget(new QLabel(textHeader, this), 0, 1);
    grid->addWidget(new QLabel(targetHeader, this), 0, 2);
    for (int k = 0; k < kMenuItemCount; ++k) {
        const QString row = QStringLiteral("#%1").arg(k + 1);
        auto* text = Named(new RuleEdit(this), kFirstItemText + k, row + QLatin1Char(' ') + textHeader);
        text->setMinimumWidth(150);
        auto* target = Named(MakeList(TargetEntries(), this), kFirstItemTarget + k,
                             row + QLatin1Char(' ') + tr("下一项"));
        grid->addWidget(new QLabel(row, this), k + 1, 0, Qt::AlignCenter);
        grid->addWidget(text, k + 1, 1);
        grid->addWidget(target, k + 1, 2);
        itemTexts_[static_cast<std::size_t>(k)] = text;
        itemTargets_[static_cast<std::size_t>(k)] = target;

        text->SetTextRule(kPromptLimit, [this, k](const std::string& bytes) {
            SetFieldText(Current().itemText[static_cast<std::size_t>(k)], bytes);
        });
        connect(target, &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (!filling_ && i >= 0) {
                Current().itemTarget[static_cast<std::size_t>(k)] = static_cast<Byte>(i);
            }
        });
    }
    grid->setColumnStretch(3, 1);
    page->addLayout(grid);
    page->addStretch();

    title_->SetTextRule(kPromptLimit,
                        [this](const std::string& bytes) { SetFieldText(Current().title, bytes); });
    connect(menuList_, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseMenu(i); });
    connect(escList_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0) {
            Current().escTarget = static_cast<Byte>(i);
        }
    });
    connect(showTitle_, &QCheckBox::clicked, this, [this] {
        FlipFlag(Current().showTitle, showTitle_);
        title_->setEnabled(Current().showTitle != 0);
    });
    connect(saveTitle_, &QCheckBox::clicked, this, [this] { FlipFlag(Current().saveTitle, saveTitle_); });
    connect(saveItem_, &QCheckBox::clicked, this, [this] { FlipFlag(Current().saveItem, saveItem_); });
    connect(passDown_, &QCheckBox::clicked, this, [this] { FlipFlag(Current().passDown, passDown_); });
}

void MenusPage::Read() {
    menus_ = Tmpl().blocks.menus;
    current_ = 0;
    filling_ = true;
    menuList_->setCurrentIndex(0);
    filling_ = false;
    ShowCurrent();
}

void MenusPage::Store() { Tmpl().blocks.menus = menus_; }

void MenusPage::ChooseMenu(int index) {
    if (filling_ || index < 0 || index == current_) {
        return;
    }
    current_ = index;
    ShowCurrent();
}

void MenusPage::ShowCurrent() {
    MenuRecord& m = Current();
    filling_ = true;
    SelectCode(escList_, m.escTarget);
    showTitle_->setChecked(m.showTitle != 0);
    saveTitle_->setChecked(m.saveTitle != 0);
    saveItem_->setChecked(m.saveItem != 0);
    passDown_->setChecked(m.passDown != 0);
    for (int k = 0; k < kMenuItemCount; ++k) {
        SelectCode(itemTargets_[static_cast<std::size_t>(k)], m.itemTarget[static_cast<std::size_t>(k)]);
    }
    filling_ = false;
    // The edits fill through their rule, so a longer text a file brought in is cut at once.
    title_->FillBytes(FieldText(m.title));
    title_->setEnabled(m.showTitle != 0);
    for (int k = 0; k < kMenuItemCount; ++k) {
        itemTexts_[static_cast<std::size_t>(k)]->FillBytes(FieldText(m.itemText[static_cast<std::size_t>(k)]));
    }
}

void MenusPage::FlipFlag(Byte& flag, QCheckBox* box) {
    flag = flag == 0 ? 1 : 0;
    box->setChecked(flag != 0);
}

}  // namespace agk36::editor
