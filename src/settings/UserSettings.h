// The user's settings, one file for both programs: the COMn assignments that agk36 and the
// desktop program share, and the desktop program's zoom, window place and language. The file is
// agk36/agk36.ini in the user's configuration folder: ~/.config/agk36/agk36.ini, or under
// $XDG_CONFIG_HOME when that is set, as Qt finds it (%APPDATA%\agk36\agk36.ini on Windows).
// The template file never holds any of it.
#pragma once

#include <QSettings>

namespace agk36 {

constexpr char kSettingsOrganization[] = "agk36";
constexpr char kSettingsApplication[] = "agk36";

// The one settings file.
QSettings UserSettings();

// Carries the values of a settings file an earlier version kept into the one file, once: a
// value the one file holds already is kept, and once carried, nothing is taken from `earlier`
// again, so a value removed later does not come back. Returns how many values were carried.
int CarryEarlierSettings(QSettings& earlier);

}  // namespace agk36
