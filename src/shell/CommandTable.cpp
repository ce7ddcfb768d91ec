/*
 * Holds the command table and builds the menu from it. The constructor walks the rows in order and
 * stores each row's index on the action made from it; ApplyRules and Retranslate later use that
 * index to find the row again, so neither depends on an action's text. The recent files' entries
 * have no row: FillRecentFiles rebuilds them from the stored list and the last transfer state
 * given to ApplyRules.
 */
#include "CommandTable.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QVariant>
#include <iterator>

#include "RecentFiles.h"

namespace agk36::shell {

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP here, or the lookups find no
// translation.
constexpr char kContext[] = "CommandMenu";

// Rows are grouped by the address of their Submenu, so rows that belong together must point at the
// same object.
constexpr Submenu kDownloadProgramMenu{QT_TRANSLATE_NOOP("CommandMenu", "下载程序"),
                                       "downloadProgramMenu"};
constexpr Submenu kDownloadLookupMenu{QT_TRANSLATE_NOOP("CommandMenu", "下载索引文件"),
                                      "downloadLookupMenu"};
constexpr Submenu kReceiveDataMenu{QT_TRANSLATE_NOOP("CommandMenu", "接收数据"), "receiveDataMenu"};
constexpr Submenu kZoomMenu{QT_TRANSLATE_NOOP("CommandMenu", "显示比例"), "zoomMenu"};
constexpr Submenu kLanguageMenu{QT_TRANSLATE_NOOP("CommandMenu", "界面语言"), "languageMenu"};

// The two ways of every transfer.
constexpr char kDirect[] = QT_TRANSLATE_NOOP("CommandMenu", "通过 RS-232 或 IrDA...");
constexpr char kCradle[] = QT_TRANSLATE_NOOP("CommandMenu", "通过红外线传输座...");

constexpr MenuEntry kSeparator{.kind = EntryKind::kSeparator};

// The order here is the order on screen. Rows of one submenu must stand next to each other: a row
// with another submenu, or none, closes it, and a later row naming it again would open a second
// submenu with the same title.
constexpr MenuEntry kEntries[] = {
    {.id = command::kNew,
     .text = QT_TRANSLATE_NOOP("CommandMenu", "新建"),
     .keys = Qt::CTRL | Qt::Key_N},
    {.id = command::kOpen,
     .text = QT_TRANSLATE_NOOP("CommandMenu", "打开..."),
     .keys = Qt::CTRL | Qt::Key_O},
    {.id = command::kSave,
     .text = QT_TRANSLATE_NOOP("CommandMenu", "保存"),
     .keys = Qt::CTRL | Qt::Key_S},
    {.id = command::kSaveAs, .text = QT_TRANSLATE_NOOP("CommandMenu", "另存为...")},
    {.kind = EntryKind::kRecentFiles, .text = QT_TRANSLATE_NOOP("CommandMenu", "最近打开的文件")},
    kSeparator,
    {.id = command::kEdit,
     .text = QT_TRANSLATE_NOOP("CommandMenu", "编辑"),
     .keys = Qt::CTRL | Qt::Key_E},
    {.id = command::kPortSettings, .text = QT_TRANSLATE_NOOP("CommandMenu", "传输端口设定...")},
    kSeparator,
    {.id = command::kDownloadProgram, .text = kDirect, .submenu = &kDownloadProgramMenu},
    {.id = command::kDownloadProgramCradle, .text = kCradle, .submenu = &kDownloadProgramMenu},
    {.id = command::kDownloadLookup, .text = kDirect, .submenu = &kDownloadLookupMenu},
    {.id = command::kDownloadLookupCradle, .text = kCradle, .submenu = &kDownloadLookupMenu},
    {.id = command::kReceiveData, .text = kDirect, .submenu = &kReceiveDataMenu},
    {.id = command::kReceiveDataCradle, .text = kCradle, .submenu = &kReceiveDataMenu},
    // The same transfer on many terminals at once.
    {.id = command::kSeveralTerminals, .text = QT_TRANSLATE_NOOP("CommandMenu", "多台终端机...")},
    // The user's own data: spreadsheet data into a lookup file, received records as a table.
    {.id = command::kImportLookupData, .text = QT_TRANSLATE_NOOP("CommandMenu", "导入索引数据...")},
    {.id = command::kViewReceivedData,
     .text = QT_TRANSLATE_NOOP("CommandMenu", "查看已接收的数据...")},
    kSeparator,
    // How the program looks: the zoom and the language of its own texts.
    {.kind = EntryKind::kChoice,
     .text = "100 %",
     .submenu = &kZoomMenu,
     .objectName = kZoomActionNames[0]},
    {.kind = EntryKind::kChoice,
     .text = "200 %",
     .submenu = &kZoomMenu,
     .objectName = kZoomActionNames[1]},
    {.kind = EntryKind::kChoice,
     .text = "300 %",
     .submenu = &kZoomMenu,
     .objectName = kZoomActionNames[2]},
    {.kind = EntryKind::kChoice,
     .text = "中文",
     .submenu = &kLanguageMenu,
     .objectName = kChineseActionName},
    {.kind = EntryKind::kChoice,
     .text = "English",
     .submenu = &kLanguageMenu,
     .objectName = kEnglishActionName},
    kSeparator,
    {.id = command::kHelp,
     .text = QT_TRANSLATE_NOOP("CommandMenu", "帮助..."),
     .keys = QKeyCombination(Qt::Key_F1)},
    {.id = command::kAbout, .text = QT_TRANSLATE_NOOP("CommandMenu", "关于...")},
    // Exit's key: window managers usually close the window themselves, which takes the same
    // path; without one the program still honours it.
    {.id = command::kExit,
     .text = QT_TRANSLATE_NOOP("CommandMenu", "退出"),
     .keys = Qt::ALT | Qt::Key_F4},
};

// Which row of the table an action or a submenu was built from.
constexpr char kRowProperty[] = "agk36MenuRow";

// Null for an object without the property, such as a recent file's action. isValid() tells that
// apart from row 0, which is a real row.
const MenuEntry* RowOf(const QObject* object) {
    const QVariant row = object->property(kRowProperty);
    return row.isValid() ? &kEntries[row.toInt()] : nullptr;
}

// For the first row the untranslated result is "新建", a tab and "Ctrl+N". QMenu draws what follows
// the tab in the key column.
QString CommandText(const MenuEntry& entry) {
    QString text = QCoreApplication::translate(kContext, entry.text);
    if (entry.keys) {
        // Shown right-aligned as the entry's key. It is not a shortcut of the menu's own, which
        // would fire even while the menu is closed: the main window binds the same key.
        text += QLatin1Char('\t') + QKeySequence(*entry.keys).toString(QKeySequence::PortableText);
    }
    return text;
}

}  // namespace

