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

    {MessageId::TerminalNotReady, QT_TRANSLATE_NOOP("Messages", "终端机尚未就绪!!")},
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
    {MessageId::LookupLineTooLongNoCr,
     QT_TRANSLATE_NOOP("Messages",
                       "索引文件第 %1 行太长 (%2 字节, 一行最多 %3 字节), 文件没有下载!!\n"
                       "(每行须以 CR LF 结束)")},
    {MessageId::LookupFileChanged,
     QT_TRANSLATE_NOOP("Messages", "索引文件在下载中被修改, 下载中止!!")},

    {MessageId::DataFilesFilter, QT_TRANSLATE_NOOP("Messages", "Data files {*.TXT}")},
    {MessageId::CannotCreateFile, QT_TRANSLATE_NOOP("Messages", "打开 / 新建文件失败!!")},
    {MessageId::CannotCreateFileBecause,
     QT_TRANSLATE_NOOP("Messages", "打开 / 新建文件失败!! (%1)")},
    {MessageId::Timeout, QT_TRANSLATE_NOOP("Messages", "超时!!")},
    {MessageId::CannotGetThrough, QT_TRANSLATE_NOOP("Messages", "通讯端口无法连通!!")},
    {MessageId::ReceiveDoneQuestion,
     QT_TRANSLATE_NOOP("Messages", "完成： 共接收 %1 笔数据. \n立即浏览接收到的数据吗??")},
    {MessageId::NothingReceived, QT_TRANSLATE_NOOP("Messages", "没有接收到任何数据!!")},
    {MessageId::CannotWriteFile,
     QT_TRANSLATE_NOOP("Messages", "写入数据文件失败, 接收的数据没有保存!!")},
    {MessageId::CannotWriteFileBecause,
     QT_TRANSLATE_NOOP("Messages", "写入数据文件失败, 接收的数据没有保存!! (%1)")},
    {MessageId::TooManyBadFrames,
     QT_TRANSLATE_NOOP("Messages", "连续收到太多错误的数据, 接收中止!!")},
    {MessageId::PartialKept, QT_TRANSLATE_NOOP("Messages", "已确认接收的 %1 笔数据保存在 %2")},
    {MessageId::ReceiveStatus, QT_TRANSLATE_NOOP("Messages", "Data received : %1")},

    {MessageId::PortLost, QT_TRANSLATE_NOOP("Messages", "连接端口已断开!!")},
    {MessageId::Cancelled, QT_TRANSLATE_NOOP("Messages", "传输已取消!!")},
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
    return FillArguments(SourceText(message.id), message.args);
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
