// The pages of the editor sheet in the order of their tabs. To put a real page in place of a
// placeholder, change its factory in PageTable.cpp; nothing else needs to know.
#pragma once

#include <array>

#include "EditorPage.h"

namespace agk36::editor {

using PageFactory = EditorPage* (*)(EditorContext& context);

struct PageEntry {
    const char* dialogTemplate;  // the page's objectName: "FORMDLG", "MENUDLG", ...
    const char* tabText;         // the page's caption, translated in the "agk36::editor::EditorSheet" context
    PageFactory make;
};

constexpr int kPageCount = 5;
constexpr int kFormsPage = 0;
constexpr int kMenusPage = 1;
constexpr int kLookupPage = 2;
constexpr int kBarcodePage = 3;
constexpr int kStartUpPage = 4;

const std::array<PageEntry, kPageCount>& PageTable();

}  // namespace agk36::editor
