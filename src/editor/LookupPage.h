// The lookup page "LOOKUPDLG": the layout of the three lookup files, each in the fixed form
// (record length, starts and lengths given) or the separator form (maximum lengths given, the
// rest computed at the sheet's OK), with its index field, upload flag and not-found action.
#pragma once

#include <array>

#include "EditorPage.h"
#include "LookupPageRules.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace agk36::editor {

class RuleEdit;

namespace lookup_id {
constexpr int kFile = 700;
constexpr int kRecordLength = 609;
constexpr int kFieldCount = 701;
constexpr int kFirstStart = 601;   // 601 to 608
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
    void Store() override;

    const LookupWorkingCopy& WorkingCopy() const { return copy_; }

private:
    LookupRecord& Current() { return copy_.lookups[static_cast<std::size_t>(current_)]; }
    void ShowCurrent();
    void EnableRows();
    void RecheckLengths();
    void ShowForm(bool separator);
    bool SeparatorChosen() const;

    LookupWorkingCopy copy_;
    int current_ = 0;
    bool filling_ = false;

    QComboBox* fileList_;
    RuleEdit* recordLength_;
    QComboBox* fieldCount_;
    QLabel* lengthHeader_;
    std::array<RuleEdit*, kLookupFieldCount> starts_{};
    std::array<RuleEdit*, kLookupFieldCount> lengths_{};
    std::array<QRadioButton*, kLookupFieldCount> indexButtons_{};
    QButtonGroup* indexGroup_;
    QRadioButton* fixedForm_;
    QRadioButton* separatorForm_;
    RuleEdit* separator_;
    QCheckBox* uploadable_;
    QComboBox* notFound_;
};

}  // namespace agk36::editor
