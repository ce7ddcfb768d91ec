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
    CannotOpenTemplate,   // %1 the file, %2 the reason
    CannotSaveTemplate,   // %1 the file, %2 the reason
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
    // The same with the port and what to check, on a second line: %1 the port and its device
    // ("COM1 (/dev/ttyUSB0)"), %2 the system's reason where the text has one.
    DownloadPortCannotOpenAt,
    DownloadCradleFailedAt,
    DownloadSettingsRefusedAt,
    ReceivePortCannotOpenAt,
    ReceiveCradleFailedAt,

    // Downloads.
    TerminalNotReady,
    TerminalNotReadyAt,  // %1 the port and its device
    DownloadFailed,
    RetryQuestion,
    DownloadDone,
    Downloading,
    LookupFilesFilter,
    AllFilesFilter,
    CannotOpenFile,
    CannotOpenFileBecause,  // %1 the system's reason
    LookupLineTooLong,      // %1 the line, %2 its length, %3 the most a line may hold
    LookupFileChanged,
    LookupNoCp936Form,      // %1 the line, %2 the column, %3 the character, %4 its code (U+4E2D)
    LookupNotText,          // %1 the line, %2 the column, %3 the file's encoding
    LookupMisfitsRefused,   // %1 the records that do not fit, %2 the lookup file (1 to 3)
    LookupMisfitsQuestion,  // the same
    MisfitRecordTooLong,    // %1 the line, %2 its bytes, %3 the record length
    MisfitTooManyFields,    // %1 the line, %2 its fields, %3 the layout's
    MisfitFieldTooLong,     // %1 the line, %2 the field, %3 its bytes, %4 its maximum
    MisfitsMore,            // %1 the records that do not fit and are not listed
    LookupNotDefined,       // %1 the lookup file (1 to 3)

    // Receive.
    DataFilesFilter,
    CannotCreateFile,
    CannotCreateFileBecause,  // %1 the system's reason
    Timeout,
    CannotGetThrough,
    RequestTimedOutAt,        // %1 the port and its device
    CannotGetThroughAt,       // %1 the port and its device
    ReceiveDoneQuestion,      // %1 the records
    AppendOrReplaceQuestion,  // %1 the data file that is there already
    NothingReceived,
    CannotWriteFile,
    CannotWriteFileBecause,  // %1 the system's reason
    TooManyBadFrames,
    PartialKept,     // %1 the records added, %2 the file that keeps them, %3 the records in it now
    PartialNotKept,  // %1 the records, %2 the file, %3 the system's reason, %4 where they stay
    CancelledKeepQuestion,  // %1 the records, %2 the file they will be added to
    CancelledPartialKept,   // as PartialKept, after a stop the command line cannot ask about
    RecoveredKept,          // as PartialKept, for the records an interrupted receive left
    RecoveryFailed,         // %1 the file left, %2 the file, %3 the system's reason
    NothingToRecover,       // %1 the file
    ReceiveStatus,          // %1 the records so far
    // One receive at a time into a data file, and the files a receive keeps for itself.
    ReceiveLocked,   // %1 the data file
    OwnFileRefused,  // %1 the file, %2 why it is not used

    // Any transfer.
    PortLost,
    Cancelled,

    // What a transfer is doing before its data moves.
    CheckingLookupFile,
    Connecting,  // %1 the port and the device it stands for
    SettingUpCradle,
    WaitingForTerminal,
    RequestingData,

    // Several terminals at once.
    TooManyPorts,  // %1 the most at once
    SameDevice,    // %1 and %2 the ports, %3 the device both stand for
    SamePortFile,  // %1 and %2 the ports, %3 the file both would write
    ReceivedInto,  // %1 the records, %2 the file
    PortsFailed,   // %1 the ports that failed, %2 all ports, %3 the names of the failed ones

    // Spreadsheet data into a lookup file.
    ImportFieldOutsideRecord,  // %1 lookup file, %2 field, %3 start, %4 length, %5 record length
    ImportFieldsOverlap,       // %1 lookup file, %2 and %3 the fields
    ImportFieldTooLong,        // %1 row, %2 column, %3 bytes, %4 the most
    ImportFieldHasSeparator,   // %1 row, %2 column, %3 the separator
    ImportFieldHasLineBreak,   // %1 row, %2 column
    ImportNoCp936Form,         // %1 row, %2 column, %3 the character, %4 its code
    ImportNotText,             // %1 row, %2 column
    ImportTooManyColumns,      // %1 row, %2 its columns, %3 the layout's fields
    ImportRecordTooLong,       // %1 row, %2 bytes, %3 the most
    ImportUnclosedQuote,       // %1 row, %2 column
    ImportProblemsFound,       // %1 the problems, %2 the file not written
    ImportProblemsMore,        // %1 the problems not listed
    CannotWriteOutput,         // %1 the file, %2 the reason

    // Received records as a spreadsheet.
    RecordsLineHeader,
    RecordsFieldHeader,  // %1 the field's number
    RecordsSheetName,

    // The spreadsheet border: exports by the form's columns, workbooks read, data refused.
    RecordsDateHeader,
    RecordsTimeHeader,
    RecordsUndisplayable,  // %1 the characters shown as a mark
    RecordsNoSuchForm,     // %1 the form asked for
    XlsxCellTooLong,       // %1 the data file's line, %2 the field, %3 its characters, %4 the most
    XlsxTooManyColumns,    // %1 the columns, %2 the most
    XlsxTooManyRows,       // %1 the most records
    XlsxCellNotWritten,    // %1 the data file's line, %2 the field
    XlsxNotWritten,
    LookupIsSpreadsheet,          // %1 the command that imports it
    LookupIsSpreadsheetQuestion,  // %1 the command that imports it
    WorkbookOldXls,
    WorkbookDamaged,      // %1 what is wrong
    WorkbookNoSuchSheet,  // %1 the sheet asked for
    WorkbookNotAWorkbook,
    LookupSeparatorCannotSeparate,  // %1 the lookup file, %2 the separator's code

    // Why a file could not be read or written: the value of the messages above that take a
    // reason, when the program itself knows it (else the system's own text is the value).
    ReasonNoSuchFile,
    ReasonIsFolder,
    ReasonNamedPipe,
    ReasonDevice,
    ReasonSocket,
    ReasonNotRegularFile,
    ReasonInUse,
    ReasonReadOnly,
    ReasonFolderMissing,
    ReasonNoPermissionToRead,
    ReasonNoPermissionToWrite,
    ReasonDiskFull,
    ReasonDiskQuota,
    ReasonNameTooLong,
    // Why a file the receive keeps for itself, or its data file, is not used.
    ReasonIsLink,
    ReasonOtherOwner,
    ReasonOpenToOthers,
    ReasonLinkToOthersFile,

    // The command line's own words: its help, usage errors and results.
    CliUsage,
    CliAbout,
    CliCommandsHeading,
    CliGeneralHelpEnd,
    CliListCommandsHint,
    CliLangValues,
    CliUnknownOption,  // %1 the option
    CliNoCommand,
    CliHelpTakesOneCommand,
    CliUnknownCommand,  // %1 the name given
    CliOptionValueProblem,
    CliMissingArgument,     // %1 the argument's name
    CliUnexpectedArgument,  // %1 the argument
    CliUsageLine,           // %1 the command's synopsis
    CliMoreHelp,            // %1 the command
    CliArgumentsHeading,
    CliOptionsHeading,
    CliMoreOptions,
    CliLangOptionHelp,
    CliHelpOptionHelp,
    CliVersion,  // %1 the version
    CliNewSummary,
    CliTemplateToWrite,
    CliConvertSummary,
    CliConvertIn,
    CliConvertOut,
    CliImageSummary,
    CliTemplateToRead,
    CliImageOut,
    CliShowSummary,
    CliSimulateSummary,
    CliTemplateToRun,
    CliKeysOption,
    CliTimeOption,
    CliJsonOption,
    CliSimulateNotes,
    CliDownloadSummary,
    CliTemplateToDownload,
    CliDownloadLookupSummary,
    CliLookupDataArgument,
    CliDownloadLookupNotes,
    CliReceiveSummary,
    CliReceiveOutfile,
    CliReceiveNotes,
    CliSeveralPortsNote,
    CliSeveralPortsReceiveNote,
    CliTemplateSettingsOption,
    CliPortOption,   // %1 the port names, %2 the most ports at once
    CliSpeedOption,  // %1 the speeds
    CliCradleOption,
    CliRetriesOption,
    CliRecoverOption,
    CliAppendOption,
    CliCheckLookupOption,
    CliForceOption,
    CliEncodingOption,
    CliDelimiterOption,
    CliHeaderOption,
    CliNoHeaderOption,
    CliLookupLayoutOption,
    CliLookupImportSummary,
    CliLayoutTemplateArgument,
    CliCsvArgument,
    CliLookupOutArgument,
    CliLookupImportNotes,
    CliRecordsExportSummary,
    CliSeparatorTemplateArgument,
    CliReceivedFileArgument,
    CliSpreadsheetOutArgument,
    CliRecordsExportNotes,
    CliSheetOption,
    CliFormOption,
    CliEmulateSummary,
    CliEmRecordsOption,
    CliEmSaveImageOption,
    CliEmSaveLookupOption,
    CliEmModeOption,
    CliEmReplyDelayOption,
    CliEmSpeedOption,  // %1 the speeds
    CliEmCradleOption,
    CliEmCradleSpeedOption,
    CliEmCradleNoisyOption,
    CliEmExchangesOption,
    CliEmSilentOption,
    CliEmIgnoreHandshakesOption,
    CliEmNakOption,
    CliEmNoAnswerOption,
    CliEmLateOption,
    CliEmWrongReplyOption,
    CliEmQuietAfterOption,
    CliEmHangUpAfterOption,
    CliEmIgnoreReadsOption,
    CliEmReadReplyOption,
    CliEmBadSumOption,
    CliEmRepeatOption,
    CliEmulateNotes,
    CliEmulatorReady,              // %1 the device
    CliEmulatorReadyBehindCradle,  // %1 the device
    CliLookupRange,
    CliFormRange,
    CliEncodingValues,
    CliLookupNeedsTemplate,
    CliForceHint,
    CliLookupRequired,
    CliDelimiterValues,
    CliHeaderConflict,
    CliSpreadsheetName,
    CliPortNeedsDevice,
    CliSpeedValues,  // %1 the speeds
    CliRetriesNumber,
    CliAtxOutput,    // %1 the file
    CliBadWait,      // %1 the token, %2 its place
    CliWaitTooLong,  // %1 the token, %2 its place, %3 the longest wait
    CliBadKey,       // %1 the token, %2 its place
    CliBadTime,      // %1 the time given
    CliCannotRead,
    CliRecordTooLong,  // %1 the line, %2 the most bytes
    CliModeValues,
    CliCradleSpeedValues,  // %1 the speeds
    CliBadOptionValue,     // %1 the option, %2 the value

    // The command line's own words: its help, usage errors and results.
    ShowTemplate,  // %1 the file
    ShowStart,     // %1 the form or menu
    ShowMainMenu,
    ShowForm,           // %1 the form's number
    ShowMenu,           // %1 the menu's number
    ShowUnknownTarget,  // %1 the code
    ShowUnknownCode,    // %1 the code
    ShowNone,
    ShowFieldSeparator,   // %1 the separator
    ShowFieldSeparators,  // %1 and %2 the separators
    ShowPort,             // %1 the port, %2 the speed
    ShowSystemSettings,   // %1 to %6 the settings' values
    ShowSecurity,         // %1 whether a password is set, %2 what it protects
    ShowPasswordSet,
    ShowNothing,
    ShowBarcodes,          // %1 the symbologies read
    ShowScanning,          // %1 the scan mode, %2 the repeats, %3 the time-out
    ShowScanningInverted,  // %1 the scan mode, %2 the repeats, %3 the time-out
    ShowWedge,             // %1 the keyboard, %2 the delay, %3 the time-out
    ShowWedgeNoLineBreak,  // %1 the keyboard, %2 the delay, %3 the time-out
    ShowMenusHeading,
    ShowMenuHead,            // %1 the number, %2 the title, %3 the Esc target
    ShowMenuHeadTitleShown,  // %1 the number, %2 the title, %3 the Esc target
    ShowEmptyMenus,          // %1 how many
    ShowFormsHeading,
    ShowFormHead,       // %1 the number, %2 the Esc target, %3 the next target, %4 the data action
    ShowFormStamps,     // %1 the date stamp, %2 the time stamp, %3 the lookup file
    ShowFormLine,       // %1 the line, %2 its type, %3 its attributes
    ShowLength,         // %1 to %2
    ShowSource,         // %1 the source
    ShowIndex,          // %1 the lookup field
    ShowInitial,        // %1 the text
    ShowPrefix,         // %1 the text
    ShowSuffix,         // %1 the text
    ShowFixedLength,    // %1 the length
    ShowPartial,        // %1 the start, %2 the most
    ShowMustStartWith,  // %1 the text
    ShowIndexField,     // %1 the field
    ShowIndexFieldMinus,  // %1 the field
    ShowIndexFieldPlus,   // %1 the field
    ShowEmptyForms,       // %1 how many
    ShowLookupsHeading,
    ShowLookupNotDefined,  // %1 the lookup file
    ShowLookupFile,  // %1 the file, %2 the record length, %3 the fields, %4 the index field, %5 the
                     // form, %6 upload, %7 if not found
    ShowSeparator,   // %1 the character
    ShowFixedPositions,
    ShowUploadable,
    ShowNoUpload,
    ShowLookupField,  // %1 the field, %2 its start, %3 its length

    // The command line's own words: its help, usage errors and results.
    SimState,   // %1 the engine's state
    SimCursor,  // %1 the row, %2 the column
    SimAlphabetMode,
    SimPendingLetter,   // %1 the letter
    SimFormsCompleted,  // %1 how many
    SimMessage,         // %1 the caption, %2 the text
    SimPostedCommand,   // %1 the command's id
    SimPostedNew,       // %1 the command's id

    Count  // not a message: the number of identifiers
};

}  // namespace agk36
