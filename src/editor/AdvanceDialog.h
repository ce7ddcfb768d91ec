// The advanced field attributes dialog "AdvanceDlg" for one line of one form: fixed length
// with alignment and padding, initial value, prefix, suffix, partial capture of a scanned
// barcode, the prefix a barcode must start with, and the automatic line feed. It edits the
// forms page's working copy directly; Cancel puts back the whole form as it was when the dialog
// opened. What it decides is in AdvancedRules.h.
#pragma once

#include <QDialog>
#include <vector>

#include "NumberEdit.h"
#include "template/Records.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;

namespace agk36::editor {

class RuleEdit;

namespace advance_id {
constexpr int kFormNumber = 501;
constexpr int kLineNumber = 502;
constexpr int kFixedLengthOn = 101;
constexpr int kFixedLength = 601;
constexpr int kPadMode = 701;
constexpr int kInitialValueOn = 102;
constexpr int kInitialValue = 602;
constexpr int kPrefixOn = 103;
constexpr int kPrefix = 603;
constexpr int kSuffixOn = 104;
constexpr int kSuffix = 604;
constexpr int kPartialOn = 106;
constexpr int kPartialStart = 606;
constexpr int kPartialLength = 607;
constexpr int kCheckPrefixOn = 108;
constexpr int kCheckPrefix = 608;
constexpr int kLineFeedMode = 702;
}  // namespace advance_id

class AdvanceDialog : public QDialog {
    Q_OBJECT

public:
    // `form` is the forms page's working copy of form `formNumber` (1 to 10); `row` is 0 to 3.
    AdvanceDialog(FormRecord& form, int formNumber, int row, QWidget* owner = nullptr);

    void accept() override;
    void reject() override;

private:
    using PerLine = FormRecord::PerLine;

    // A check box that switches an attribute on, with the controls that take input only then.
    struct Toggle {
        QCheckBox* box;
        PerLine FormRecord::*flag;
        std::vector<QWidget*> controls;
    };

    QBoxLayout* MakeWhichLine(int formNumber, int row);
    QGroupBox* MakeFieldBox();
    QGroupBox* MakeReadingBox();
    void AddToggle(QCheckBox* box, PerLine FormRecord::*flag, std::vector<QWidget*> controls);
    void AttachNumber(RuleEdit* edit, NumberEditResult (*read)(const std::string&),
                      const QString& range, PerLine FormRecord::*field);
    void AttachList(QComboBox* list, PerLine FormRecord::*field);
    void Flip(const Toggle& toggle);
    void ShowToggle(const Toggle& toggle);

    FormRecord& form_;
    const FormRecord backup_;
    const std::size_t line_;
    std::vector<Toggle> toggles_;
};

}  // namespace agk36::editor
