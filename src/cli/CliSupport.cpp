#include "CliSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <cstdio>

namespace agk36::cli {

std::string Cp936ToUtf8(std::string_view bytes) {
    QStringDecoder decoder("GBK");
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
