// The texts the link shows, exactly as the user sees them.
#pragma once

namespace agk36::link_text {

constexpr char kErrorCaption[] = "错误";
constexpr char kDownloadDoneCaption[] = "Download";
constexpr char kReceiveCaption[] = "接收数据";

// Opening the port for a download or a lookup download.
constexpr char kDownloadPortCannotOpen[] = "连接端口无法打开!!";
constexpr char kDownloadCradleFailed[] = "设置红外线装置失败!!";
constexpr char kDownloadSettingsRefused[] = "设置连接端口失败!!";
// Opening the port for a receive.
constexpr char kReceivePortCannotOpen[] = "无法打开通讯端口!!";
constexpr char kReceiveCradleFailed[] = "无法设定红外线装置!!";

// Downloads.
constexpr char kTerminalNotReady[] = "终端机尚未就绪!!";
constexpr char kDownloadFailed[] = "下载失败!!";
constexpr char kRetryQuestion[] = "下载失败,再试一次吗??";
constexpr char kDownloadDone[] = "下载完毕!!";
constexpr char kCannotOpenFile[] = "无法打开文件!!";
// A lookup line longer than a packet can carry; %d the line number, %d its length, %d the limit.
constexpr char kLookupLineTooLong[] =
    "索引文件第 %d 行太长 (%d 字节, 一行最多 %d 字节), 文件没有下载!!";
// Added to the message above when the file has no CR at all, which makes it one line.
constexpr char kLookupLineEndHint[] = "\n(每行须以 CR LF 结束)";
// A line that fitted when the file was checked no longer does: the file changed meanwhile.
constexpr char kLookupFileChanged[] = "索引文件在下载中被修改, 下载中止!!";

// Receive.
constexpr char kCannotCreateFile[] = "打开 / 新建文件失败!!";
constexpr char kTimeout[] = "超时!!";
constexpr char kCannotGetThrough[] = "通讯端口无法连通!!";
constexpr char kReceiveDoneQuestion[] = "完成： 共接收 %d 笔数据. \n立即浏览接收到的数据吗??";
constexpr char kNothingReceived[] = "没有接收到任何数据!!";
constexpr char kCannotWriteFile[] = "写入数据文件失败, 接收的数据没有保存!!";
// The terminal kept sending frames that could not be taken (kMaxBadFramesInARow in a row).
constexpr char kTooManyBadFrames[] = "连续收到太多错误的数据, 接收中止!!";
// After a failed receive: %d the records the terminal was told we have, %s where they are.
constexpr char kPartialKept[] = "已确认接收的 %d 笔数据保存在 %s";

// The port went away in the middle of a command (a USB adapter pulled).
constexpr char kPortLost[] = "连接端口已断开!!";
// The user (or a signal) stopped the transfer.
constexpr char kCancelled[] = "传输已取消!!";

// The status box.
constexpr char kReceiveStatusFormat[] = "Data received : %d";
constexpr char kReceiveStatusWidthText[] = "Data received : 0   ";

}  // namespace agk36::link_text
