// The message catalogue: each text the core, the link and the command line show, once, in the
// program's own language. The translation tools find the texts by QT_TRANSLATE_NOOP; the core
// has no Qt, so the macro only marks them here.
#include <algorithm>
#include <array>
#include <cstddef>

#include "Message.h"

#ifndef QT_TRANSLATE_NOOP
// Without Qt the macro drops the context and leaves the plain literal, so the table needs no Qt
// header and can still be a compile-time constant. The guard keeps Qt's own macro where a Qt
// header has already defined it. Write the context and the text as literals in each row: Qt's
// extraction tool reads the source without evaluating constants, so kMessageContext cannot stand
// in for "Messages". The compiler does not check the context here, and a misspelt one would still
// build.
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace agk36 {

namespace {

// One row of the table. The text is found by the row's position; the identifier is stored beside
// it so that the compiler can prove that position and identifier agree.
struct CatalogueEntry {
    // Read by the order check below and not by SourceText, which goes straight to the row by
    // number. It costs a little space and makes a misplaced row a build error instead of a wrong
    // message on the screen.
    MessageId id;
    // Points to a string literal, which lives as long as the program, so a view of it can be
    // handed out without copying or ownership. It must not be null, because SourceText builds a
    // string_view from it and that measures the length up to the terminating zero.
    const char* text;
};

// Rows stand in the order of the MessageId enumerators, so a new text needs its enumerator and its
// row at the same position, before Count. The numbers in a text name values by position in args,
// not by order of appearance: PortsFailed puts %2 first, so the values "1", "3", "COM2" print the
// 3 before the 1. A marker may also occur twice, as %1 does in CliEmulatorReady. Changing what a
// number means requires the same change wherever that message is built. Qt looks translations up
// by source text, so rewording a row also detaches its existing translation.
constexpr CatalogueEntry kCatalogue[] = {
    {MessageId::Verbatim, "%1"},

    {MessageId::ErrorCaption, QT_TRANSLATE_NOOP("Messages", "错误")},
    {MessageId::ProgramCaption, QT_TRANSLATE_NOOP("Messages", "Norvatek K36 应用程序生成器")},
    {MessageId::SaveAsCaption, QT_TRANSLATE_NOOP("Messages", "另存为")},
    {MessageId::NothingToRunCaption, QT_TRANSLATE_NOOP("Messages", "没有可执行的程序")},
    {MessageId::ReceiveCaption, QT_TRANSLATE_NOOP("Messages", "接收数据")},
    {MessageId::DownloadDoneCaption, QT_TRANSLATE_NOOP("Messages", "下载")},

    {MessageId::SavePrompt, QT_TRANSLATE_NOOP("Messages", "保存当前程序吗??")},
    {MessageId::FormatError, QT_TRANSLATE_NOOP("Messages", "文件格式错误!!")},
    {MessageId::CannotOpenTemplate, QT_TRANSLATE_NOOP("Messages", "无法打开文件!!\n%1\n%2")},
    {MessageId::CannotSaveTemplate, QT_TRANSLATE_NOOP("Messages", "无法保存文件 %1:\n%2")},
    {MessageId::ReplaceAppendedName, QT_TRANSLATE_NOOP("Messages", "%1 已存在。\n要替换它吗?")},
    {MessageId::FormatErrorIn,
     QT_TRANSLATE_NOOP(
         "Messages",
         "文件格式错误!!\n%1\n这不是程序模板文件 (版本标记不是 K3x-4.00 或 K3x-3.10)。")},
    {MessageId::FileChangedOnDisk,
     QT_TRANSLATE_NOOP("Messages", "%1\n文件已被其他程序修改。仍然保存吗?")},
    {MessageId::AtcFilter, QT_TRANSLATE_NOOP("Messages", "中文版程序模板 (*.ATC)")},
    {MessageId::AtxFilter, QT_TRANSLATE_NOOP("Messages", "英文版程序模板 (*.atx)")},
    {MessageId::SaveFilter, QT_TRANSLATE_NOOP("Messages", "程序模板 (*.ATC)")},

    {MessageId::NothingToRun, QT_TRANSLATE_NOOP("Messages", "请定义您的应用程序!!")},

    {MessageId::DownloadPortCannotOpen, QT_TRANSLATE_NOOP("Messages", "连接端口无法打开!!")},
    {MessageId::DownloadCradleFailed, QT_TRANSLATE_NOOP("Messages", "设置红外线装置失败!!")},
    {MessageId::DownloadSettingsRefused, QT_TRANSLATE_NOOP("Messages", "设置连接端口失败!!")},
    {MessageId::ReceivePortCannotOpen, QT_TRANSLATE_NOOP("Messages", "无法打开通讯端口!!")},
    {MessageId::ReceiveCradleFailed, QT_TRANSLATE_NOOP("Messages", "无法设定红外线装置!!")},
    {MessageId::DownloadPortCannotOpenAt,
     QT_TRANSLATE_NOOP("Messages",
                       "连接端口无法打开!! %1: %2\n"
                       "请检查端口设置中的设备, 设备是否已连接, 以及是否有其他程序正在使用它。")},
    {MessageId::DownloadCradleFailedAt,
     QT_TRANSLATE_NOOP("Messages",
                       "设置红外线装置失败!!\n"
                       "%1: 请检查红外线传输座的电源和连接线, 以及端口设置。")},
    {MessageId::DownloadSettingsRefusedAt,
     QT_TRANSLATE_NOOP("Messages",
                       "设置连接端口失败!!\n%1: 请检查端口设置, 以及设备是否支持所选的速度。")},
    {MessageId::ReceivePortCannotOpenAt,
     QT_TRANSLATE_NOOP("Messages",
                       "无法打开通讯端口!! %1: %2\n"
                       "请检查端口设置中的设备, 设备是否已连接, 以及是否有其他程序正在使用它。")},
    {MessageId::ReceiveCradleFailedAt,
     QT_TRANSLATE_NOOP("Messages",
                       "无法设定红外线装置!!\n"
                       "%1: 请检查红外线传输座的电源和连接线, 以及端口设置。")},

    {MessageId::TerminalNotReady, QT_TRANSLATE_NOOP("Messages", "终端机尚未就绪!!")},
    {MessageId::TerminalNotReadyAt,
     QT_TRANSLATE_NOOP("Messages",
                       "终端机尚未就绪!!\n"
                       "%1: 请确认终端机处于下载模式, 并检查连接线或红外线传输座, 以及端口设置。")},
    {MessageId::DownloadFailed, QT_TRANSLATE_NOOP("Messages", "下载失败!!")},
    {MessageId::RetryQuestion, QT_TRANSLATE_NOOP("Messages", "下载失败,再试一次吗??")},
    {MessageId::DownloadDone, QT_TRANSLATE_NOOP("Messages", "下载完毕!!")},
    {MessageId::Downloading, QT_TRANSLATE_NOOP("Messages", "下载中...")},
    {MessageId::LookupFilesFilter, QT_TRANSLATE_NOOP("Messages", "索引数据文件 (*.TXT)")},
    {MessageId::AllFilesFilter, QT_TRANSLATE_NOOP("Messages", "所有文件 (*.*)")},
    {MessageId::CannotOpenFile, QT_TRANSLATE_NOOP("Messages", "无法打开文件!!")},
    {MessageId::CannotOpenFileBecause, QT_TRANSLATE_NOOP("Messages", "无法打开文件!! (%1)")},
    {MessageId::LookupLineTooLong,
     QT_TRANSLATE_NOOP("Messages",
                       "索引文件第 %1 行太长 (%2 字节, 一行最多 %3 字节), 文件没有下载!!")},
    {MessageId::LookupFileChanged,
     QT_TRANSLATE_NOOP("Messages", "索引文件在下载中被修改, 下载中止!!")},
    {MessageId::LookupNoCp936Form,
     QT_TRANSLATE_NOOP("Messages",
                       "索引文件第 %1 行第 %2 列的字符“%3” (%4) 没有 GB 码, 文件没有下载!!")},
    {MessageId::LookupNotText,
     QT_TRANSLATE_NOOP("Messages", "索引文件第 %1 行第 %2 列不是有效的 %3 文字, 文件没有下载!!")},
    {MessageId::LookupMisfitsRefused,
     QT_TRANSLATE_NOOP("Messages", "有 %1 笔数据不符合第 %2 索引文件的格式, 文件没有下载!!")},
    {MessageId::LookupMisfitsQuestion,
     QT_TRANSLATE_NOOP("Messages", "有 %1 笔数据不符合第 %2 索引文件的格式, 仍然下载吗??")},
    {MessageId::MisfitRecordTooLong,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行: 长 %2 字节, 每笔数据最多 %3 字节")},
    {MessageId::MisfitTooManyFields,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行: %2 个字段, 最多 %3 个")},
    {MessageId::MisfitFieldTooLong,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行: 字段 %2 长 %3 字节, 最多 %4 字节")},
    {MessageId::MisfitsMore, QT_TRANSLATE_NOOP("Messages", "另有 %1 笔数据不符合")},
    {MessageId::LookupNotDefined, QT_TRANSLATE_NOOP("Messages", "模板中没有定义第 %1 索引文件")},

    {MessageId::DataFilesFilter, QT_TRANSLATE_NOOP("Messages", "数据文件 (*.TXT)")},
    {MessageId::CannotCreateFile, QT_TRANSLATE_NOOP("Messages", "打开 / 新建文件失败!!")},
    {MessageId::CannotCreateFileBecause,
     QT_TRANSLATE_NOOP("Messages", "打开 / 新建文件失败!! (%1)")},
    {MessageId::Timeout, QT_TRANSLATE_NOOP("Messages", "超时!!")},
    {MessageId::CannotGetThrough, QT_TRANSLATE_NOOP("Messages", "通讯端口无法连通!!")},
    {MessageId::RequestTimedOutAt,
     QT_TRANSLATE_NOOP("Messages",
                       "超时!!\n"
                       "%1: 请确认终端机处于上传模式, 并检查连接线或红外线传输座, 以及端口设置。")},
    {MessageId::CannotGetThroughAt,
     QT_TRANSLATE_NOOP("Messages",
                       "通讯端口无法连通!!\n"
                       "%1: 请确认终端机处于上传模式, 并检查连接线或红外线传输座, 以及端口设置。")},
    {MessageId::ReceiveDoneQuestion,
     QT_TRANSLATE_NOOP("Messages", "完成： 共接收 %1 笔数据. \n立即浏览接收到的数据吗??")},
    {MessageId::AppendOrReplaceQuestion,
     QT_TRANSLATE_NOOP(
         "Messages",
         "%1 已存在。\n要把接收的数据添加到这个文件的末尾吗??\n(选“否”则替换这个文件)")},
    {MessageId::NothingReceived, QT_TRANSLATE_NOOP("Messages", "没有接收到任何数据!!")},
    {MessageId::CannotWriteFile,
     QT_TRANSLATE_NOOP("Messages", "写入数据文件失败, 接收的数据没有保存!!")},
    {MessageId::CannotWriteFileBecause,
     QT_TRANSLATE_NOOP("Messages", "写入数据文件失败, 接收的数据没有保存!! (%1)")},
    {MessageId::TooManyBadFrames,
     QT_TRANSLATE_NOOP("Messages", "连续收到太多错误的数据, 接收中止!!")},
    {MessageId::PartialKept,
     QT_TRANSLATE_NOOP("Messages", "已确认接收的 %1 笔数据已添加到 %2 (文件中现有 %3 笔数据)")},
    {MessageId::PartialNotKept,
     QT_TRANSLATE_NOOP("Messages",
                       "已确认接收的 %1 笔数据无法添加到 %2 (%3)!!\n"
                       "数据暂时保存在 %4, 下次接收到同一文件时会再添加。")},
    {MessageId::CancelledKeepQuestion,
     QT_TRANSLATE_NOOP("Messages",
                       "已取消。已确认接收的 %1 笔数据将添加到 %2。\n保留这些数据吗??")},
    {MessageId::CancelledPartialKept,
     QT_TRANSLATE_NOOP("Messages",
                       "已取消。已确认接收的 %1 笔数据已添加到 %2 (文件中现有 %3 笔数据)")},
    {MessageId::RecoveredKept,
     QT_TRANSLATE_NOOP("Messages",
                       "上次中断的接收留下的 %1 笔数据已添加到 %2 (文件中现有 %3 笔数据)")},
    {MessageId::RecoveryFailed,
     QT_TRANSLATE_NOOP("Messages", "上次中断的接收留下的数据 (%1) 无法添加到 %2 (%3)!!")},
    {MessageId::NothingToRecover,
     QT_TRANSLATE_NOOP("Messages", "没有找到中断的接收留下的 %1 的数据")},
    {MessageId::ReceiveStatus, QT_TRANSLATE_NOOP("Messages", "Data received : %1")},
    {MessageId::ReceiveLocked, QT_TRANSLATE_NOOP("Messages", "另一个接收正在写入 %1")},
    {MessageId::OwnFileRefused, QT_TRANSLATE_NOOP("Messages", "不使用文件 %1: %2")},

    {MessageId::PortLost, QT_TRANSLATE_NOOP("Messages", "连接端口已断开!!")},
    {MessageId::Cancelled, QT_TRANSLATE_NOOP("Messages", "传输已取消!!")},

    {MessageId::CheckingLookupFile, QT_TRANSLATE_NOOP("Messages", "正在检查索引文件...")},
    {MessageId::Connecting, QT_TRANSLATE_NOOP("Messages", "正在连接终端机 (%1)...")},
    {MessageId::SettingUpCradle, QT_TRANSLATE_NOOP("Messages", "正在设置红外线传输座...")},
    {MessageId::WaitingForTerminal, QT_TRANSLATE_NOOP("Messages", "等待终端机回应...")},
    {MessageId::RequestingData, QT_TRANSLATE_NOOP("Messages", "正在向终端机请求数据...")},

    {MessageId::TooManyPorts, QT_TRANSLATE_NOOP("Messages", "一次最多只能用 %1 个端口!!")},
    {MessageId::SameDevice, QT_TRANSLATE_NOOP("Messages", "%1 和 %2 是同一个设备 (%3)!!")},
    {MessageId::SamePortFile,
     QT_TRANSLATE_NOOP("Messages", "%1 和 %2 的数据会写到同一个文件 (%3)!!")},
    {MessageId::ReceivedInto, QT_TRANSLATE_NOOP("Messages", "共接收 %1 笔数据, 保存在 %2")},
    {MessageId::PortsFailed, QT_TRANSLATE_NOOP("Messages", "%2 个端口中有 %1 个失败: %3")},

    {MessageId::ImportFieldOutsideRecord,
     QT_TRANSLATE_NOOP("Messages",
                       "第 %1 索引文件的字段 %2 (起始位置 %3, 长度 %4) 超出每笔数据长度 %5")},
    {MessageId::ImportFieldsOverlap,
     QT_TRANSLATE_NOOP("Messages", "第 %1 索引文件的字段 %2 和字段 %3 重叠")},
    {MessageId::ImportFieldTooLong,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行第 %2 列: 长 %3 字节, 最多 %4 字节")},
    {MessageId::ImportFieldHasSeparator,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行第 %2 列: 含有分隔符“%3”")},
    {MessageId::ImportFieldHasLineBreak,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行第 %2 列: 含有换行")},
    {MessageId::ImportNoCp936Form,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行第 %2 列: 字符“%3” (%4) 没有 GB 码")},
    {MessageId::ImportNotText, QT_TRANSLATE_NOOP("Messages", "第 %1 行第 %2 列: 不是有效的文字")},
    {MessageId::ImportTooManyColumns,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行: %2 列, 索引文件只有 %3 个字段")},
    {MessageId::ImportRecordTooLong,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行: 一笔数据长 %2 字节, 最多 %3 字节")},
    {MessageId::ImportUnclosedQuote,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行第 %2 列: 引号没有结束")},
    {MessageId::ImportProblemsFound, QT_TRANSLATE_NOOP("Messages", "有 %1 个问题, 没有写入 %2")},
    {MessageId::ImportProblemsMore, QT_TRANSLATE_NOOP("Messages", "另有 %1 个问题")},
    {MessageId::CannotWriteOutput, QT_TRANSLATE_NOOP("Messages", "无法写入 %1 (%2)")},

    {MessageId::RecordsLineHeader, QT_TRANSLATE_NOOP("Messages", "行号")},
    {MessageId::RecordsFieldHeader, QT_TRANSLATE_NOOP("Messages", "字段 %1")},
    {MessageId::RecordsSheetName, QT_TRANSLATE_NOOP("Messages", "已接收的数据")},

    {MessageId::RecordsDateHeader, QT_TRANSLATE_NOOP("Messages", "日期")},
    {MessageId::RecordsTimeHeader, QT_TRANSLATE_NOOP("Messages", "时间")},
    {MessageId::RecordsUndisplayable, QT_TRANSLATE_NOOP("Messages", "%1 个字符无法显示")},
    {MessageId::RecordsNoSuchForm,
     QT_TRANSLATE_NOOP("Messages", "窗体 %1 不存入任何字段, 无法用作表头")},
    {MessageId::XlsxCellTooLong,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行第 %2 个字段太长 (%3 个字符, 一格最多 %4 个字符)")},
    {MessageId::XlsxTooManyColumns,
     QT_TRANSLATE_NOOP("Messages", "列太多 (%1 列, 一个工作表最多 %2 列)")},
    {MessageId::XlsxTooManyRows,
     QT_TRANSLATE_NOOP("Messages", "数据太多, 一个工作表最多 %1 笔数据: 请导出为 CSV")},
    {MessageId::XlsxCellNotWritten, QT_TRANSLATE_NOOP("Messages", "第 %1 行第 %2 个字段无法写入")},
    {MessageId::XlsxNotWritten, QT_TRANSLATE_NOOP("Messages", "工作簿无法写完")},
    {MessageId::LookupIsSpreadsheet,
     QT_TRANSLATE_NOOP("Messages", "这是表格数据, 请用 %1 转换成索引文件后再下载, 文件没有下载!!")},
    {MessageId::LookupIsSpreadsheetQuestion,
     QT_TRANSLATE_NOOP("Messages",
                       "这是表格数据, 请用 %1 转换成索引文件, 文件没有下载。现在导入吗?")},
    {MessageId::WorkbookOldXls,
     QT_TRANSLATE_NOOP("Messages",
                       "这是旧格式的工作簿 (.xls), 无法读取: 请在表格程序中另存为 .xlsx 或 CSV")},
    {MessageId::WorkbookDamaged, QT_TRANSLATE_NOOP("Messages", "工作簿已损坏, 无法读取 (%1)")},
    {MessageId::WorkbookNoSuchSheet, QT_TRANSLATE_NOOP("Messages", "工作簿中没有工作表 %1")},
    {MessageId::WorkbookNotAWorkbook,
     QT_TRANSLATE_NOOP("Messages", "这不是 .xlsx 或 .ods 工作簿, 无法读取")},
    {MessageId::LookupSeparatorCannotSeparate,
     QT_TRANSLATE_NOOP("Messages",
                       "第 %1 索引文件的分隔符号 (代码 %2) 无法分隔字段: 不能是 CR, LF, NUL "
                       "或双字节字符的首字节")},

    {MessageId::ReasonNoSuchFile, QT_TRANSLATE_NOOP("Messages", "文件不存在")},
    {MessageId::ReasonIsFolder, QT_TRANSLATE_NOOP("Messages", "这是一个文件夹")},
    {MessageId::ReasonNamedPipe, QT_TRANSLATE_NOOP("Messages", "这是一个命名管道, 不是文件")},
    {MessageId::ReasonDevice, QT_TRANSLATE_NOOP("Messages", "这是一个设备, 不是文件")},
    {MessageId::ReasonSocket, QT_TRANSLATE_NOOP("Messages", "这是一个套接字, 不是文件")},
    {MessageId::ReasonNotRegularFile, QT_TRANSLATE_NOOP("Messages", "这不是一个普通文件")},
    {MessageId::ReasonInUse, QT_TRANSLATE_NOOP("Messages", "文件正被其他程序使用")},
    {MessageId::ReasonReadOnly, QT_TRANSLATE_NOOP("Messages", "文件是只读的")},
    {MessageId::ReasonFolderMissing, QT_TRANSLATE_NOOP("Messages", "文件夹不存在")},
    {MessageId::ReasonNoPermissionToRead, QT_TRANSLATE_NOOP("Messages", "没有读取这个文件的权限")},
    {MessageId::ReasonNoPermissionToWrite, QT_TRANSLATE_NOOP("Messages", "没有在这里写入的权限")},
    {MessageId::ReasonDiskFull, QT_TRANSLATE_NOOP("Messages", "磁盘已满")},
    {MessageId::ReasonDiskQuota, QT_TRANSLATE_NOOP("Messages", "磁盘已满 (超出配额)")},
    {MessageId::ReasonNameTooLong, QT_TRANSLATE_NOOP("Messages", "文件名太长")},
    {MessageId::ReasonIsLink, QT_TRANSLATE_NOOP("Messages", "这是一个符号链接")},
    {MessageId::ReasonOtherOwner, QT_TRANSLATE_NOOP("Messages", "文件属于其他用户")},
    {MessageId::ReasonOpenToOthers,
     QT_TRANSLATE_NOOP("Messages", "其他用户可以读取或修改这个文件 (应只限本人, 0600)")},
    {MessageId::ReasonLinkToOthersFile,
     QT_TRANSLATE_NOOP("Messages", "这个链接指向其他用户的文件")},

    {MessageId::CliUsage, QT_TRANSLATE_NOOP("Messages", "用法: agk36 命令 [参数] [选项]")},
    {MessageId::CliAbout,
     QT_TRANSLATE_NOOP("Messages", "处理 K36 终端机的程序模板、终端机模拟器和传输。")},
    {MessageId::CliCommandsHeading, QT_TRANSLATE_NOOP("Messages", "命令:")},
    {MessageId::CliGeneralHelpEnd,
     QT_TRANSLATE_NOOP("Messages",
                       "agk36 help 命令 或 agk36 命令 --help 显示一个命令的参数和选项。\nagk36 "
                       "--version 显示版本; agk36 --lang en 命令 ... 以英文显示信息。\n\n退出状态: "
                       "0 完成, 1 命令失败 (stderr 上的一行说明原因), 2 用法错误")},
    {MessageId::CliListCommandsHint, QT_TRANSLATE_NOOP("Messages", "(agk36 --help 列出所有命令)")},
    {MessageId::CliLangValues, QT_TRANSLATE_NOOP("Messages", "--lang 只能是 en 或 zh")},
    {MessageId::CliUnknownOption, QT_TRANSLATE_NOOP("Messages", "未知的选项 '%1'")},
    {MessageId::CliNoCommand, QT_TRANSLATE_NOOP("Messages", "没有给出命令")},
    {MessageId::CliHelpTakesOneCommand,
     QT_TRANSLATE_NOOP("Messages", "help 只接受一个命令名 (见 agk36 --help)")},
    {MessageId::CliUnknownCommand, QT_TRANSLATE_NOOP("Messages", "未知的命令 '%1'")},
    {MessageId::CliOptionValueProblem,
     QT_TRANSLATE_NOOP("Messages", "有选项缺少它的值, 或者开关后面给了值")},
    {MessageId::CliMissingArgument, QT_TRANSLATE_NOOP("Messages", "缺少 %1")},
    {MessageId::CliUnexpectedArgument, QT_TRANSLATE_NOOP("Messages", "多余的参数 '%1'")},
    {MessageId::CliUsageLine, QT_TRANSLATE_NOOP("Messages", "用法: %1")},
    {MessageId::CliMoreHelp, QT_TRANSLATE_NOOP("Messages", "(agk36 %1 --help 有详细说明)")},
    {MessageId::CliArgumentsHeading, QT_TRANSLATE_NOOP("Messages", "参数:")},
    {MessageId::CliOptionsHeading, QT_TRANSLATE_NOOP("Messages", "选项:")},
    {MessageId::CliMoreOptions, QT_TRANSLATE_NOOP("Messages", "[选项]")},
    {MessageId::CliLangOptionHelp,
     QT_TRANSLATE_NOOP("Messages", "以英文 (en) 或中文 (zh, 默认) 显示信息")},
    {MessageId::CliHelpOptionHelp, QT_TRANSLATE_NOOP("Messages", "显示这份说明")},
    {MessageId::CliVersion, QT_TRANSLATE_NOOP("Messages", "agk36 %1")},
    {MessageId::CliNewSummary, QT_TRANSLATE_NOOP("Messages", "写出程序刚启动时的模板")},
    {MessageId::CliTemplateToWrite, QT_TRANSLATE_NOOP("Messages", "要写出的模板文件")},
    {MessageId::CliConvertSummary,
     QT_TRANSLATE_NOOP("Messages", "像“打开”一样读取模板文件, 并以当前格式写出")},
    {MessageId::CliConvertIn,
     QT_TRANSLATE_NOOP("Messages", "要读取的模板文件 (以 atx 结尾的名称: 英文版格式)")},
    {MessageId::CliConvertOut,
     QT_TRANSLATE_NOOP("Messages", "要写出的模板文件 (名称不能以 atx 结尾)")},
    {MessageId::CliImageSummary,
     QT_TRANSLATE_NOOP("Messages", "写出下载时发送的 10500 字节程序映像")},
    {MessageId::CliTemplateToRead, QT_TRANSLATE_NOOP("Messages", "要读取的模板文件")},
    {MessageId::CliImageOut, QT_TRANSLATE_NOOP("Messages", "要写出的映像文件")},
    {MessageId::CliShowSummary, QT_TRANSLATE_NOOP("Messages", "显示模板的可读摘要")},
    {MessageId::CliSimulateSummary,
     QT_TRANSLATE_NOOP("Messages", "按给出的按键运行终端机模拟器, 并显示最后的画面")},
    {MessageId::CliTemplateToRun, QT_TRANSLATE_NOOP("Messages", "要运行的模板文件")},
    {MessageId::CliKeysOption,
     QT_TRANSLATE_NOOP("Messages", "依次按下的按键; 多次给出时, 各列表依次相接")},
    {MessageId::CliTimeOption, QT_TRANSLATE_NOOP("Messages", "开始时模拟的本地时间 (默认: 现在)")},
    {MessageId::CliJsonOption, QT_TRANSLATE_NOOP("Messages", "以一个 JSON 对象显示最后的画面")},
    {MessageId::CliSimulateNotes,
     QT_TRANSLATE_NOOP("Messages",
                       "K 是终端机图上编号的按键代码 1 到 20 (1 到 12 为上方按键区, 13 BS, 14 SP, "
                       "15 上, 16 下,\n17 Alpha, 18 FN, 19 ESC, 20 电源键), 或 wait:MS, "
                       "让模拟时间经过 MS 毫秒 (每次最多一天)。")},
    {MessageId::CliDownloadSummary, QT_TRANSLATE_NOOP("Messages", "把模板作为程序下载到终端机")},
    {MessageId::CliTemplateToDownload, QT_TRANSLATE_NOOP("Messages", "要下载的模板文件")},
    {MessageId::CliDownloadLookupSummary,
     QT_TRANSLATE_NOOP("Messages", "把索引数据文件下载到终端机")},
    {MessageId::CliLookupDataArgument, QT_TRANSLATE_NOOP("Messages", "索引数据文件, 每行一条记录")},
    {MessageId::CliDownloadLookupNotes,
     QT_TRANSLATE_NOOP(
         "Messages",
         "行以 CR LF、LF 或 CR 结尾; UTF-8 和 UTF-16 文本先转换为 GBK (代码页 936)。有字符没有\n"
         "GBK 形式、有一行太长放不进一个数据包, 或 (给了 --lookup 而没有 --force 时) 有记录不符合\n"
         "格式时, 什么都不发送。表格数据 (.csv、.xlsx、.ods, 或第一行带引号或是标题行) 从不照原样\n"
         "发送: 请先用 agk36 lookup-import 把它转换成索引文件。")},
    {MessageId::CliReceiveSummary,
     QT_TRANSLATE_NOOP("Messages", "把终端机的记录接收到 OUTFILE, 并显示收到的条数")},
    {MessageId::CliReceiveOutfile, QT_TRANSLATE_NOOP("Messages", "记录写入的文件")},
    {MessageId::CliReceiveNotes,
     QT_TRANSLATE_NOOP(
         "Messages",
         "只有终端机发送完所有记录后, OUTFILE 才被替换 (给了 --append 时: 追加)。失败后 (或收到\n"
         "SIGINT、SIGTERM 时) OUTFILE 保持原样, 已向终端机确认的记录 (终端机可能已删除它们) "
         "追加到\n"
         "OUTFILE.partial, 前面有一行以 '# agk36' 开头的说明, "
         "写着日期、时间和保留的条数。接收被中止时\n"
         "留下的记录, 由下一次接收到 OUTFILE 或 --recover 加入该文件。\n"
         "同一时间只有一个接收写入 OUTFILE: 另一个接收等待几秒后拒绝, 不向终端机要求任何东西。\n"
         "只读的 OUTFILE 也在那之前被拒绝。")},
    {MessageId::CliSeveralPortsNote,
     QT_TRANSLATE_NOOP(
         "Messages",
         "给了多个 --port 时, 每个端口在各自的线路上同时运行: 每行进度以端口开头, "
         "每个端口以一行\n结果结束, 都在 stderr 上, 最后一行列出失败的端口。只有所有端口都成功时, "
         "退出状态才是 0。\n同一设备上的两个端口 (COMn 已解析, 链接已跟随) "
         "在发送任何数据之前就被拒绝。")},
    {MessageId::CliSeveralPortsReceiveNote,
     QT_TRANSLATE_NOOP(
         "Messages",
         "每个端口写入以给出的端口命名的自己的文件: OUT.TXT 加 --port COM1 得到 "
         "OUT-COM1.TXT,\n--port /dev/ttyUSB0 得到 OUT-ttyUSB0.TXT, 每个文件都有上述的保证。")},
    {MessageId::CliTemplateSettingsOption,
     QT_TRANSLATE_NOOP("Messages", "使用其设置的模板 (默认: 程序启动时的设置)")},
    {MessageId::CliPortOption,
     QT_TRANSLATE_NOOP(
         "Messages",
         "串口设备 (/dev/ttyUSB0, COM3); 默认: 模板的端口, %1 (COMn 为 $AGK36_COMn, 否则为 "
         "/dev/ttyS<n-1>); 给出多次时 (最多 %2 个), 同一传输在每个端口上同时进行")},
    {MessageId::CliSpeedOption, QT_TRANSLATE_NOOP("Messages", "线路速度: %1")},
    {MessageId::CliCradleOption, QT_TRANSLATE_NOOP("Messages", "通过红外线传输座")},
    {MessageId::CliRetriesOption,
     QT_TRANSLATE_NOOP("Messages", "一次尝试失败后, 最多再试 N 次 (默认 0)")},
    {MessageId::CliRecoverOption,
     QT_TRANSLATE_NOOP("Messages",
                       "不接收: 只把被中止的接收留在 OUTFILE 旁 (以及多个端口时它的 OUTFILE-端口 "
                       "文件旁) 的记录加入 partial 文件, 并显示条数")},
    {MessageId::CliAppendOption,
     QT_TRANSLATE_NOOP(
         "Messages", "OUTFILE 存在时把记录追加到它的末尾, 而不是替换它 (终端机发送完后一步完成)")},
    {MessageId::CliCheckLookupOption,
     QT_TRANSLATE_NOOP("Messages", "发送之前, 按 --template 的索引文件 N (1 到 3) 检查每条记录")},
    {MessageId::CliForceOption, QT_TRANSLATE_NOOP("Messages", "不符合格式的记录也照样下载")},
    {MessageId::CliEncodingOption,
     QT_TRANSLATE_NOOP("Messages",
                       "文件的编码; auto (默认): 有字节顺序标记时为 UTF-16 或 UTF-8, 文件是含非 "
                       "ASCII 字节的有效 UTF-8 时为 UTF-8, 否则为 GBK (代码页 936)")},
    {MessageId::CliDelimiterOption,
     QT_TRANSLATE_NOOP("Messages", "分隔各列的字符 (默认: 由第一行判断)")},
    {MessageId::CliHeaderOption,
     QT_TRANSLATE_NOOP("Messages", "第一行是标题, 不是数据 (默认: 自动判断)")},
    {MessageId::CliNoHeaderOption, QT_TRANSLATE_NOOP("Messages", "第一行是数据")},
    {MessageId::CliLookupLayoutOption,
     QT_TRANSLATE_NOOP("Messages", "数据所对应的索引文件 (1 到 3), 用它的格式; 必须给出")},
    {MessageId::CliLookupImportSummary,
     QT_TRANSLATE_NOOP("Messages",
                       "按索引文件的格式, 从表格数据 (CSV、.xlsx 或 .ods) 生成终端机的索引文件")},
    {MessageId::CliLayoutTemplateArgument,
     QT_TRANSLATE_NOOP("Messages", "使用其索引文件格式的模板")},
    {MessageId::CliCsvArgument,
     QT_TRANSLATE_NOOP("Messages", "IN.csv、IN.xlsx 或 IN.ods: 每行一条记录, 各字段依次排列")},
    {MessageId::CliLookupOutArgument,
     QT_TRANSLATE_NOOP("Messages", "要写出的索引数据文件 (GBK, CR LF)")},
    {MessageId::CliLookupImportNotes,
     QT_TRANSLATE_NOOP("Messages",
                       "固定格式: 每个字段放在它的起始位置, 用空格补足长度。\n分隔符格式: "
                       "各字段用分隔符连接。显示写出的记录数。\n字段太长、含有分隔符或换行、一行的"
                       "列太多, 或有字符没有 GBK 形式时, 按行和列报告;\n这时不写出 OUT.TXT。")},
    {MessageId::CliRecordsExportSummary,
     QT_TRANSLATE_NOOP("Messages", "把接收到的记录按模板的字段分隔符拆开, 转为表格")},
    {MessageId::CliSeparatorTemplateArgument,
     QT_TRANSLATE_NOOP("Messages", "用其数据字段分隔符拆分记录的模板")},
    {MessageId::CliReceivedFileArgument, QT_TRANSLATE_NOOP("Messages", "接收到的数据文件")},
    {MessageId::CliSpreadsheetOutArgument,
     QT_TRANSLATE_NOOP("Messages", "OUT.csv (带字节顺序标记的 UTF-8) 或 OUT.xlsx")},
    {MessageId::CliRecordsExportNotes,
     QT_TRANSLATE_NOOP(
         "Messages",
         "每条记录一行, 行号在前, 然后是各字段, 列标题为存入它们的窗体的提示 (默认: "
         "字段与记录相符的\n"
         "那一个窗体; 否则为 '字段 1'、'字段 2' ...)。XLSX 中整数和实数行是数字, "
         "其他字段都是文本,\n"
         "所以代码保留开头的零; 表格程序打开 CSV 时会丢掉它们。程序自己的说明行 ('# agk36 ...')\n"
         "被跳过。显示写出的记录数, 并在 stderr 上显示有多少字符无法显示。")},
    {MessageId::CliSheetOption,
     QT_TRANSLATE_NOOP("Messages", "要读取的工作表, 按名称或编号 (默认: 第一个)")},
    {MessageId::CliFormOption,
     QT_TRANSLATE_NOOP("Messages", "用其提示和行类型作为各列的窗体 (1 到 10)")},
    {MessageId::CliEmulateSummary,
     QT_TRANSLATE_NOOP("Messages", "伪终端上的虚拟终端机, 用来试验传输")},
    {MessageId::CliEmRecordsOption, QT_TRANSLATE_NOOP("Messages", "接收时提供的记录, 每行一条")},
    {MessageId::CliEmSaveImageOption,
     QT_TRANSLATE_NOOP("Messages", "把收到的每个程序映像写到 FILE")},
    {MessageId::CliEmSaveLookupOption,
     QT_TRANSLATE_NOOP("Messages", "把收到的每个索引文件写到 FILE (行以 CR LF 结尾)")},
    {MessageId::CliEmModeOption,
     QT_TRANSLATE_NOOP("Messages", "下载的内容 (auto: 由第一个数据包判断)")},
    {MessageId::CliEmReplyDelayOption, QT_TRANSLATE_NOOP("Messages", "终端机回答所需的时间 (5)")},
    {MessageId::CliEmSpeedOption,
     QT_TRANSLATE_NOOP("Messages", "终端机自己的速度 (%1); 其他速度的字节都是噪声")},
    {MessageId::CliEmCradleOption, QT_TRANSLATE_NOOP("Messages", "终端机前面有红外线传输座")},
    {MessageId::CliEmCradleSpeedOption,
     QT_TRANSLATE_NOOP("Messages", "传输座最初监听的速度 (9600)")},
    {MessageId::CliEmCradleNoisyOption,
     QT_TRANSLATE_NOOP("Messages", "传输座用错误的字节回答其他速度的探测")},
    {MessageId::CliEmExchangesOption, QT_TRANSLATE_NOOP("Messages", "完成 N 次传输后停止")},
    {MessageId::CliEmSilentOption, QT_TRANSLATE_NOOP("Messages", "从不回答")},
    {MessageId::CliEmIgnoreHandshakesOption, QT_TRANSLATE_NOOP("Messages", "不回答前 N 次握手")},
    {MessageId::CliEmNakOption, QT_TRANSLATE_NOOP("Messages", "回答 NAK (没有 xN 时每次都是)")},
    {MessageId::CliEmNoAnswerOption, QT_TRANSLATE_NOOP("Messages", "什么都不回答")},
    {MessageId::CliEmLateOption, QT_TRANSLATE_NOOP("Messages", "晚 MS 毫秒回答 (没有 xN 时一次)")},
    {MessageId::CliEmWrongReplyOption,
     QT_TRANSLATE_NOOP("Messages", "用 TEXT 代替 ACK 回答一次 (可用 \\r \\n \\xHH)")},
    {MessageId::CliEmQuietAfterOption,
     QT_TRANSLATE_NOOP("Messages", "N 个数据包或记录之后不再回答")},
    {MessageId::CliEmHangUpAfterOption,
     QT_TRANSLATE_NOOP("Messages", "N 个数据包或记录之后关闭线路")},
    {MessageId::CliEmIgnoreReadsOption, QT_TRANSLATE_NOOP("Messages", "不回答前 N 次读取请求")},
    {MessageId::CliEmReadReplyOption, QT_TRANSLATE_NOOP("Messages", "用 TEXT 回答读取请求")},
    {MessageId::CliEmBadSumOption,
     QT_TRANSLATE_NOOP("Messages", "发送一条校验和错误的记录 (没有 xN 时一次)")},
    {MessageId::CliEmRepeatOption,
     QT_TRANSLATE_NOOP("Messages", "把一条记录发送两次, 就像 ACK 丢失了一样")},
    {MessageId::CliEmulateNotes,
     QT_TRANSLATE_NOOP(
         "Messages",
         "伪终端上的虚拟 K36 终端机; 它显示用作 --port 的设备, 一直运行到被停止 (Ctrl+C)。\nPACKET "
         "是从 0 开始的数据块或记录编号, 或 'handshake'; xN: N 次。")},
    {MessageId::CliEmulatorReady,
     QT_TRANSLATE_NOOP("Messages", "一台 K36 终端机在 %1 上 (使用 --port %1); 用 Ctrl+C 停止")},
    {MessageId::CliEmulatorReadyBehindCradle,
     QT_TRANSLATE_NOOP(
         "Messages", "一台红外线传输座后面的 K36 终端机在 %1 上 (使用 --port %1); 用 Ctrl+C 停止")},
    {MessageId::CliLookupRange, QT_TRANSLATE_NOOP("Messages", "--lookup 只能是 1、2 或 3")},
    {MessageId::CliFormRange, QT_TRANSLATE_NOOP("Messages", "--form 只能是 1 到 10 的数字")},
    {MessageId::CliEncodingValues,
     QT_TRANSLATE_NOOP("Messages", "--encoding 只能是 auto、gbk 或 utf-8")},
    {MessageId::CliLookupNeedsTemplate,
     QT_TRANSLATE_NOOP("Messages", "--lookup 需要 --template, 它所指的索引文件在模板里")},
    {MessageId::CliForceHint, QT_TRANSLATE_NOOP("Messages", "用 --force 照样全部下载")},
    {MessageId::CliLookupRequired,
     QT_TRANSLATE_NOOP("Messages", "必须给出 --lookup N: 使用其格式的索引文件")},
    {MessageId::CliDelimiterValues,
     QT_TRANSLATE_NOOP("Messages", "--delimiter 只能是 comma、semicolon 或 tab")},
    {MessageId::CliHeaderConflict,
     QT_TRANSLATE_NOOP("Messages", "--header 和 --no-header 不能同时给出")},
    {MessageId::CliSpreadsheetName, QT_TRANSLATE_NOOP("Messages", "OUT 必须以 .csv 或 .xlsx 结尾")},
    {MessageId::CliPortNeedsDevice, QT_TRANSLATE_NOOP("Messages", "--port 需要一个设备")},
    {MessageId::CliSpeedValues, QT_TRANSLATE_NOOP("Messages", "--speed 只能是 %1 之一")},
    {MessageId::CliRetriesNumber, QT_TRANSLATE_NOOP("Messages", "--retries 需要一个数字")},
    {MessageId::CliAtxOutput,
     QT_TRANSLATE_NOOP("Messages", "'%1' 以 atx 结尾; 模板文件以 .ATC 文件写出")},
    {MessageId::CliBadWait,
     QT_TRANSLATE_NOOP("Messages",
                       "错误的等待 '%1' (--keys 的第 %2 项): wait:MS 要整数毫秒, 例如 wait:700")},
    {MessageId::CliWaitTooLong,
     QT_TRANSLATE_NOOP("Messages", "等待 '%1' (--keys 的第 %2 项) 超过一天 (%3 ms)")},
    {MessageId::CliBadKey,
     QT_TRANSLATE_NOOP(
         "Messages",
         "错误的按键 '%1' (--keys 的第 %2 项): 按键是按键代码 1 到 20 (1 到 12 为上方按键区, 13 "
         "BS, 14 SP, 15 上, 16 下, 17 Alpha, 18 FN, 19 ESC, 20 电源键) 或 wait:MS")},
    {MessageId::CliBadTime,
     QT_TRANSLATE_NOOP("Messages",
                       "错误的 --time '%1': 应为 YYYY-MM-DDTHH:MM:SS, 例如 2024-12-09T08:05:00")},
    {MessageId::CliCannotRead, QT_TRANSLATE_NOOP("Messages", "无法读取")},
    {MessageId::CliRecordTooLong,
     QT_TRANSLATE_NOOP("Messages", "第 %1 行: 一条记录最多 %2 字节, 并且不能含有 CR")},
    {MessageId::CliModeValues,
     QT_TRANSLATE_NOOP("Messages", "--mode 只能是 auto、program 或 lookup")},
    {MessageId::CliCradleSpeedValues,
     QT_TRANSLATE_NOOP("Messages", "--cradle-speed 只能是 %1 之一")},
    {MessageId::CliBadOptionValue, QT_TRANSLATE_NOOP("Messages", "%1 的值 '%2' 不对")},

    {MessageId::ShowTemplate, QT_TRANSLATE_NOOP("Messages", "模板: %1")},
    {MessageId::ShowStart, QT_TRANSLATE_NOOP("Messages", "启动: %1")},
    {MessageId::ShowMainMenu, QT_TRANSLATE_NOOP("Messages", "主菜单")},
    {MessageId::ShowForm, QT_TRANSLATE_NOOP("Messages", "窗体 %1")},
    {MessageId::ShowMenu, QT_TRANSLATE_NOOP("Messages", "菜单 %1")},
    {MessageId::ShowUnknownTarget, QT_TRANSLATE_NOOP("Messages", "? (目标 %1)")},
    {MessageId::ShowUnknownCode, QT_TRANSLATE_NOOP("Messages", "? (代码 %1)")},
    {MessageId::ShowNone, QT_TRANSLATE_NOOP("Messages", "无")},
    {MessageId::ShowFieldSeparator, QT_TRANSLATE_NOOP("Messages", "字段分隔符: %1")},
    {MessageId::ShowFieldSeparators, QT_TRANSLATE_NOOP("Messages", "字段分隔符: %1, %2")},
    {MessageId::ShowPort, QT_TRANSLATE_NOOP("Messages", "端口: %1, 速度 %2 bit/s")},
    {MessageId::ShowSystemSettings,
     QT_TRANSLATE_NOOP(
         "Messages", "系统设定: 上传 %1, 下载 %2, 速度 %3, 背光 %4, 删除数据 %5, 数据笔数提示 %6")},
    {MessageId::ShowSecurity, QT_TRANSLATE_NOOP("Messages", "安全密码: %1; 受保护: %2")},
    {MessageId::ShowPasswordSet, QT_TRANSLATE_NOOP("Messages", "已设定 (不显示)")},
    {MessageId::ShowNothing, QT_TRANSLATE_NOOP("Messages", "没有")},
    {MessageId::ShowBarcodes, QT_TRANSLATE_NOOP("Messages", "条码: %1")},
    {MessageId::ShowScanning, QT_TRANSLATE_NOOP("Messages", "扫描: %1, %2, 超时 %3 秒")},
    {MessageId::ShowScanningInverted,
     QT_TRANSLATE_NOOP("Messages", "扫描: %1, %2, 超时 %3 秒, 也读反色条码")},
    {MessageId::ShowWedge,
     QT_TRANSLATE_NOOP("Messages", "键盘仿真: %1, 字符间隔 %2 ms, 超时 %3 秒, 每笔数据后换行")},
    {MessageId::ShowWedgeNoLineBreak,
     QT_TRANSLATE_NOOP("Messages", "键盘仿真: %1, 字符间隔 %2 ms, 超时 %3 秒, 不换行")},
    {MessageId::ShowMenusHeading, QT_TRANSLATE_NOOP("Messages", "菜单:")},
    {MessageId::ShowMenuHead, QT_TRANSLATE_NOOP("Messages", "  菜单 %1  标题 %2, Esc -> %3")},
    {MessageId::ShowMenuHeadTitleShown,
     QT_TRANSLATE_NOOP("Messages", "  菜单 %1  标题 %2 (显示), Esc -> %3")},
    {MessageId::ShowEmptyMenus, QT_TRANSLATE_NOOP("Messages", "  (空菜单: %1)")},
    {MessageId::ShowFormsHeading, QT_TRANSLATE_NOOP("Messages", "窗体:")},
    {MessageId::ShowFormHead,
     QT_TRANSLATE_NOOP("Messages", "  窗体 %1  Esc -> %2, 完成后 -> %3, 数据 %4")},
    {MessageId::ShowFormStamps, QT_TRANSLATE_NOOP("Messages", "    日期 %1, 时间 %2, 索引文件 %3")},
    {MessageId::ShowFormLine, QT_TRANSLATE_NOOP("Messages", "    第 %1 行: %2%3")},
    {MessageId::ShowLength, QT_TRANSLATE_NOOP("Messages", "长度 %1-%2")},
    {MessageId::ShowSource, QT_TRANSLATE_NOOP("Messages", "输入 %1")},
    {MessageId::ShowIndex, QT_TRANSLATE_NOOP("Messages", "索引 %1")},
    {MessageId::ShowInitial, QT_TRANSLATE_NOOP("Messages", "初始值 %1")},
    {MessageId::ShowPrefix, QT_TRANSLATE_NOOP("Messages", "前缀 %1")},
    {MessageId::ShowSuffix, QT_TRANSLATE_NOOP("Messages", "后缀 %1")},
    {MessageId::ShowFixedLength, QT_TRANSLATE_NOOP("Messages", "固定长度 %1")},
    {MessageId::ShowPartial, QT_TRANSLATE_NOOP("Messages", "截取条码第 %1 位起最多 %2 位")},
    {MessageId::ShowMustStartWith, QT_TRANSLATE_NOOP("Messages", "必须以 %1 开头")},
    {MessageId::ShowIndexField, QT_TRANSLATE_NOOP("Messages", "字段%1")},
    {MessageId::ShowIndexFieldMinus, QT_TRANSLATE_NOOP("Messages", "-字段%1")},
    {MessageId::ShowIndexFieldPlus, QT_TRANSLATE_NOOP("Messages", "+字段%1")},
    {MessageId::ShowEmptyForms, QT_TRANSLATE_NOOP("Messages", "  (空窗体: %1)")},
    {MessageId::ShowLookupsHeading, QT_TRANSLATE_NOOP("Messages", "索引文件:")},
    {MessageId::ShowLookupNotDefined, QT_TRANSLATE_NOOP("Messages", "  %1: 未定义")},
    {MessageId::ShowLookupFile,
     QT_TRANSLATE_NOOP("Messages",
                       "  %1: 记录长度 %2, 字段数 %3, 索引字段 %4, %5, %6, 数据不存在时: %7")},
    {MessageId::ShowSeparator, QT_TRANSLATE_NOOP("Messages", "分隔符 %1")},
    {MessageId::ShowFixedPositions, QT_TRANSLATE_NOOP("Messages", "固定位置")},
    {MessageId::ShowUploadable, QT_TRANSLATE_NOOP("Messages", "可上传")},
    {MessageId::ShowNoUpload, QT_TRANSLATE_NOOP("Messages", "不可上传")},
    {MessageId::ShowLookupField, QT_TRANSLATE_NOOP("Messages", "    字段 %1: 起始 %2, 长度 %3")},

    {MessageId::SimState, QT_TRANSLATE_NOOP("Messages", "状态: %1")},
    {MessageId::SimCursor, QT_TRANSLATE_NOOP("Messages", "光标: 第 %1 行, 第 %2 列")},
    {MessageId::SimAlphabetMode, QT_TRANSLATE_NOOP("Messages", "字母模式: 开")},
    {MessageId::SimPendingLetter, QT_TRANSLATE_NOOP("Messages", "待定字母: %1")},
    {MessageId::SimFormsCompleted, QT_TRANSLATE_NOOP("Messages", "完成的窗体: %1")},
    {MessageId::SimMessage, QT_TRANSLATE_NOOP("Messages", "信息: %1: %2")},
    {MessageId::SimPostedCommand, QT_TRANSLATE_NOOP("Messages", "发出的命令: %1")},
    {MessageId::SimPostedNew, QT_TRANSLATE_NOOP("Messages", "发出的命令: %1 (新建)")},
};

// Count has to remain the last enumerator, with the ones before it numbered from 0 without gaps,
// for its value to equal the number of texts. It is converted to size_t once here so that it
// compares directly with array sizes and indexes.
constexpr std::size_t kCount = static_cast<std::size_t>(MessageId::Count);
// This makes the bounds test in SourceText sufficient. With five identifiers and four rows, index
// 4 would pass the test against kCount and read past the end of the table. A forgotten row or a
// surplus one therefore stops the build. It says nothing about two rows that have changed places,
// which the order check below covers.
static_assert(std::size(kCatalogue) == kCount, "one text for each message identifier");

// Proves that row i carries the identifier whose value is i, which is what lets SourceText index
// the table instead of searching it. Being constexpr, it can run inside the static_assert. It
// walks the rows that exist and so cannot notice one missing from the end; the size check above is
// needed as well.
constexpr bool InIdentifierOrder() {
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
        // The first row that is out of place ends the check. If the rows with identifiers 1 and 2
        // were swapped, i = 1 would find 2 and the result would be false. A row entered twice is
        // caught too: its second copy stands one place further on but still carries the earlier
        // number. Row 0 ties Verbatim to the value 0, on which the fallback in SourceText relies.
        if (static_cast<std::size_t>(kCatalogue[i].id) != i) {
            return false;
        }
    }
    return true;
}
// A failure here means that a row was inserted or moved without the same change in the
// enumeration, or the other way round. Without this check the program would build and show a
// neighbouring text for each identifier in the shifted stretch, with values landing in markers
// meant for something else.
static_assert(InIdentifierOrder(), "the catalogue lists its texts in the identifiers' order");

// The marker rule shared by FillArguments and ArgumentCount, kept in one place so that both
// recognise the same markers. Zero is left out because values are numbered from 1. The plain
// comparison does not depend on the locale, and it accepts negative char values, which the bytes
// of non-ASCII text can be and which std::isdigit must not be given.
bool IsDigitOneToNine(char c) {
    return c >= '1' && c <= '9';
}

}  // namespace

// Finds the text in constant time, by using the identifier as the row number. The view refers to a
// literal in the table, so a caller may keep it for as long as it likes. Markers are still in it
// and no translation has taken place; a caller that wants readable text passes it, or its
// translation, on to FillArguments together with the values.
std::string_view SourceText(MessageId id) {
    // The conversion to an unsigned type lets one comparison cover both ends of the range: a
    // negative value would turn into a very large index and fail the test just as one beyond the
    // end does.
    const auto index = static_cast<std::size_t>(id);
    // An identifier from outside the enumeration (a cast gone wrong) reads as Verbatim.
    return index < kCount ? kCatalogue[index].text : kCatalogue[0].text;
}

// Scans the pattern once from left to right and builds a new string, leaving the pattern and the
// values untouched. At each '%' it looks one character ahead and decides between an escaped
// percent sign, a value and ordinary text; whatever is not recognised is copied. With the values
// "COM3" and "busy", the pattern "%1: %2 (%3)" gives "COM3: busy (%3)". Surplus values are
// ignored, so neither too few nor too many is an error.
std::string FillArguments(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    // The extra 32 bytes are room for the values, to spare most short messages a second
    // allocation. They are no limit: the string grows by itself when the values are longer.
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The look-ahead is allowed only while another character follows. A string_view need not
        // end in a zero, so reading past its last character would be out of bounds. A '%' at the
        // very end fails this test and is copied as ordinary text, so "100%" stays "100%".
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            // Tested before the digits so that a text can show a percent sign directly in front of
            // a number. In "%%1" the first two characters become one '%', and the 1 that follows
            // is then plain text, giving "%1" with no value inserted.
            if (next == '%') {
                out += '%';
                // Skips the second '%'; the loop's own step accounts for the first. Without this
                // the second sign would be examined again as the start of a marker, and "%%1"
                // would yield a percent sign followed by the first value.
                ++i;
                continue;
            }
            // A marker has exactly one digit. "%12" is therefore the first value followed by the
            // character 2, and a text can take nine values at most. "%0" and a '%' before a letter
            // or a space do not qualify and are copied as they stand.
            if (IsDigitOneToNine(next)) {
                // Turns the marker's number, which starts at 1, into an index that starts at 0:
                // '1' gives 0 and '9' gives 8. The digit test above guarantees that the
                // subtraction is not negative, so the conversion to size_t cannot wrap round to a
                // huge index.
                const auto n = static_cast<std::size_t>(next - '1');
                // With two values, "%3" gives n = 2, which is not below 2, so control drops out of
                // the nested tests to the plain copy at the bottom of the loop. The '%' is copied
                // in this round and the 3 in the next, which leaves the marker visible in the
                // result instead of reading beyond the values.
                if (n < args.size()) {
                    // The value goes straight to the output, which is not scanned again, so
                    // percent signs in a file name need no escaping by the caller. An empty value
                    // simply removes its marker; the spaces and punctuation round it stay.
                    out += args[n];
                    // Steps over the digit, which the marker has used up. Otherwise the next round
                    // would copy it as text, and "%1" with the value "COM3" would come out as
                    // "COM31".
                    ++i;
                    continue;
                }
            }
        }
        // Reached by ordinary characters and by each '%' that began no usable marker. Text is
        // copied byte by byte, which keeps Chinese characters whole in UTF-8: the bytes of a
        // multi-byte character all lie above the ASCII range, so none of them can be mistaken for
        // '%' or a digit.
        out += c;
    }
    return out;
}

// Fills in the message's own text, then adds its details beneath it by calling itself. It reads
// args but not valueMessages, because Message::AddValue has already called this function for a
// value that is itself a message and stored the result in args. The two must stay in step: code
// that changes a nested value afterwards has to renew its entry in args, or the old wording
// appears here. The recursion ends because a message holds its details by value and so cannot
// contain itself.
std::string ChineseText(const Message& message) {
    // For Verbatim the pattern is just "%1", so its text passes through unaltered, percent signs
    // included. If a Verbatim message has no values at all, the marker finds nothing to replace it
    // and stays in the result; Message::empty() is true for that case and for an empty text, and
    // lets a caller tell them apart from a message with something to say.
    std::string text = FillArguments(SourceText(message.id), message.args);
    for (const Message& detail : message.details) {
        // The line break goes in front of each detail, so the result has none at its end and a
        // message without details gains none. Details of a detail follow directly below it, before
        // the next one at the upper level, and are not indented. A text that contains line breaks
        // of its own takes up several lines.
        text += '\n' + ChineseText(detail);
    }
    return text;
}

// Returns the highest marker number, from 0 to 9, and not how many markers there are.
// CliEmulatorReady has %1 twice and gives 1; PortsFailed has its markers in the order %2, %1, %3
// and gives 3; a text holding just "%3" would also give 3, since a caller must supply three values
// before the third can be reached. It must read markers by the same rules as FillArguments, so a
// change to the syntax belongs in both.
int ArgumentCount(std::string_view pattern) {
    // Starting from 0 makes 0 the answer for an empty pattern and for one without markers, such as
    // the plain captions.
    int most = 0;
    // Stops one character early because each test looks at the one after it. A '%' in last place
    // is therefore not counted, in keeping with FillArguments, which copies it. The bound is
    // written as i + 1 < size() because size() is unsigned: size() - 1 would wrap round to a huge
    // number for an empty pattern and the loop would read outside it.
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] == '%') {
            if (pattern[i + 1] == '%') {
                // Passes over both signs of an escaped percent, so that "%%2" counts as no marker.
                // Without the extra step the second '%' would be taken together with the 2, and
                // the caller would be told of two values that FillArguments has no place for.
                ++i;
            } else if (IsDigitOneToNine(pattern[i + 1])) {
                // Keeps the larger number because markers may come in any order: for "%2 %1 %3"
                // the running result is 2, 2, 3. Subtracting '0' gives the marker's number itself,
                // from 1 to 9, while FillArguments subtracts '1' because it needs an index. The
                // digit is not skipped here, which does no harm: the next round sees that it is
                // not a '%' and moves on.
                most = std::max(most, pattern[i + 1] - '0');
            }
        }
    }
    return most;
}

}  // namespace agk36
