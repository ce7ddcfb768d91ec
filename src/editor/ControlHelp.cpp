/*
 * Finds help texts for the controls of a page or dialog and sets them, translated, on the widgets.
 * ApplyHelp walks the controls below a widget and asks HelpFor for each one's text, using the
 * widget's object name as the scope. HelpFor tries a control's help key first and then the number
 * in its object name, against two constant tables. PageHelp is a separate lookup for the text of a
 * whole page and leaves the translation to its caller. Object names and help keys must therefore
 * be set before ApplyHelp runs.
 */
#include "ControlHelp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>
#include <cstring>
#include <span>

#include "RuleEdit.h"

namespace agk36::editor {

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks below. The marks spell it out
// because Qt's extraction tool reads literals from the source; with a different name here, the
// lookup would find no translation and show the source text.
constexpr char kContext[] = "ControlHelp";

// One text for a range of control ids, both ends included. The scope is needed because ids repeat
// between dialogs: 701 is the scan mode on the barcode page and the port in the port settings. It
// is compared with the object name of the widget given to ApplyHelp.
struct IdHelp {
    const char* scope;  // the page or dialog; nullptr for every one
    int firstId;
    int lastId;
    const char* text;
};

// Texts that several rows share.
const char* const kTarget = QT_TRANSLATE_NOOP(
    "ControlHelp",
    "终端转到哪里：主菜单、一个窗体或一个菜单。列表中显示窗体和菜单的名称，(空) 表示还没有内容。");
// The shared texts are marked where they are defined, so the rows that use them need no mark of
// their own. The mark leaves the string unchanged; translation happens only in Translated.
const char* const kProtected =
    QT_TRANSLATE_NOOP("ControlHelp", "勾选后，终端在进入这项功能前要求输入安全密码。");
const char* const kProtectedSetting =
    QT_TRANSLATE_NOOP("ControlHelp", "勾选后，终端在修改这项系统设定前要求输入安全密码。");
const char* const kInitialValue =
    QT_TRANSLATE_NOOP("ControlHelp", "这项系统设定在终端上的初始值。");

// Among rows of one scope the first match wins, so their ranges should not overlap. That is why
// the barcode page's check boxes are split into 101 to 121, 122 and 123: 122 has a text of its
// own. Rows without a scope serve as a fallback and may stand before the scoped ones, as OK and
// Cancel do here. A range may cover ids that no control has, such as 112 on the barcode page.
const IdHelp kById[] = {
    {nullptr, 1, 1, QT_TRANSLATE_NOOP("ControlHelp", "保留所做的修改并关闭 (Enter)。")},
    {nullptr, 2, 2, QT_TRANSLATE_NOOP("ControlHelp", "关闭而不保留所做的修改 (Esc)。")},
    {"EditorSheet", 1, 1,
     QT_TRANSLATE_NOOP("ControlHelp", "把所有页的修改存入模板并关闭 (Enter)。之前模板不会改变。")},
    {"EditorSheet", 2, 2,
     QT_TRANSLATE_NOOP("ControlHelp", "关闭而不保留任何一页的修改 (Esc)；有修改时会先询问。")},

    // Forms.
    {"FORMDLG", 700, 700,
     QT_TRANSLATE_NOOP("ControlHelp",
                       "选择要编辑的窗体 (1 到 10)。每个窗体是终端上的一个输入画面。")},
    {"FORMDLG", 751, 751,
     QT_TRANSLATE_NOOP("ControlHelp", "在这个窗体中按 Esc 键时终端转到哪里。")},
    {"FORMDLG", 752, 752,
     QT_TRANSLATE_NOOP("ControlHelp", "窗体填完后终端转到哪里；选本窗体就重新开始这个窗体。")},
    {"FORMDLG", 753, 753,
     QT_TRANSLATE_NOOP("ControlHelp", "加到收集的每笔数据中的日期及其格式；“无”表示不加。")},
    {"FORMDLG", 754, 754,
     QT_TRANSLATE_NOOP("ControlHelp", "加到收集的每笔数据中的时间及其格式；“无”表示不加。")},
    {"FORMDLG", 755, 755,
     QT_TRANSLATE_NOOP("ControlHelp", "这个窗体使用的索引文件 (在“索引文件”页中定义)。")},
    {"FORMDLG", 756, 756,
     QT_TRANSLATE_NOOP(
         "ControlHelp",
         "填完的一笔数据如何处理：存入数据文件、更新索引文件、两者都做、往下传递或输出。")},
    {"FORMDLG", 601, 604,
     QT_TRANSLATE_NOOP("ControlHelp",
                       "这一行在终端上显示的提示文字，最多 15 个字节 (一个汉字占 2 个字节)。")},
    {"FORMDLG", 701, 704,
     QT_TRANSLATE_NOOP("ControlHelp",
                       "这一行的数据类型：“无”是空行；字符串、整数、实数、英文字母和布尔值要输入；“"
                       "提示”只显示文字；“延续上一行”接着上一行的提示和数据。")},
    {"FORMDLG", 711, 714,
     QT_TRANSLATE_NOOP("ControlHelp", "这一行的数据从哪里输入：扫描器、键盘或都可以。")},
    {"FORMDLG", 611, 614, QT_TRANSLATE_NOOP("ControlHelp", "至少要输入几个字符 (0 到 50)。")},
    {"FORMDLG", 621, 624,
     QT_TRANSLATE_NOOP("ControlHelp", "最多可以输入几个字符 (0 到 50)；布尔值固定为 1。")},
    {"FORMDLG", 721, 724,
     QT_TRANSLATE_NOOP("ControlHelp", "这一行对应窗体索引文件的哪个字段；“无”表示不对应。")},
    {"FORMDLG", 201, 204,
     QT_TRANSLATE_NOOP("ControlHelp",
                       "这一行的高级属性：固定长度、初始值、前缀码、后缀码、截取部分条码等。")},

    // Menus.
    {"MENUDLG", 700, 700, QT_TRANSLATE_NOOP("ControlHelp", "选择要编辑的菜单 (1 到 10)。")},
    {"MENUDLG", 751, 751,
     QT_TRANSLATE_NOOP("ControlHelp", "在这个菜单中按 Esc 键时终端转到哪里。")},
    {"MENUDLG", 101, 101,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，菜单名称作为标题显示在选项上方。")},
    {"MENUDLG", 691, 691,
     QT_TRANSLATE_NOOP("ControlHelp", "菜单的名称，最多 15 个字节 (一个汉字占 2 个字节)。")},
    {"MENUDLG", 102, 102,
     QT_TRANSLATE_NOOP("ControlHelp", "终端保存菜单名称 (由终端处理，模拟器不处理)。")},
    {"MENUDLG", 103, 103,
     QT_TRANSLATE_NOOP("ControlHelp", "终端保存所选的选项 (由终端处理，模拟器不处理)。")},
    {"MENUDLG", 104, 104,
     QT_TRANSLATE_NOOP("ControlHelp",
                       "终端把所作的选择往下传递给下一步 (由终端处理，模拟器不处理)。")},
    {"MENUDLG", 601, 610,
     QT_TRANSLATE_NOOP("ControlHelp",
                       "这个选项在菜单上显示的文字，最多 15 个字节；空白表示没有这个选项。")},
    {"MENUDLG", 701, 710, kTarget},

    // Lookup files.
    {"LOOKUPDLG", 700, 700, QT_TRANSLATE_NOOP("ControlHelp", "选择要编辑的索引文件 (1 到 3)。")},
    {"LOOKUPDLG", 701, 701, QT_TRANSLATE_NOOP("ControlHelp", "每笔数据有几个字段 (最多 8 个)。")},
    {"LOOKUPDLG", 702, 702,
     QT_TRANSLATE_NOOP("ControlHelp", "终端在索引文件中找不到数据时怎么办。")},
    {"LOOKUPDLG", 101, 101,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，这个索引文件可以从终端传回电脑。")},
    {"LOOKUPDLG", 1017, 1017,
     QT_TRANSLATE_NOOP("ControlHelp", "每个字段在每笔数据中有固定的起始位置和长度。")},
    {"LOOKUPDLG", 1018, 1018,
     QT_TRANSLATE_NOOP("ControlHelp", "字段之间用分隔符隔开；整笔数据不超过 250 个字节。")},
    {"LOOKUPDLG", 619, 619,
     QT_TRANSLATE_NOOP("ControlHelp", "隔开字段的字符的 ASCII 码 (0 到 255)，例如 44 是逗号。")},
    {"LOOKUPDLG", 609, 609, QT_TRANSLATE_NOOP("ControlHelp", "每笔数据的字节数 (0 到 250)。")},
    {"LOOKUPDLG", 601, 608,
     QT_TRANSLATE_NOOP("ControlHelp", "这个字段在每笔数据中的起始位置 (0 到 250)。")},
    {"LOOKUPDLG", 611, 618,
     QT_TRANSLATE_NOOP("ControlHelp", "这个字段的长度，以字节计 (0 到 250)。")},
    {"LOOKUPDLG", 401, 408,
     QT_TRANSLATE_NOOP("ControlHelp", "终端用这个字段查找数据 (索引字段)。")},

    // Barcodes.
    {"BARCODESETTINGDLG", 701, 701, QT_TRANSLATE_NOOP("ControlHelp", "扫描器如何触发和读取条码。")},
    {"BARCODESETTINGDLG", 702, 702,
     QT_TRANSLATE_NOOP("ControlHelp", "读取一个条码时重复读取的次数。")},
    {"BARCODESETTINGDLG", 601, 601,
     QT_TRANSLATE_NOOP("ControlHelp", "一次扫描的时间限制 (0 到 255)。")},
    {"BARCODESETTINGDLG", 101, 121, QT_TRANSLATE_NOOP("ControlHelp", "勾选后，终端读取这种条码。")},
    {"BARCODESETTINGDLG", 123, 123, QT_TRANSLATE_NOOP("ControlHelp", "勾选后，终端读取这种条码。")},
    {"BARCODESETTINGDLG", 122, 122,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，也读取反相的条码 (浅色的条在深色的底上)。")},
    {"BARCODESETTINGDLG", 201, 223, QT_TRANSLATE_NOOP("ControlHelp", "打开这种条码的参数设定。")},

    // Start-up and other settings.
    {"STARTUPDLG", 700, 700,
     QT_TRANSLATE_NOOP("ControlHelp", "终端启动后先显示什么：窗体 1 或菜单 1。")},
    {"STARTUPDLG", 701, 701,
     QT_TRANSLATE_NOOP("ControlHelp", "收集的数据中字段之间用几个分隔符号：无、一个或两个。")},
    {"STARTUPDLG", 601, 602,
     QT_TRANSLATE_NOOP("ControlHelp", "分隔符号的 ASCII 码 (0 到 255)；它和旁边的符号互相跟随。")},
    {"STARTUPDLG", 603, 604,
     QT_TRANSLATE_NOOP("ControlHelp", "分隔符号本身，一个字符；它和旁边的数值互相跟随。")},
    {"STARTUPDLG", 605, 605,
     QT_TRANSLATE_NOOP(
         "ControlHelp",
         "终端在下面勾选的项目前要求输入的安全密码，最多 10 个字节；空白表示没有密码。")},
    {"STARTUPDLG", 101, 106, kProtected},
    {"STARTUPDLG", 107, 112, kProtectedSetting},
    {"STARTUPDLG", 702, 707, kInitialValue},
    {"STARTUPDLG", 201, 201,
     QT_TRANSLATE_NOOP("ControlHelp", "打开键盘接口 (Keyboard Wedge) 的设定。")},

    // The dialogs.
    {"AdvanceDlg", 101, 101,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，数据按固定长度保存，不足的部分按对齐方式补齐。")},
    {"AdvanceDlg", 601, 601, QT_TRANSLATE_NOOP("ControlHelp", "数据的固定长度 (0 到 255)。")},
    {"AdvanceDlg", 701, 701,
     QT_TRANSLATE_NOOP("ControlHelp", "数据短于固定长度时如何对齐和补齐。")},
    {"AdvanceDlg", 102, 102,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，这一行开始时已填入右边的初始值。")},
    {"AdvanceDlg", 602, 602, QT_TRANSLATE_NOOP("ControlHelp", "这一行的初始值，最多 10 个字节。")},
    {"AdvanceDlg", 103, 103,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，在数据前面加上右边的前缀码。")},
    {"AdvanceDlg", 603, 603,
     QT_TRANSLATE_NOOP("ControlHelp", "加在数据前面的前缀码，最多 10 个字节。")},
    {"AdvanceDlg", 104, 104,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，在数据后面加上右边的后缀码。")},
    {"AdvanceDlg", 604, 604,
     QT_TRANSLATE_NOOP("ControlHelp", "加在数据后面的后缀码，最多 10 个字节。")},
    {"AdvanceDlg", 106, 106,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，只截取扫描到的条码的一部分。")},
    {"AdvanceDlg", 606, 606,
     QT_TRANSLATE_NOOP("ControlHelp", "从条码的第几个字符开始截取 (1 到 255)。")},
    {"AdvanceDlg", 607, 607, QT_TRANSLATE_NOOP("ControlHelp", "最多截取几个字符 (1 到 50)。")},
    {"AdvanceDlg", 108, 108,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，只接受以右边的前缀码开头的条码。")},
    {"AdvanceDlg", 608, 608,
     QT_TRANSLATE_NOOP("ControlHelp", "扫描到的条码必须以这个前缀码开头，最多 6 个字节。")},
    {"AdvanceDlg", 702, 702, QT_TRANSLATE_NOOP("ControlHelp", "扫描前后是否自动换行。")},

    {"KeyboardWedgeDlg", 701, 701,
     QT_TRANSLATE_NOOP("ControlHelp", "终端作为键盘接口时模拟的键盘或终端类型。")},
    {"KeyboardWedgeDlg", 601, 601,
     QT_TRANSLATE_NOOP("ControlHelp", "传送两个字符之间的间隔，以毫秒计 (0 到 255)。")},
    {"KeyboardWedgeDlg", 602, 602,
     QT_TRANSLATE_NOOP("ControlHelp", "传输的超时时间，以秒计 (0 到 255)。")},
    {"KeyboardWedgeDlg", 102, 102,
     QT_TRANSLATE_NOOP("ControlHelp", "勾选后，在每笔纪录的最后加上换行符。")},
    {"KeyboardWedgeDlg", 407, 407,
     QT_TRANSLATE_NOOP("ControlHelp", "自动检测电脑的大写锁定状态。")},
    {"KeyboardWedgeDlg", 408, 408, QT_TRANSLATE_NOOP("ControlHelp", "按大写锁定已打开传送。")},
    {"KeyboardWedgeDlg", 409, 409, QT_TRANSLATE_NOOP("ControlHelp", "使用键盘类型的默认设定。")},

    {"ComSettingDlg", 701, 701,
     QT_TRANSLATE_NOOP("ControlHelp", "终端或红外线传输座连接的电脑端口。")},
    {"ComSettingDlg", 702, 702,
     QT_TRANSLATE_NOOP("ControlHelp", "传输速率，必须与终端的设定相同。")},
    {"ComSettingDlg", 703, 703,
     QT_TRANSLATE_NOOP("ControlHelp", "这个端口在本机上对应的设备 (例如 /dev/ttyUSB0)。")},
};

// The symbology dialogs: by the source text of the control's label, or of its group's title.
struct KeyHelp {
    // Compared byte for byte with the control's help key, so a changed label needs the same change
    // here. Otherwise the control falls back to the lookup by id.
    const char* key;
    const char* text;
};

// These keys do not depend on the scope, so one row serves the same option in several symbology
// dialogs. The keys "length1" and "length2" are plain names, not label texts.
const KeyHelp kByKey[] = {
    {"传送 起始符/终止符",
     QT_TRANSLATE_NOOP("ControlHelp", "把条码的起始符和终止符随数据一起传送。")},
    {"检验校验字符", QT_TRANSLATE_NOOP("ControlHelp", "读取时检验条码的校验字符。")},
    {"传送校验字符", QT_TRANSLATE_NOOP("ControlHelp", "把校验字符随数据一起传送。")},
    {"Code 39 Full ASCII",
     QT_TRANSLATE_NOOP("ControlHelp",
                       "按 Full ASCII 读取 Code 39，可以得到全部 128 个 ASCII 字符。")},
    {"转换为 UK Plessey", QT_TRANSLATE_NOOP("ControlHelp", "把 Plessey 条码按 UK Plessey 读取。")},
    {"转换为 UPCA", QT_TRANSLATE_NOOP("ControlHelp", "把 UPCE 条码展开为 UPCA 传送。")},
    {"传送系统代码", QT_TRANSLATE_NOOP("ControlHelp", "把系统代码随数据一起传送。")},
    {"转换为 EAN13", QT_TRANSLATE_NOOP("ControlHelp", "把 EAN8 条码转换为 EAN13 传送。")},
    {"转换为 ISBN", QT_TRANSLATE_NOOP("ControlHelp", "把书籍的 EAN13 条码转换为 ISBN 传送。")},
    {"转换为 ISSN", QT_TRANSLATE_NOOP("ControlHelp", "把期刊的 EAN13 条码转换为 ISSN 传送。")},
    {"传送 UPCA 系统代码", QT_TRANSLATE_NOOP("ControlHelp", "读取 UPCA 条码时传送系统代码。")},
    {"传送 UPCA 校验字符", QT_TRANSLATE_NOOP("ControlHelp", "读取 UPCA 条码时传送校验字符。")},
    {"转换 UPCA 为 EAN 13",
     QT_TRANSLATE_NOOP("ControlHelp", "把 UPCA 条码加上前导 0 按 EAN 13 传送。")},
    {"起始/终止符 选项",
     QT_TRANSLATE_NOOP("ControlHelp", "这种条码使用哪一种 2 of 5 码的起始符和终止符。")},
    {"起始符/终止符选项",
     QT_TRANSLATE_NOOP("ControlHelp",
                       "Codabar 条码的起始符和终止符如何传送：不传送，或以小写或大写字母传送。")},
    {"校验字符验证方式", QT_TRANSLATE_NOOP("ControlHelp", "MSI 条码用哪一种方法验证校验字符。")},
    {"校验字符传送选项", QT_TRANSLATE_NOOP("ControlHelp", "MSI 条码的校验字符是否随数据传送。")},
    {"原始Telepen", QT_TRANSLATE_NOOP("ControlHelp", "按原始的 Telepen 格式读取。")},
    {"AIM Telepen", QT_TRANSLATE_NOOP("ControlHelp", "按 AIM Telepen 格式读取。")},
    {"固定长度", QT_TRANSLATE_NOOP("ControlHelp", "只接受下面一个或两个固定长度的条码。")},
    {"最大/最小 长度", QT_TRANSLATE_NOOP("ControlHelp", "接受长度在最小和最大长度之间的条码。")},
    {"length1",
     QT_TRANSLATE_NOOP("ControlHelp", "条码的长度：第一个固定长度，或最大长度 (1 到 127)。")},
    {"length2", QT_TRANSLATE_NOOP("ControlHelp", "第二个固定长度，或最小长度；不大于第一个长度。")},
};

// The help for a page as a whole, found by the name that is the scope in the id table.
struct PageText {
    const char* dialogTemplate;
    const char* text;
};

const PageText kPages[] = {
    {"FORMDLG",
     QT_TRANSLATE_NOOP("ControlHelp",
                       "设计输入画面：每个窗体的各行、提示、数据类型和填完后转到哪里。")},
    {"MENUDLG", QT_TRANSLATE_NOOP("ControlHelp", "设计菜单：名称、选项和每个选项转到哪里。")},
    {"LOOKUPDLG", QT_TRANSLATE_NOOP("ControlHelp", "定义三个索引文件的每笔数据和字段。")},
    {"BARCODESETTINGDLG",
     QT_TRANSLATE_NOOP("ControlHelp", "终端读取哪些条码，以及扫描器如何读取。")},
    {"STARTUPDLG", QT_TRANSLATE_NOOP("ControlHelp",
                                     "启动时显示什么、字段分隔符号、安全密码和系统设定的初始值。")},
};

// Looks the text up in the language installed at the time of the call. Without a translation, Qt
// returns the source text itself.
QString Translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// Returns the untranslated text for a control, or null if there is none. The order is the help
// key, then a row of this scope, then a row for all scopes. For example, button 1 in
// "ComSettingDlg" gets the general text for OK, while button 1 in "EditorSheet" gets the sheet's
// own.
const char* HelpFor(const QWidget* control, const QString& scope) {
    const QVariant key = control->property(kHelpKeyProperty);
    // An invalid variant means that the control has no such property. A key that is set but not in
    // the table is no error; the search goes on with the object name.
    if (key.isValid()) {
        const QByteArray wanted = key.toByteArray();
        for (const KeyHelp& k : kByKey) {
            if (wanted == k.key) {
                return k.text;
            }
        }
    }
    bool isNumber = false;
    // Only a name that is a number as a whole passes, so "701" gives 701, while "revealPassword"
    // or an empty name leaves isNumber false and skips the rows below.
    const int id = control->objectName().toInt(&isNumber);
    const QString name = isNumber ? QString() : control->objectName();
    const char* any = nullptr;
    for (const IdHelp& h : kById) {
        if (!isNumber || id < h.firstId || id > h.lastId) {
            continue;
        }
        if (h.scope == nullptr) {
            // Kept rather than returned, because a row for this scope can still follow and takes
            // precedence.
            any = h.text;
        } else if (scope == QLatin1String(h.scope)) {
            return h.text;
        }
    }
    // This button is known by a name instead of an id, so its text stands here and not in a table.
    // It applies in whatever scope the button appears.
    if (name == QLatin1String("revealPassword")) {
        return QT_TRANSLATE_NOOP("ControlHelp", "显示密码的字符，而不是圆点。");
    }
    // Still null when no general row matched, which tells ApplyHelp to leave the control as it is.
    return any;
}

}  // namespace

// Covers the controls that exist at the time of the call, at any depth below the widget but not
// the widget itself. The texts are translated now, so controls added later or a change of language
// need another call.
void ApplyHelp(QWidget* scope) {
    const QString name = scope->objectName();
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        // A dialog opened with this widget as its parent is among its descendants but is a window
        // of its own. Skipping it keeps, say, a control 701 in that dialog from getting this
        // page's text for 701.
        if (w->window() != scope->window()) {
            continue;
        }
        // Limits the help to line edits, lists and buttons, the last including check boxes and
        // radio buttons. Labels get none, even where they have a number as their name.
        const bool control = qobject_cast<QLineEdit*>(w) != nullptr ||
                             qobject_cast<QComboBox*>(w) != nullptr ||
                             qobject_cast<QAbstractButton*>(w) != nullptr;
        if (!control) {
            continue;
        }
        const char* text = HelpFor(w, name);
        if (text == nullptr) {
            // Leaves an existing tooltip in place instead of clearing it.
            continue;
        }
        // A RuleEdit is a line edit too, so it has to be picked out here; it takes its help
        // through its own function and not as a plain tooltip.
        if (auto* edit = qobject_cast<RuleEdit*>(w)) {
            edit->SetHelp(Translated(text));
        } else {
            w->setToolTip(Translated(text));
        }
    }
}

// Takes a page's dialog name, which must not be null because strcmp reads it. The result is the
// source text, so a caller has to translate it in the context "ControlHelp" before showing it.
const char* PageHelp(const char* dialogTemplate) {
    for (const PageText& p : kPages) {
        if (std::strcmp(p.dialogTemplate, dialogTemplate) == 0) {
            return p.text;
        }
    }
    // A name without a row, such as that of a dialog that is not a page, gives null, and the
    // caller must check for it.
    return nullptr;
}

}  // namespace agk36::editor
