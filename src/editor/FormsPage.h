// The forms page "FORMDLG": ten forms of which the page shows lines 1 to 4, each line with its
// data type, prompt, input source, minimum and maximum length, lookup field and the advanced
// attributes behind "高级...". It edits a working copy of the form table; at the sheet's OK it
// writes it back, marks the template modified, normalises the forms, derives the continuation
// lengths and sends the simulator back to its main menu (FormsPageRules.h).
#pragma once

#include <array>

#include "EditorPage.h"

class QComboBox;
class QGridLayout;
class QPushButton;

namespace agk36::editor {

class RuleEdit;

namespace forms_id {
constexpr int kForm = 700;
constexpr int kEscTarget = 751;
constexpr int kNextTarget = 752;
constexpr int kDateStamp = 753;
constexpr int kTimeStamp = 754;
constexpr int kLookupFile = 755;
constexpr int kDataAction = 756;
constexpr int kFirstDataType = 701;     // 701 to 704
constexpr int kFirstPrompt = 601;       // 601 to 604
constexpr int kFirstInputSource = 711;  // 711 to 714
constexpr int kFirstMinLength = 611;    // 611 to 614
constexpr int kFirstMaxLength = 621;    // 621 to 624
constexpr int kFirstLookupField = 721;  // 721 to 724
constexpr int kFirstAdvanced = 201;     // 201 to 204
}  // namespace forms_id

constexpr int kShownLines = 4;
constexpr int kFormListCount = 6;  // the form's own lists, 751 to 756

class FormsPage : public EditorPage {
    Q_OBJECT

public:
    explicit FormsPage(EditorContext& context, QWidget* parent = nullptr);

    void Read() override;
    void Store() override;
    void StoreInto(Template& t) const override { t.blocks.forms = forms_; }
    std::any State() const override;
    void Restore(const std::any& state, const std::any& view) override;
    int PreviewTarget() const override { return current_ + 1; }
    void ShowTargetNames(const QStringList& entries) override;

    const std::array<FormRecord, kFormCount>& WorkingCopy() const { return forms_; }

private:
    struct Line {
        QComboBox* dataType;
        RuleEdit* prompt;
        QComboBox* inputSource;
        RuleEdit* minLength;
        RuleEdit* maxLength;
        QComboBox* lookupField;
        QPushButton* advanced;
    };

    QGridLayout* MakeFormLists();
    QGridLayout* MakeLineGrid();
    Line MakeLine(int r);
    void Wire();
    void WireLine(int r);

    FormRecord& Current() { return forms_[static_cast<std::size_t>(current_)]; }
    void ShowCurrent();
    void FillLine(int r);
    void EnableLine(int r);
    void OpenAdvanced(int r);

    struct WorkingState {
        std::array<FormRecord, kFormCount> forms;
        int current;
    };

    std::array<FormRecord, kFormCount> forms_{};
    int current_ = 0;

    QComboBox* formList_ = nullptr;
    std::array<QComboBox*, kFormListCount> formLists_{};
    std::array<Line, kShownLines> lines_{};
};

}  // namespace agk36::editor
