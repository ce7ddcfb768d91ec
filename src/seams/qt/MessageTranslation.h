// The catalogue's messages turned into words in the reader's language, through Qt's
// translation system: the desktop program's dialogs and agk36 --lang en use the same path.
#pragma once

#include <QString>

#include "seams/Message.h"

class QTranslator;

namespace agk36 {

// The catalogue's English, built into every program that shows messages.
inline constexpr char kEnglishTranslationFile[] = ":/i18n/agk36_en.qm";

// The message in the language of the application's installed translators (Chinese when there
// are none), with its values filled in.
QString TranslatedText(const Message& message);

// The same through the one translator given (nullptr: Chinese), for a program without an
// application object.
QString TranslatedText(const Message& message, const QTranslator* translator);

// The same on one line, for a command line's error line: the line breaks a dialog shows (and
// any a value brings) become spaces.
QString TranslatedLine(const Message& message, const QTranslator* translator);

}  // namespace agk36
