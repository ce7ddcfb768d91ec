// The names of the codes a template stores, as the editor's lists show them and `agk36 show`
// prints them: one table for each list, in code order (the position is the stored code), in the
// program's own language. Both translate them through Qt's translation system in the context
// kChoiceContext (the editor with the application's translators, agk36 with its own); the core
// has no Qt, so the macro only marks them for the translation tools here.
#pragma once

#include <array>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace agk36 {

inline constexpr char kChoiceContext[] = "Choices";

constexpr std::array<const char*, 11> kDataTypeChoices = {
    QT_TRANSLATE_NOOP("Choices", "无"),         QT_TRANSLATE_NOOP("Choices", "字符串"),
    QT_TRANSLATE_NOOP("Choices", "整数"),       QT_TRANSLATE_NOOP("Choices", "实数"),
    QT_TRANSLATE_NOOP("Choices", "英文字母"),   QT_TRANSLATE_NOOP("Choices", "固定数据"),
    QT_TRANSLATE_NOOP("Choices", "提示"),       QT_TRANSLATE_NOOP("Choices", "参考索引文件"),
    QT_TRANSLATE_NOOP("Choices", "延续上一行"), QT_TRANSLATE_NOOP("Choices", "布尔值"),
    QT_TRANSLATE_NOOP("Choices", "计数器")};

constexpr std::array<const char*, 3> kInputSourceChoices = {QT_TRANSLATE_NOOP("Choices", "扫描器"),
                                                            QT_TRANSLATE_NOOP("Choices", "键  盘"),
                                                            QT_TRANSLATE_NOOP("Choices", "都可以")};

// A form's lookup file: none, then the three files.
constexpr std::array<const char*, 4> kLookupFileChoices = {
    QT_TRANSLATE_NOOP("Choices", "无"), QT_TRANSLATE_NOOP("Choices", "第一索引文件"),
    QT_TRANSLATE_NOOP("Choices", "第二索引文件"), QT_TRANSLATE_NOOP("Choices", "第三索引文件")};

constexpr std::array<const char*, 6> kDataActionChoices = {
    QT_TRANSLATE_NOOP("Choices", "存入数据文件"), QT_TRANSLATE_NOOP("Choices", "更新索引文件"),
    QT_TRANSLATE_NOOP("Choices", "存入并更新"),   QT_TRANSLATE_NOOP("Choices", "往下传递"),
    QT_TRANSLATE_NOOP("Choices", "输出纪录"),     QT_TRANSLATE_NOOP("Choices", "输出屏幕")};

constexpr std::array<const char*, 4> kNotFoundChoices = {
    QT_TRANSLATE_NOOP("Choices", "继续"), QT_TRANSLATE_NOOP("Choices", "显示警告信息"),
    QT_TRANSLATE_NOOP("Choices", "插入到索引文件"),
    QT_TRANSLATE_NOOP("Choices", "显示警告信息并插入")};

constexpr std::array<const char*, 4> kRepeatChoices = {
    QT_TRANSLATE_NOOP("Choices", "不重复"), QT_TRANSLATE_NOOP("Choices", "重复一次"),
    QT_TRANSLATE_NOOP("Choices", "重复二次"), QT_TRANSLATE_NOOP("Choices", "重复三次")};

// The system settings' values: the ports, speeds, backlight, deleting and count prompt.
constexpr std::array<const char*, 4> kUploadPortChoices = {
    "RS-232 / Cradle", QT_TRANSLATE_NOOP("Choices", "红外线传输座"),
    QT_TRANSLATE_NOOP("Choices", "标准 IrDA"), "Keyboard Wedge"};
constexpr std::array<const char*, 5> kSystemSpeedChoices = {"115200 bps", "57600 bps", "38400 bps",
                                                            "19200 bps", "9600 bps"};
constexpr std::array<const char*, 2> kOnOffChoices = {QT_TRANSLATE_NOOP("Choices", "关闭"),
                                                      QT_TRANSLATE_NOOP("Choices", "打开")};
constexpr std::array<const char*, 2> kManualAutoChoices = {QT_TRANSLATE_NOOP("Choices", "手动"),
                                                           QT_TRANSLATE_NOOP("Choices", "自动")};
constexpr std::array<const char*, 2> kYesNoChoices = {QT_TRANSLATE_NOOP("Choices", "是"),
                                                      QT_TRANSLATE_NOOP("Choices", "否")};

// What the security password protects: the six items, then the six system settings.
constexpr std::array<const char*, 6> kProtectedItemChoices = {
    QT_TRANSLATE_NOOP("Choices", "系统设定"),     QT_TRANSLATE_NOOP("Choices", "编辑数据"),
    QT_TRANSLATE_NOOP("Choices", "删除数据"),     QT_TRANSLATE_NOOP("Choices", "设定日期时间"),
    QT_TRANSLATE_NOOP("Choices", "下载系统程序"), QT_TRANSLATE_NOOP("Choices", "下载索引文件")};
constexpr std::array<const char*, 6> kSystemSettingChoices = {
    QT_TRANSLATE_NOOP("Choices", "设定上传端口"), QT_TRANSLATE_NOOP("Choices", "设定下载端口"),
    QT_TRANSLATE_NOOP("Choices", "设定传输速度"), QT_TRANSLATE_NOOP("Choices", "设定屏幕背光"),
    QT_TRANSLATE_NOOP("Choices", "设定删除数据"), QT_TRANSLATE_NOOP("Choices", "数据笔数提示")};

}  // namespace agk36
