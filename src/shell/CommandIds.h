// The ids of the desktop program's commands: what the command menu, the keys and the simulator's
// request for a new template send to the main window. Plain numbers without Qt, so that agk36's
// headless simulator reports the New it would post (1010) by the same id.
#pragma once

namespace agk36::command {

constexpr int kNew = 1010;
constexpr int kOpen = 1020;
constexpr int kSave = 1030;
constexpr int kSaveAs = 1040;
constexpr int kExit = 1090;
constexpr int kEdit = 2000;
constexpr int kPortSettings = 2100;
constexpr int kDownloadProgram = 3020;
constexpr int kDownloadProgramCradle = 3021;
constexpr int kReceiveData = 3030;
constexpr int kReceiveDataCradle = 3031;
constexpr int kViewReceivedData = 3035;
constexpr int kDownloadLookup = 3040;
constexpr int kDownloadLookupCradle = 3041;
constexpr int kSeveralTerminals = 3050;
constexpr int kImportLookupData = 3045;
constexpr int kHelp = 9010;
constexpr int kAbout = 9030;

}  // namespace agk36::command
