// The desktop program's commands in one table: the command menu that the terminal picture opens
// (its entries, separators and submenus, in order), the text of each entry, the key shown after
// it, which is the key the main window binds, and when each can be used. The picture only shows
// the menu it is given and passes on the id of the entry chosen.
#pragma once

#include <QKeyCombination>
#include <QMenu>
#include <memory>
#include <optional>
#include <span>

#include "CommandIds.h"

namespace agk36::shell {

// When an entry and its key can be used.
enum class EnabledRule {
    // Not while a transfer runs: it holds the port, and the template must not change under it.
    kNoTransferRunning,
};

bool IsEnabled(EnabledRule rule, bool transferRunning);

struct Submenu {
    const char* title;  // a source text of the context "CommandMenu"
    const char* objectName;
};

enum class EntryKind {
    kCommand,    // sends `id` to the main window
    kChoice,     // one of a group that shows a tick (zoom, language); the view finds it by name
    kSeparator,  // in the menu itself, never in a submenu
    // A submenu of its own that lists the recent template files when the menu opens; choosing
    // one sends the file to the main window (CommandMenu::recentFileChosen).
    kRecentFiles,
};

struct MenuEntry {
    EntryKind kind = EntryKind::kCommand;
    int id = 0;
    // A command's text is a source text of the context "CommandMenu". A choice's is shown as it
    // is: a zoom, or a language named in itself so a person finds their own whatever is shown.
    const char* text = nullptr;
    // Shown after a tab and bound on the main window.
    std::optional<QKeyCombination> keys = std::nullopt;
    const Submenu* submenu = nullptr;  // the submenu holding the entry; none for the menu itself
    const char* objectName = nullptr;  // choices; commands are named "command<id>"
    EnabledRule enabled = EnabledRule::kNoTransferRunning;
};

// Every entry, in the menu's order.
std::span<const MenuEntry> CommandMenuEntries();

// The menu's object name, so a reader or a test finds it.
constexpr char kCommandMenuName[] = "PopMenuK36";
// The choices of the zoom and the language, which are not commands of the main window.
constexpr const char* kZoomActionNames[3] = {"zoom100", "zoom200", "zoom300"};
constexpr char kChineseActionName[] = "languageChinese";
constexpr char kEnglishActionName[] = "languageEnglish";

// The command menu built from the table. Each command's action has its id as data(); its text is
// the translated text, and after a tab its key. It gives itself its texts again when the
// language changes.
class CommandMenu : public QMenu {
    Q_OBJECT

public:
    explicit CommandMenu(QWidget* parent = nullptr);

    // Enables each entry by its rule, a submenu when one of its entries is enabled.
    void ApplyRules(bool transferRunning);
    // Lists the recent files (RecentFiles.h) in their submenu, as the menu does when it opens.
    void FillRecentFiles();

signals:
    // A file of the recent files' submenu was chosen.
    void recentFileChosen(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QMenu* recent_ = nullptr;
    bool transferRunning_ = false;
};

// The recent files' submenu's object name.
constexpr char kRecentFilesMenuName[] = "recentFilesMenu";

std::unique_ptr<CommandMenu> CreateCommandMenu(QWidget* parent);

QAction* FindMenuEntry(QMenu* menu, const char* objectName);

}  // namespace agk36::shell
