/*
 * Turns the program's file filters into the name filter strings of Qt's file dialogs, with bracket
 * pairs standing for both cases of a letter.
 */
#include "FileDialogFilters.h"

#include "seams/qt/MessageTranslation.h"

namespace agk36::shell {

QString CaseInsensitivePattern(const std::string& pattern) {
    QString out;
    for (const QChar c : QString::fromStdString(pattern)) {
        // Letters without case, such as Chinese ones, would only give a pair of twins, so they are
        // copied like digits, dots and stars.
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            out += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

QStringList NameFilters(const std::vector<FileFilter>& filters) {
    QStringList list;
    for (const FileFilter& f : filters) {
        list << QStringLiteral("%1 (%2)").arg(TranslatedText(f.description),
                                              CaseInsensitivePattern(f.pattern));
    }
    return list;
}

}  // namespace agk36::shell
