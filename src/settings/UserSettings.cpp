#include "UserSettings.h"

namespace agk36 {

namespace {

// Set in the one file once the earlier file's values were carried into it.
constexpr char kCarriedKey[] = "settings/earlierFileCarried";

}  // namespace

QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromLatin1(kSettingsOrganization),
                     QString::fromLatin1(kSettingsApplication));
}

int CarryEarlierSettings(QSettings& earlier) {
    QSettings settings = UserSettings();
    settings.setFallbacksEnabled(false);
    if (settings.value(QString::fromLatin1(kCarriedKey)).toBool()) {
        return 0;
    }
    // A file that cannot be read now may be readable at the next start.
    if (earlier.status() != QSettings::NoError) {
        return 0;
    }
    // Only the earlier file's own values, not those its organisation or the system provide.
    earlier.setFallbacksEnabled(false);
    int carried = 0;
    for (const QString& key : earlier.allKeys()) {
        if (!settings.contains(key)) {
            settings.setValue(key, earlier.value(key));
            ++carried;
        }
    }
    settings.setValue(QString::fromLatin1(kCarriedKey), true);
    settings.sync();
    return carried;
}

}  // namespace agk36
