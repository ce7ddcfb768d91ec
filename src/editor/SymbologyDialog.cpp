#include "SymbologyDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "EditorFont.h"
#include "SettingsWidgets.h"

namespace agk36::editor {

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("SymbologyDialog", source);
}

// Radio buttons of one group; a click chooses the button within its group.
QButtonGroup* AddRadioButtons(QWidget* owner, QLayout* layout, int firstId,
                              const std::vector<const char*>& labels, int chosen) {
    auto* group = new QButtonGroup(owner);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int position = static_cast<int>(i);
        auto* radio = new QRadioButton(Text(labels[i]), owner);
        NameControl(radio, firstId + position, Text(labels[i]));
        radio->setChecked(position == chosen);
        group->addButton(radio, position);
        layout->addWidget(radio);
    }
    return group;
}

}  // namespace

SymbologyDialog::SymbologyDialog(const SymbologyDialogSpec& spec, BarcodeSettings& settings,
                                 QWidget* owner)
    : QDialog(owner), settings_(settings), logic_(spec, settings) {
    setObjectName(QString::fromLatin1(spec.name));
    setWindowTitle(Text(spec.caption));
    setFont(EditorFont());

    auto* layout = new QVBoxLayout(this);

    for (std::size_t g = 0; g < spec.radioGroups.size(); ++g) {
        const SymbologyRadioGroup& groupSpec = spec.radioGroups[g];
        auto* box = new QGroupBox(Text(groupSpec.title), this);
        auto* boxLayout = new QVBoxLayout(box);
        auto* group =
            AddRadioButtons(this, boxLayout, groupSpec.firstId, groupSpec.labels, logic_.chosen(g));
        connect(group, &QButtonGroup::idClicked, this,
                [this, g](int position) { logic_.Choose(g, position); });
        layout->addWidget(box);
    }

    for (std::size_t c = 0; c < spec.checks.size(); ++c) {
        const SymbologyCheck& checkSpec = spec.checks[c];
        auto* check = new QCheckBox(Text(checkSpec.label), this);
        NameControl(check, checkSpec.id, Text(checkSpec.label));
        check->setChecked(logic_.checked(c));
        connect(check, &QCheckBox::toggled, this, [this, c](bool on) { logic_.SetChecked(c, on); });
        layout->addWidget(check);
    }

    if (spec.lengths) {
        auto* box = new QGroupBox(Text(QT_TRANSLATE_NOOP("SymbologyDialog", "长度要求")), this);
        auto* boxLayout = new QGridLayout(box);
        auto* modeLayout = new QHBoxLayout;
        auto* modes = AddRadioButtons(this, modeLayout, spec.lengths->fixedId,
                                      {QT_TRANSLATE_NOOP("SymbologyDialog", "固定长度"),
                                       QT_TRANSLATE_NOOP("SymbologyDialog", "最大/最小 长度")},
                                      logic_.lengthMode());
        connect(modes, &QButtonGroup::idClicked, this, [this](int mode) {
            logic_.ChooseLengthMode(mode);
            ShowLengthLabels();
        });
        boxLayout->addLayout(modeLayout, 0, 0, 1, 2);

        length1Label_ = new QLabel(box);
        length1Label_->setObjectName(QStringLiteral("501"));
        length2Label_ = new QLabel(box);
        length2Label_->setObjectName(QStringLiteral("502"));
        auto* length1 = new QLineEdit(QString::number(logic_.typedLength1()), box);
        auto* length2 = new QLineEdit(QString::number(logic_.typedLength2()), box);
        length1Label_->setBuddy(length1);
        length2Label_->setBuddy(length2);
        length1->setObjectName(QStringLiteral("601"));
        length2->setObjectName(QStringLiteral("602"));
        boxLayout->addWidget(length1Label_, 1, 0);
        boxLayout->addWidget(length1, 1, 1);
        boxLayout->addWidget(length2Label_, 2, 0);
        boxLayout->addWidget(length2, 2, 1);
        ShowLengthLabels();
        connect(length1, &QLineEdit::textEdited, this, [this, length1](const QString& text) {
            if (auto shown = logic_.TypeLength1(text.toStdString())) {
                length1->setText(QString::fromStdString(*shown));
            }
        });
        connect(length2, &QLineEdit::textEdited, this, [this, length2](const QString& text) {
            if (auto shown = logic_.TypeLength2(text.toStdString())) {
                length2->setText(QString::fromStdString(*shown));
            }
        });
        layout->addWidget(box);
    }

    AddOkCancelRow(this, layout);

    resize(DialogUnitSize(font(), spec.widthUnits, spec.heightUnits).expandedTo(sizeHint()));
}

void SymbologyDialog::showEvent(QShowEvent* event) {
    // Placed once its size is final: in the middle of the work area, or, for the one dialog
    // that is not centred, at its own place near the top left of its owner.
    if (!placed_) {
        placed_ = true;
        if (logic_.spec().centred) {
            CentreOnWorkArea(this);
        } else if (parentWidget() != nullptr) {
            const QSize offset = DialogUnitSize(font(), 10, 10);
            move(parentWidget()->mapToGlobal(QPoint(offset.width(), offset.height())));
        }
    }
    QDialog::showEvent(event);
}

void SymbologyDialog::ShowLengthLabels() {
    const QString label1 = Text(logic_.length1Label());
    const QString label2 = Text(logic_.length2Label());
    length1Label_->setText(label1);
    length2Label_->setText(label2);
    // The fields are named by the labels in front of them.
    length1Label_->buddy()->setAccessibleName(AccessibleLabel(label1));
    length2Label_->buddy()->setAccessibleName(AccessibleLabel(label2));
}

void SymbologyDialog::accept() {
    logic_.Store(settings_);
    QDialog::accept();
}

bool RunSymbologyDialog(const char* name, BarcodeSettings& settings, QWidget* owner) {
    const SymbologyDialogSpec* spec = FindSymbologyDialog(name);
    if (spec == nullptr) {
        return false;
    }
    SymbologyDialog dialog(*spec, settings, owner);
    dialog.exec();
    return true;
}

}  // namespace agk36::editor
