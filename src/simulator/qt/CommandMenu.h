// The command menu the terminal picture opens on a right click or on the power key: the
// template commands, the port settings, the three transfers, About and Exit. Each entry carries
// the id of the main window's command it runs.
#pragma once

#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace agk36 {

namespace command {
constexpr int kNew = 1010;
constexpr int kOpen = 1020;
constexpr int kSave = 1030;
constexpr int kSaveAs = 1040;
constexpr int kExit = 1090;
constexpr int kEdit = 2000;
constexpr int kPortSettings = 2100;
constexpr int kDownloadProgram = 3020;
constexpr int kDownloadProgramCradle = 3021;
constexpr int kReceiveData = 3030;
constexpr int kReceiveDataCradle = 3031;
constexpr int kDownloadLookup = 3040;
constexpr int kDownloadLookupCradle = 3041;
constexpr int kAbout = 9030;
}  // namespace command

namespace simqt {

// The menu's object name, so a reader or a test finds it.
constexpr char kCommandMenuName[] = "PopMenuK36";

// Builds the menu; every command's action has its command id as data(). The shortcuts shown after a
// tab are only shown: the main window owns the keys themselves.
std::unique_ptr<QMenu> CreateCommandMenu(QWidget* parent);

// Gives every entry its text in the language now installed.
void RetranslateCommandMenu(QMenu* menu);

// The entries of the zoom and the language, which are not commands of the main window.
constexpr const char* kZoomActionNames[3] = {"zoom100", "zoom200", "zoom300"};
constexpr char kChineseActionName[] = "languageChinese";
constexpr char kEnglishActionName[] = "languageEnglish";
QAction* FindMenuEntry(QMenu* menu, const char* objectName);

}  // namespace simqt
}  // namespace agk36
