// The lookup page "LOOKUPDLG": the layout of the three lookup files, each in the fixed form
// (record length, starts and lengths given) or the separator form (maximum lengths given, the
// rest computed at the sheet's OK), with its index field, upload flag and not-found action. What
// it decides is in LookupPageRules.h.
#pragma once

#include <array>

#include "EditorPage.h"
#include "LookupPageRules.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QRadioButton;

namespace agk36::editor {

class RuleEdit;

namespace lookup_id {
constexpr int kFile = 700;
constexpr int kRecordLength = 609;
constexpr int kFieldCount = 701;
constexpr int kFirstStart = 601;  // 601 to 608
constexpr int kLengthHeader = 501;
constexpr int kFirstLength = 611;  // 611 to 618
constexpr int kFirstIndex = 401;   // 401 to 408
constexpr int kFixedForm = 1017;
constexpr int kSeparatorForm = 1018;
constexpr int kSeparator = 619;
constexpr int kUploadable = 101;
constexpr int kNotFound = 702;
}  // namespace lookup_id

class LookupPage : public EditorPage {
    Q_OBJECT

public:
    explicit LookupPage(EditorContext& context, QWidget* parent = nullptr);

    void Read() override;
    void StoreInto(Template& t) const override { copy_.Apply(t); }
    std::any State() const override;
    void Restore(const std::any& state, const std::any& view) override;

    const LookupWorkingCopy& WorkingCopy() const { return copy_; }

private:
    struct FieldRow {
        RuleEdit* start;
        RuleEdit* length;
        QRadioButton* index;
    };

    QGridLayout* MakeFileRows();
    QGridLayout* MakeFieldGrid();
    QBoxLayout* MakeFormColumn();
    void Wire();
    void WireFileRows();
    void WireField(int k);
    void WireFormColumn();

    std::size_t CurrentFile() const { return static_cast<std::size_t>(current_); }
    LookupRecord& Current() { return copy_.lookups[CurrentFile()]; }
    void ShowCurrent();
    void EnableRows();
    void RecheckLengths();
    void ShowForm(bool separator);
    bool SeparatorChosen() const;

    struct WorkingState {
        LookupWorkingCopy copy;
        int current;
    };

    LookupWorkingCopy copy_;
    int current_ = 0;

    QComboBox* fileList_ = nullptr;
    RuleEdit* recordLength_ = nullptr;
    QComboBox* fieldCount_ = nullptr;
    QLabel* lengthHeader_ = nullptr;
    std::array<FieldRow, kLookupFieldCount> fields_{};
    QButtonGroup* indexGroup_ = nullptr;
    QRadioButton* fixedForm_ = nullptr;
    QRadioButton* separatorForm_ = nullptr;
    RuleEdit* separator_ = nullptr;
    QCheckBox* uploadable_ = nullptr;
    QComboBox* notFound_ = nullptr;
};

}  // namespace agk36::editor
