// A page that is not there yet: one line saying so; it reads and stores nothing.
#pragma once

#include "EditorPage.h"

namespace agk36::editor {

class PlaceholderPage : public EditorPage {
    Q_OBJECT

public:
    explicit PlaceholderPage(EditorContext& context, QWidget* parent = nullptr);

    void Read() override {}
    void Store() override {}
};

}  // namespace agk36::editor
