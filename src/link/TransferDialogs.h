// The dialog flow of the three transfers on top of the link: which file, the retry question, the
// messages, in the order and with the texts the user knows. Everything it asks or tells goes
// through the prompts; everything that touches the port (or reads a big lookup file) goes
// through the runner, so a desktop program can run those steps on a worker thread that owns the
// serial line while the questions are asked on the user-interface thread.
#pragma once

#include <functional>
#include <string>

#include "TerminalLink.h"
#include "TransferResult.h"
#include "seams/Prompts.h"
#include "template/ProgramImage.h"

namespace agk36 {

// One step of a transfer: opening the port, one attempt, closing, checking the lookup file, a
// receive.
using TransferStep = std::function<TransferResult()>;
// Runs a step and returns its result; must not return before the step has ended.
using TransferRunner = std::function<TransferResult(const TransferStep& step)>;

// The runner that runs the step at once, on the caller's thread.
TransferResult RunStepDirectly(const TransferStep& step);

// What a lookup download is asked to do beyond the port.
struct LookupDownloadRequest {
    // The file to send; empty: the open-file dialog asks, offering the last choice.
    std::string path;
    data::EncodingChoice encoding = data::EncodingChoice::Auto;
    // The template's lookup layout the records are checked against; nothing: no layout check.
    std::optional<data::LookupLayout> layout;
    // Offered when the file is spreadsheet data: opens the import with it. Nothing: the refusal
    // is only told.
    std::function<void(const std::string& path)> offerImport;
    // How the refusal of spreadsheet data names the import, in the reader's words.
    std::string importCommand = "agk36 lookup-import";
};

class TransferDialogs {
public:
    TransferDialogs(TerminalLink& link, Prompts& prompts, TransferRunner runner = RunStepDirectly);

    // The program download: opens the port (its failure message), then attempts; after a failed
    // attempt its message, then "下载失败,再试一次吗??" (Yes: a new attempt from the handshake);
    // after a good one "下载完毕!!". The port is closed at the end. The result of the last
    // attempt (Cancelled when the observer stopped it; nothing more is asked then).
    TransferResult DownloadProgram(const PortChoice& port, const ProgramImage& image);

    // The lookup file download: the open-file dialog offering the last choice (unless the
    // request names the file), the file's conversion and check ("无法打开文件!!", a line too
    // long, a character without a code page 936 form: nothing is sent), then, when records do
    // not fit the layout, the question whether to send them all the same (listing them), then
    // as DownloadProgram. A cancelled dialog ends at once: outcome Cancelled, nothing shown; No
    // to the question ends with RecordsDoNotFit.
    TransferResult DownloadLookupFile(const PortChoice& port,
                                      const LookupDownloadRequest& request = {});

    // The data receive: the save-file dialog, the receive, then "完成： 共接收 N 笔数据..." with
    // the offer to view the file, or the failure's messages ("没有接收到任何数据!!" after a
    // failed request or an early "OVER"), and where acknowledged records were kept. A receive
    // the user stopped after acknowledged records asks once whether to keep them, saying how
    // many and where; only Yes adds them to the partial file. Records that killed receives
    // left are told of first. A cancelled dialog ends at once: outcome Cancelled, nothing
    // shown.
    TransferResult ReceiveData(const PortChoice& port);

    // The lookup data file chosen last; offered again by the next dialog.
    const std::string& lastLookupFile() const { return lastLookupFile_; }

private:
    TransferResult RunDownload(const PortChoice& port, const TransferStep& attempt);
    void ShowFailure(const TransferResult& result, bool receive);
    // Where a failed receive's acknowledged records went, with the count the file holds now.
    void ShowKept(const TransferResult& result);
    void ShowRecovered(const RecoveredRecords& recovered);

    TerminalLink& link_;
    Prompts& prompts_;
    TransferRunner runner_;
    std::string lastLookupFile_;
};

}  // namespace agk36
