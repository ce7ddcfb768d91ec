// The message catalogue: each text the core, the link and the command line show, once, in the
// program's own language. The translation tools find the texts by QT_TRANSLATE_NOOP; the core
// has no Qt, so the macro only marks them here.
#include <algorithm>
#include <array>
#include <cstddef>

#include "Message.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace agk36 {

namespace {

struct CatalogueEntry {
    MessageId id;
    const char* text;
};

constexpr CatalogueEntry kCatalogue[] = {
    {MessageId::Verbatim, "%1"},

    {MessageId::ErrorCaption, QT_TRANSLATE_NOOP("Messages", "错误")},
    {MessageId::ProgramCaption,
     QT_TRANSLATE_NOOP("Messages", "Norvatek's K36 Application Generator")},
    {MessageId::SaveAsCaption, QT_TRANSLATE_NOOP("Messages", "另存为")},
    {MessageId::NothingToRunCaption, QT_TRANSLATE_NOOP("Messages", "没有可执行的程序")},
    {MessageId::ReceiveCaption, QT_TRANSLATE_NOOP("Messages", "接收数据")},
    {MessageId::DownloadDoneCaption, QT_TRANSLATE_NOOP("Messages", "Download")},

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
    {MessageId::SaveFilter, QT_TRANSLATE_NOOP("Messages", "Application Template (*.ATC)")},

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
    {MessageId::LookupFilesFilter, QT_TRANSLATE_NOOP("Messages", "Lookup data files {*.TXT}")},
    {MessageId::AllFilesFilter, QT_TRANSLATE_NOOP("Messages", "All files {*.*}")},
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

    {MessageId::DataFilesFilter, QT_TRANSLATE_NOOP("Messages", "Data files {*.TXT}")},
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
};

constexpr std::size_t kCount = static_cast<std::size_t>(MessageId::Count);
static_assert(std::size(kCatalogue) == kCount, "one text for each message identifier");

constexpr bool InIdentifierOrder() {
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InIdentifierOrder(), "the catalogue lists its texts in the identifiers' order");

bool IsDigitOneToNine(char c) {
    return c >= '1' && c <= '9';
}

}  // namespace

std::string_view SourceText(MessageId id) {
    const auto index = static_cast<std::size_t>(id);
    // An identifier from outside the enumeration (a cast gone wrong) reads as Verbatim.
    return index < kCount ? kCatalogue[index].text : kCatalogue[0].text;
}

std::string FillArguments(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (IsDigitOneToNine(next)) {
                const auto n = static_cast<std::size_t>(next - '1');
                if (n < args.size()) {
                    out += args[n];
                    ++i;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string ChineseText(const Message& message) {
    std::string text = FillArguments(SourceText(message.id), message.args);
    for (const Message& detail : message.details) {
        text += '\n' + ChineseText(detail);
    }
    return text;
}

int ArgumentCount(std::string_view pattern) {
    int most = 0;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] == '%') {
            if (pattern[i + 1] == '%') {
                ++i;
            } else if (IsDigitOneToNine(pattern[i + 1])) {
                most = std::max(most, pattern[i + 1] - '0');
            }
        }
    }
    return most;
}

}  // namespace agk36