bool IsEnabled(EnabledRule rule, bool transferRunning) {
    switch (rule) {
        case EnabledRule::kNoTransferRunning:
            return !transferRunning;
    }
    // A rule value without a case above counts as not usable.
    return false;
}

std::span<const MenuEntry> CommandMenuEntries() {
    return kEntries;
}

// `into` is the menu that receives the current row, `current` the submenu it stands for (null for
// the menu itself), and `choices` the tick group of that submenu. All three change together when a
// row's submenu differs from the one before.
CommandMenu::CommandMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QString::fromLatin1(kCommandMenuName));
    QMenu* into = this;
    const Submenu* current = nullptr;
    QActionGroup* choices = nullptr;
    for (int row = 0; row < static_cast<int>(std::size(kEntries)); ++row) {
        const MenuEntry& entry = kEntries[row];
        if (entry.submenu != current) {
            current = entry.submenu;
            // Gives the next submenu its own group. Sharing one would let picking a language clear
            // the zoom's tick, as a QActionGroup allows one ticked action by default.
            choices = nullptr;
            into = this;
            if (current != nullptr) {
                into = addMenu(QCoreApplication::translate(kContext, current->title));
                into->setObjectName(QString::fromLatin1(current->objectName));
                // The submenu's entry carries the row of its first command, through which
                // Retranslate reaches the title.
                into->menuAction()->setProperty(kRowProperty, row);
            }
        }
        QAction* action = nullptr;
        switch (entry.kind) {
            case EntryKind::kSeparator:
                action = into->addSeparator();
                break;
            case EntryKind::kCommand:
                action = into->addAction(CommandText(entry));
                action->setObjectName(QStringLiteral("command%1").arg(entry.id));
                action->setData(entry.id);
                break;
            case EntryKind::kRecentFiles:
                recent_ = into->addMenu(QCoreApplication::translate(kContext, entry.text));
                recent_->setObjectName(QString::fromLatin1(kRecentFilesMenuName));
                recent_->setToolTipsVisible(true);
                action = recent_->menuAction();
                break;
            case EntryKind::kChoice:
                action = into->addAction(QString::fromUtf8(entry.text));
                action->setObjectName(QString::fromLatin1(entry.objectName));
                action->setCheckable(true);
                if (choices == nullptr) {
                    choices = new QActionGroup(into);
                }
                choices->addAction(action);
                break;
        }
        action->setProperty(kRowProperty, row);
    }
    FillRecentFiles();
    // Connected to this menu and not to the submenu, so the list is renewed each time the command
    // menu opens.
    connect(this, &QMenu::aboutToShow, this, &CommandMenu::FillRecentFiles);
}

