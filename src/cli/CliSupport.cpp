#include "CliSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <cstdio>

namespace agk36::cli {

std::string Cp936ToUtf8(std::string_view bytes) {
    QStringDecoder decoder("GBK");
    const QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}

std::string FieldToUtf8(const Byte* field, std::size_t size) {
    std::size_t n = 0;
    while (n < size && field[n] != 0) {
        ++n;
    }
    return Cp936ToUtf8(std::string_view(reinterpret_cast<const char*>(field), n));
}

Answer StderrPrompts::ShowMessage(const std::string& caption, const std::string& text,
                                  MessageIcon /*icon*/, MessageButtons buttons) {
    std::fprintf(stderr, "%s%s%s\n", caption.empty() ? "" : caption.c_str(),
                 caption.empty() ? "" : ": ", text.c_str());
    if (buttons == MessageButtons::Ok) {
        return Answer::Ok;
    }
    if (!answers_.empty()) {
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return defaultAnswer_;
}

std::optional<std::string> StderrPrompts::AskOpenFileName(const FileDialogRequest& /*request*/) {
    if (fileNames_.empty()) {
        return std::nullopt;
    }
    std::string name = fileNames_.front();
    fileNames_.pop_front();
    return name;
}

std::optional<std::string> StderrPrompts::AskSaveFileName(const FileDialogRequest& request) {
    return AskOpenFileName(request);
}

void StderrPrompts::PostCommand(int /*commandId*/) {}

void StderrPrompts::OpenInViewer(const std::string& /*path*/) {}

}  // namespace agk36::cli

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "template/FileReplace.h"
#include "template/TemplateFile.h"

namespace agk36::cli {

namespace {

// The reader's message box: kept quiet here, the caller prints the one error line.
class QuietPrompts : public StderrPrompts {
public:
    Answer ShowMessage(const std::string&, const std::string&, MessageIcon,
                       MessageButtons) override {
        return Answer::Ok;
    }
};

}  // namespace

bool LoadTemplateFile(const CommandCall& call, const std::string& path, Template& t) {
    QuietPrompts prompts;
    switch (ReadTemplateFile(t, path, prompts)) {
        case ReadResult::Loaded:
            return true;
        case ReadResult::BadTag:
            call.Fail(path, kFormatErrorText);
            return false;
        case ReadResult::CannotOpen:
            break;
    }
    std::error_code ec;
    const char* why = !std::filesystem::exists(path, ec)        ? "no such file"
                      : std::filesystem::is_directory(path, ec) ? "is a folder"
                                                                : "cannot be read";
    call.Fail(path, why);
    return false;
}

bool WriteOutputFile(const CommandCall& call, const std::string& path, std::string_view bytes) {
    if (ReplaceFileContents(path, bytes)) {
        return true;
    }
    call.Fail(path, "cannot write (folder missing, read-only or full?)");
    return false;
}

}  // namespace agk36::cli
