// The identifiers of the message catalogue: every text the core, the link and the command line
// tell the user. The texts themselves are in MessageCatalogue.cpp, in this order.
#pragma once

namespace agk36 {

enum class MessageId {
    Verbatim,  // a text shown as it is (see Message::Verbatim)

    // Captions.
    ErrorCaption,
    ProgramCaption,
    SaveAsCaption,
    NothingToRunCaption,
    ReceiveCaption,
    DownloadDoneCaption,

    // The template document and its file.
    SavePrompt,
    FormatError,
    CannotOpenTemplate,   // %1 the file, %2 the system's reason
    ReplaceAppendedName,  // %1 the file
    FormatErrorIn,        // %1 the file
    FileChangedOnDisk,    // %1 the file
    AtcFilter,
    AtxFilter,
    SaveFilter,

    // The simulator.
    NothingToRun,

    // Opening the port.
    DownloadPortCannotOpen,
    DownloadCradleFailed,
    DownloadSettingsRefused,
    ReceivePortCannotOpen,
    ReceiveCradleFailed,

    // Downloads.
    TerminalNotReady,
    DownloadFailed,
    RetryQuestion,
    DownloadDone,
    Downloading,
    LookupFilesFilter,
    AllFilesFilter,
    CannotOpenFile,
    CannotOpenFileBecause,  // %1 the system's reason
    LookupLineTooLong,      // %1 the line, %2 its length, %3 the most a line may hold
    LookupLineTooLongNoCr,  // the same, for a file without any CR
    LookupFileChanged,

    // Receive.
    DataFilesFilter,
    CannotCreateFile,
    CannotCreateFileBecause,  // %1 the system's reason
    Timeout,
    CannotGetThrough,
    ReceiveDoneQuestion,  // %1 the records
    NothingReceived,
    CannotWriteFile,
    CannotWriteFileBecause,  // %1 the system's reason
    TooManyBadFrames,
    PartialKept,    // %1 the records, %2 the file that keeps them
    ReceiveStatus,  // %1 the records so far

    // Any transfer.
    PortLost,
    Cancelled,

    Count  // not a message: the number of identifiers
};

}  // namespace agk36
