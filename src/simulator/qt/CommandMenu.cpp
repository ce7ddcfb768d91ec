#include "CommandMenu.h"

#include <QAction>
#include <QMenu>

namespace agk36::simqt {

namespace {

void AddCommand(QMenu* menu, const char* text, int id) {
    // The text after the tab is shown right-aligned as the entry's key; it is not a shortcut of
    // the menu's own, which would fire even while the menu is closed.
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(id);
    action->setObjectName(QStringLiteral("command%1").arg(id));
}

void AddTransferMenu(QMenu* menu, const char* title, int directId, int cradleId) {
    QMenu* sub = menu->addMenu(QString::fromUtf8(title));
    AddCommand(sub, "通过 RS-232 或 IrDA...", directId);
    AddCommand(sub, "通过红外线传输座...", cradleId);
}

}  // namespace

std::unique_ptr<QMenu> CreateCommandMenu(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    menu->setObjectName(QString::fromLatin1(kCommandMenuName));
    AddCommand(menu.get(), "新建\tCtrl+N", command::kNew);
    AddCommand(menu.get(), "打开...\tCtrl+O", command::kOpen);
    AddCommand(menu.get(), "保存\tCtrl+S", command::kSave);
    AddCommand(menu.get(), "另存为...", command::kSaveAs);
    menu->addSeparator();
    AddCommand(menu.get(), "编辑\tCtrl+E", command::kEdit);
    AddCommand(menu.get(), "传输端口设定...", command::kPortSettings);
    menu->addSeparator();
    AddTransferMenu(menu.get(), "下载程序", command::kDownloadProgram,
                    command::kDownloadProgramCradle);
    AddTransferMenu(menu.get(), "下载索引文件", command::kDownloadLookup,
                    command::kDownloadLookupCradle);
    AddTransferMenu(menu.get(), "接收数据", command::kReceiveData, command::kReceiveDataCradle);
    menu->addSeparator();
    AddCommand(menu.get(), "关于...", command::kAbout);
    AddCommand(menu.get(), "退出\tAlt+F4", command::kExit);
    return menu;
}

}  // namespace agk36::simqt
