#include "Messages.h"

#include <utility>

#include "link/LinkTexts.h"
#include "template/TemplateFile.h"

namespace agk36::cli {

namespace {

using namespace link_text;

MessageLanguage language = MessageLanguage::Chinese;

// The system's texts with their English forms.
constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
    {kFormatErrorText, "File format error!!"},
    {kErrorCaption, "Error"},
    {kReceiveCaption, "Receive data"},
    {kDownloadPortCannotOpen, "The port cannot be opened!!"},
    {kDownloadCradleFailed, "Setting up the infrared cradle failed!!"},
    {kDownloadSettingsRefused, "Setting up the port failed!!"},
    {kReceivePortCannotOpen, "Cannot open the port!!"},
    {kReceiveCradleFailed, "Cannot set up the infrared cradle!!"},
    {kTerminalNotReady, "The terminal is not ready!!"},
    {kDownloadFailed, "Download failed!!"},
    {kRetryQuestion, "Download failed, try again??"},
    {kDownloadDone, "Download complete!!"},
    {kCannotOpenFile, "Cannot open the file!!"},
    {kCannotCreateFile, "Opening / creating the file failed!!"},
    {kTimeout, "Time-out!!"},
    {kCannotGetThrough, "The port cannot get through!!"},
    {kNothingReceived, "No data received!!"},
    {kCannotWriteFile, "Writing the data file failed, the data received was not saved!!"},
    {kPortLost, "The port was disconnected!!"},
    {"下载中...", "Downloading..."},
};

}  // namespace

void SetMessageLanguage(MessageLanguage l) {
    language = l;
}

MessageLanguage CurrentMessageLanguage() {
    return language;
}

std::string Localized(std::string_view text) {
    if (language == MessageLanguage::English) {
        for (const auto& [chinese, english] : kEnglish) {
            if (text == chinese) {
                return std::string(english);
            }
        }
    }
    return std::string(text);
}

}  // namespace agk36::cli