// Rebuilds the list from nothing, so its actions are new after every call and pointers to the
// earlier ones must not be kept.
void CommandMenu::FillRecentFiles() {
    if (recent_ == nullptr) {
        return;
    }
    recent_->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo info(files[i]);
        // The number is the entry's key; the folder tells two files of one name apart.
        QString name = info.fileName();
        // A single & in a menu text marks the next letter as its key; doubled, it shows as one &.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QString folder = QDir::toNativeSeparators(info.absolutePath());
        folder.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is filled in first, then name and folder in one pass, so a "%3" within a
        // file's name is not taken for a place to fill. The first file "a.ATC" gives "&1  a.ATC",
        // a tab and its folder.
        QAction* action =
            recent_->addAction(QStringLiteral("&%1  %2\t%3").arg(i + 1).arg(name, folder));
        action->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(files[i]));
        action->setEnabled(!transferRunning_);
        // The path is captured by value because `files` ends with this call.
        connect(action, &QAction::triggered, this,
                [this, file = files[i]] { emit recentFileChosen(file); });
    }
    if (files.isEmpty()) {
        recent_->addAction(QCoreApplication::translate("CommandMenu", "(无)"))->setEnabled(false);
    }
    recent_->menuAction()->setEnabled(!transferRunning_);
}

// Commands and choices come first, since each submenu's state is worked out from its entries. The
// transfer state is stored for the later refills of the recent files, which happen without this
// method.
void CommandMenu::ApplyRules(bool transferRunning) {
    transferRunning_ = transferRunning;
    for (QAction* action : findChildren<QAction*>()) {
        if (action->menu() != nullptr) {
            continue;  // a submenu's own entry: below, by its entries
        }
        if (const MenuEntry* entry = RowOf(action)) {
            action->setEnabled(IsEnabled(entry->enabled, transferRunning));
        }
    }
    // With the present single rule, a running transfer disables every row, so `any` stays false
    // and the submenus close too.
    for (QMenu* sub : findChildren<QMenu*>()) {
        // Its entries have no rows; FillRecentFiles sets them and the submenu's own entry below.
        if (sub == recent_) {
            continue;
        }
        bool any = false;
        for (QAction* action : sub->actions()) {
            any = any || action->isEnabled();
        }
        sub->menuAction()->setEnabled(any);
    }
    FillRecentFiles();
}

void CommandMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QMenu::changeEvent(event);
}

void CommandMenu::Retranslate() {
    // Done before the actions are collected: clearing the list deletes its actions, which would
    // leave dead pointers in the result of findChildren. It also renews the text shown for an
    // empty list.
    FillRecentFiles();
    for (QAction* action : findChildren<QAction*>()) {
        const MenuEntry* entry = RowOf(action);
        if (entry == nullptr) {
            continue;
        }
        // Must be tested before the submenu case: this row's action has a menu as well, but its
        // `submenu` is null and has no title to read. Choices and separators match no case and
        // keep their texts.
        if (entry->kind == EntryKind::kRecentFiles) {
            action->setText(QCoreApplication::translate(kContext, entry->text));
        } else if (action->menu() != nullptr) {
            action->setText(QCoreApplication::translate(kContext, entry->submenu->title));
        } else if (entry->kind == EntryKind::kCommand) {
            action->setText(CommandText(*entry));
        }
    }
}

// With a parent, the returned pointer must give up or delete the menu before the parent is
// destroyed, since Qt deletes a widget's children with it.
std::unique_ptr<CommandMenu> CreateCommandMenu(QWidget* parent) {
    return std::make_unique<CommandMenu>(parent);
}

// The search goes down into the submenus, so choices such as "zoom200" are found from the top
// menu. Null when no action has the name.
QAction* FindMenuEntry(QMenu* menu, const char* objectName) {
    return menu->findChild<QAction*>(QString::fromLatin1(objectName));
}

}  // namespace agk36::shell
