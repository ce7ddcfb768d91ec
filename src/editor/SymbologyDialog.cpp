#include "SymbologyDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ControlHelp.h"
#include "Controls.h"
#include "EditorFont.h"
#include "RuleEdit.h"

namespace agk36::editor {

using namespace symbology_id;

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("SymbologyDialog", source);
}

// Radio buttons of one group, the chosen one set; a click chooses the button within its group.
// Each button's help is its group's (`helpKey`), or its own label's when the group has none.
QButtonGroup* AddRadioButtons(QWidget* owner, QLayout* layout, int firstId,
                              const std::vector<const char*>& labels, int chosen,
                              const char* helpKey = nullptr) {
    auto* group = new QButtonGroup(owner);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int position = static_cast<int>(i);
        auto* radio =
            Named(new QRadioButton(Text(labels[i]), owner), firstId + position, Text(labels[i]));
        ShowChecked(radio, position == chosen);
        radio->setProperty(
            kHelpKeyProperty,
            QByteArray(helpKey != nullptr && *helpKey != '\0' ? helpKey : labels[i]));
        group->addButton(radio, position);
        layout->addWidget(radio);
    }
    return group;
}

// A length field showing `typed`, that answers typing through `type`.
// A number that OK stores as another (`storedAs`) is marked, saying what will be stored.
RuleEdit* MakeLengthEdit(QWidget* parent, int id, int typed,
                         std::function<std::optional<std::string>(const std::string&)> type,
                         const QString& range, std::function<int(unsigned long)> storedAs) {
    auto* edit = new RuleEdit(parent);
    edit->setObjectName(QString::number(id));  // named by its label, which follows the mode
    edit->Show(QString::number(typed));
    edit->SetNumberEchoRule(std::move(type), range, std::move(storedAs));
    return edit;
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
        layout->addWidget(MakeRadioGroup(g));
    }
    for (std::size_t c = 0; c < spec.checks.size(); ++c) {
        layout->addWidget(MakeCheck(c));
    }
    if (spec.lengths) {
        layout->addWidget(MakeLengthBox());
    }
    layout->addStretch();
    AddOkCancelRow(this, layout);
    ApplyHelp(this);
    resize(DialogUnitSize(font(), spec.widthUnits, spec.heightUnits).expandedTo(sizeHint()));
}

QWidget* SymbologyDialog::MakeRadioGroup(std::size_t g) {
    const SymbologyRadioGroup& groupSpec = logic_.spec().radioGroups[g];
    auto* box = new QGroupBox(Text(groupSpec.title), this);
    auto* group = AddRadioButtons(this, new QVBoxLayout(box), groupSpec.firstId, groupSpec.labels,
                                  logic_.chosen(g), groupSpec.title);
    connect(group, &QButtonGroup::idClicked, this,
            [this, g](int position) { logic_.Choose(g, position); });
    return box;
}

QWidget* SymbologyDialog::MakeCheck(std::size_t c) {
    const SymbologyCheck& checkSpec = logic_.spec().checks[c];
    auto* check =
        Named(new QCheckBox(Text(checkSpec.label), this), checkSpec.id, Text(checkSpec.label));
    ShowChecked(check, logic_.checked(c));
    check->setProperty(kHelpKeyProperty, QByteArray(checkSpec.label));
    connect(check, &QCheckBox::clicked, this, [this, c](bool on) { logic_.SetChecked(c, on); });
    return check;
}

// The length rule: fixed lengths or a range, and the two fields whose labels follow the mode.
QWidget* SymbologyDialog::MakeLengthBox() {
    auto* box = new QGroupBox(Text(QT_TRANSLATE_NOOP("SymbologyDialog", "长度要求")), this);
    auto* grid = new QGridLayout(box);
    auto* modeRow = new QHBoxLayout;
    auto* modes = AddRadioButtons(this, modeRow, logic_.spec().lengths->fixedId,
                                  {QT_TRANSLATE_NOOP("SymbologyDialog", "固定长度"),
                                   QT_TRANSLATE_NOOP("SymbologyDialog", "最大/最小 长度")},
                                  logic_.lengthMode());
    connect(modes, &QButtonGroup::idClicked, this, [this](int mode) {
        logic_.ChooseLengthMode(mode);
        ShowLengthLabels();
    });
    grid->addLayout(modeRow, 0, 0, 1, 2);

    length1Label_ = new QLabel(box);
    length1Label_->setObjectName(QString::number(kLength1Label));
    length2Label_ = new QLabel(box);
    length2Label_->setObjectName(QString::number(kLength2Label));
    auto* length1 = MakeLengthEdit(
        box, kLength1, logic_.typedLength1(),
        [this](const std::string& t) { return logic_.TypeLength1(t); },
        Text(QT_TRANSLATE_NOOP("SymbologyDialog", "1 到 127")),
        &SymbologyDialogLogic::StoredLength1);
    auto* length2 = MakeLengthEdit(
        box, kLength2, logic_.typedLength2(),
        [this](const std::string& t) { return logic_.TypeLength2(t); },
        Text(QT_TRANSLATE_NOOP("SymbologyDialog", "1 到第一个长度")),
        [this](unsigned long typed) { return logic_.StoredLength2(typed); });
    length1->setProperty(kHelpKeyProperty, QByteArray("length1"));
    length2->setProperty(kHelpKeyProperty, QByteArray("length2"));
    length1Label_->setBuddy(length1);
    length2Label_->setBuddy(length2);
    grid->addWidget(length1Label_, 1, 0);
    grid->addWidget(length1, 1, 1);
    grid->addWidget(length2Label_, 2, 0);
    grid->addWidget(length2, 2, 1);
    ShowLengthLabels();
    return box;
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
    // The fields are named by the labels in front of them; in the fixed mode both labels read
    // alike, as the mode's radio button does, so a screen reader hears which of the two it is.
    const bool fixed = logic_.lengthMode() == 0;
    length1Label_->buddy()->setAccessibleName(
        fixed ? Text(QT_TRANSLATE_NOOP("SymbologyDialog", "第一个固定长度"))
              : AccessibleLabel(label1));
    length2Label_->buddy()->setAccessibleName(
        fixed ? Text(QT_TRANSLATE_NOOP("SymbologyDialog", "第二个固定长度"))
              : AccessibleLabel(label2));
}

void SymbologyDialog::accept() {
    logic_.Store(settings_);
    QDialog::accept();
}

void RunSymbologyDialog(const SymbologyDialogSpec& spec, BarcodeSettings& settings,
                        QWidget* owner) {
    SymbologyDialog dialog(spec, settings, owner);
    dialog.exec();
}

}  // namespace agk36::editor
