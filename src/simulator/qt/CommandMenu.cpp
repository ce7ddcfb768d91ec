#include "CommandMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace agk36::simqt {

namespace {

// The untranslated text of an entry, kept on the action so that a change of language can give
// every entry its text again.
constexpr char kSourceText[] = "agk36SourceText";

QString Translated(const char* text) {
    return QCoreApplication::translate("CommandMenu", text);
}

QAction* AddEntry(QMenu* menu, const char* text, const QString& objectName) {
    // The text after the tab is shown right-aligned as the entry's key; it is not a shortcut of
    // the menu's own, which would fire even while the menu is closed.
    QAction* action = menu->addAction(Translated(text));
    action->setProperty(kSourceText, QByteArray(text));
    action->setObjectName(objectName);
    return action;
}

void AddCommand(QMenu* menu, const char* text, int id) {
    AddEntry(menu, text, QStringLiteral("command%1").arg(id))->setData(id);
}

QMenu* AddSubmenu(QMenu* menu, const char* title, const char* objectName) {
    QMenu* sub = menu->addMenu(Translated(title));
    sub->setObjectName(QString::fromLatin1(objectName));
    sub->menuAction()->setProperty(kSourceText, QByteArray(title));
    return sub;
}

void AddTransferMenu(QMenu* menu, const char* title, const char* name, int directId, int cradleId) {
    QMenu* sub = AddSubmenu(menu, title, name);
    AddCommand(sub, QT_TRANSLATE_NOOP("CommandMenu", "通过 RS-232 或 IrDA..."), directId);
    AddCommand(sub, QT_TRANSLATE_NOOP("CommandMenu", "通过红外线传输座..."), cradleId);
}

void AddChoice(QMenu* menu, QActionGroup* group, const char* text, const char* objectName) {
    QAction* action = AddEntry(menu, text, QString::fromLatin1(objectName));
    action->setCheckable(true);
    group->addAction(action);
}

}  // namespace

std::unique_ptr<QMenu> CreateCommandMenu(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    menu->setObjectName(QString::fromLatin1(kCommandMenuName));
    QMenu* m = menu.get();
    AddCommand(m, QT_TRANSLATE_NOOP("CommandMenu", "新建\tCtrl+N"), command::kNew);
    AddCommand(m, QT_TRANSLATE_NOOP("CommandMenu", "打开...\tCtrl+O"), command::kOpen);
    AddCommand(m, QT_TRANSLATE_NOOP("CommandMenu", "保存\tCtrl+S"), command::kSave);
    AddCommand(m, QT_TRANSLATE_NOOP("CommandMenu", "另存为..."), command::kSaveAs);
    m->addSeparator();
    AddCommand(m, QT_TRANSLATE_NOOP("CommandMenu", "编辑\tCtrl+E"), command::kEdit);
    AddCommand(m, QT_TRANSLATE_NOOP("CommandMenu", "传输端口设定..."), command::kPortSettings);
    m->addSeparator();
    AddTransferMenu(m, QT_TRANSLATE_NOOP("CommandMenu", "下载程序"), "downloadProgramMenu",
                    command::kDownloadProgram, command::kDownloadProgramCradle);
    AddTransferMenu(m, QT_TRANSLATE_NOOP("CommandMenu", "下载索引文件"), "downloadLookupMenu",
                    command::kDownloadLookup, command::kDownloadLookupCradle);
    AddTransferMenu(m, QT_TRANSLATE_NOOP("CommandMenu", "接收数据"), "receiveDataMenu",
                    command::kReceiveData, command::kReceiveDataCradle);
    m->addSeparator();

    // How the program looks: the zoom and the language of its own texts. These are not
    // commands of the main window; the desktop program finds them by their names.
    QMenu* zoom = AddSubmenu(m, QT_TRANSLATE_NOOP("CommandMenu", "显示比例"), "zoomMenu");
    auto* zoomGroup = new QActionGroup(zoom);
    AddChoice(zoom, zoomGroup, "100 %", kZoomActionNames[0]);
    AddChoice(zoom, zoomGroup, "200 %", kZoomActionNames[1]);
    AddChoice(zoom, zoomGroup, "300 %", kZoomActionNames[2]);
    QMenu* language = AddSubmenu(m, QT_TRANSLATE_NOOP("CommandMenu", "界面语言"), "languageMenu");
    auto* languageGroup = new QActionGroup(language);
    // Each language is named in itself, so a person finds their own whatever is shown now.
    AddChoice(language, languageGroup, "中文", kChineseActionName);
    AddChoice(language, languageGroup, "English", kEnglishActionName);
    m->addSeparator();

    AddCommand(m, QT_TRANSLATE_NOOP("CommandMenu", "关于..."), command::kAbout);
    AddCommand(m, QT_TRANSLATE_NOOP("CommandMenu", "退出\tAlt+F4"), command::kExit);
    return menu;
}

void RetranslateCommandMenu(QMenu* menu) {
    const QString chinese = QString::fromLatin1(kChineseActionName);
    for (QAction* action : menu->findChildren<QAction*>()) {
        const QByteArray source = action->property(kSourceText).toByteArray();
        if (!source.isEmpty() && action->objectName() != chinese &&
            action->objectName() != QLatin1String(kEnglishActionName)) {
            action->setText(Translated(source.constData()));
        }
    }
    for (QMenu* sub : menu->findChildren<QMenu*>()) {
        RetranslateCommandMenu(sub);
        const QByteArray source = sub->menuAction()->property(kSourceText).toByteArray();
        if (!source.isEmpty()) {
            sub->setTitle(Translated(source.constData()));
        }
    }
}

QAction* FindMenuEntry(QMenu* menu, const char* objectName) {
    return menu->findChild<QAction*>(QString::fromLatin1(objectName));
}

}  // namespace agk36::simqt
