// How the desktop program looks, remembered between runs in the settings file both programs
// share (link/qt/UserSettings.h): the zoom of the terminal picture (command menu and Ctrl+plus /
// Ctrl+minus), the language of the program's own texts (command menu, or --lang for one run),
// and the window's place.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <optional>

#include "Translations.h"

class QWidget;

namespace agk36::simqt {
class TerminalPicture;
}

namespace agk36::shell {

// Keys in the settings.
constexpr char kZoomSetting[] = "view/zoom";
constexpr char kPositionSetting[] = "view/position";
constexpr char kLanguageSetting[] = "view/language";

// At start: the zoom, place and language an earlier version kept in a file of their own are
// carried into the one settings file, the first time only. Returns how many values were carried.
int CarryEarlierViewSettings();

class ViewController : public QObject {
    Q_OBJECT

public:
    // `window` is the program's window, `picture` the terminal covering it.
    ViewController(QWidget* window, simqt::TerminalPicture* picture, Translations& translations,
                   QObject* parent = nullptr);

    // At start: the remembered zoom (or the first run's choice for the window's screen), the
    // remembered place brought back onto a screen, and the language.
    void Restore(std::optional<Language> commandLineLanguage);
    // Remembers the window's place (called as the window closes).
    void RememberPosition();

    int Zoom() const;
    void SetZoom(int zoom);  // applied, remembered and ticked in the menu
    void ZoomIn();
    void ZoomOut();

    Language CurrentLanguage() const { return translations_.Current(); }
    // Installs the language and remembers it as the user's choice.
    void ChooseLanguage(Language language);

private:
    void ApplyZoom(int zoom);
    // The largest zoom whose window fits the screen the window is on.
    int FittingZoom() const;
    void TickMenuEntries();

    QPointer<QWidget> window_;
    QPointer<simqt::TerminalPicture> picture_;
    Translations& translations_;
    QSettings settings_;
};

}  // namespace agk36::shell
