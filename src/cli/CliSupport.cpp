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

bool LoadTemplateFile(const std::string& path, Template& t) {
    StderrPrompts prompts;
    switch (ReadTemplateFile(t, path, prompts)) {
        case ReadResult::Loaded:
            return true;
        case ReadResult::BadTag:
            return false;  // the format message is already out
        case ReadResult::CannotOpen:
            break;
    }
    std::error_code ec;
    const char* why = !std::filesystem::exists(path, ec)        ? "no such file"
                      : std::filesystem::is_directory(path, ec) ? "is a folder"
                                                                : "cannot be read";
    std::fprintf(stderr, "agk36: cannot open template file '%s': %s\n", path.c_str(), why);
    return false;
}

bool WriteOutputFile(const std::string& path, std::string_view bytes) {
    if (ReplaceFileContents(path, bytes)) {
        return true;
    }
    std::fprintf(stderr, "agk36: cannot write '%s' (folder missing, read-only or full?)\n",
                 path.c_str());
    return false;
}

bool ExpectArguments(const Args& args, std::size_t count, const char* command, const char* usage) {
    if (args.size() == count) {
        return true;
    }
    std::fprintf(stderr, "usage: agk36 %s %s\n", command, usage);
    return false;
}

}  // namespace agk36::cli
