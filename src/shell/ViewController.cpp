/*
 * Applies the zoom, language and place of the terminal window and keeps the user's choices in the
 * settings. The constructor only wires menu entries and shortcuts; Restore then reads the stored
 * values and applies them. Later changes go through SetZoom and ChooseLanguage, which apply the
 * value, store it and then refresh the menu ticks. The zoom itself is held by the picture, and the
 * window's size and mask follow from it.
 */
#include "ViewController.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTransform>
#include <QWidget>

#include "CommandTable.h"
#include "MainWindow.h"
#include "WindowPlacement.h"
#include "settings/UserSettings.h"
#include "simulator/qt/BodyArtwork.h"
#include "simulator/qt/TerminalPicture.h"

namespace agk36::shell {

namespace {

// Uses the available geometry, which leaves out panels and taskbars where the platform reports
// them, so that the window is not placed under them.
QList<QRect> AvailableScreens() {
    QList<QRect> screens;
    for (QScreen* s : QGuiApplication::screens()) {
        screens << s->availableGeometry();
    }
    return screens;
}

}  // namespace

int CarryEarlierViewSettings() {
    // Before both programs shared one file, the desktop program kept its view in Qt's default
    // settings: the organisation "agk36" and the application named by the window's title.
    QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("agk36"),
                      QString::fromUtf8(kWindowTitle));
    return CarryEarlierSettings(earlier);
}

ViewController::ViewController(QWidget* window, simqt::TerminalPicture* picture,
                               Translations& translations, QObject* parent)
    : QObject(parent),
      window_(window),
      picture_(picture),
      translations_(translations),
      settings_(UserSettings()) {
    QMenu* menu = picture_->CommandMenu();
    // Entry i stands for zoom i + 1, so the third name sets zoom 3; the loop has to stay in step
    // with kMaxZoom.
    for (int i = 0; i < 3; ++i) {
        connect(FindMenuEntry(menu, kZoomActionNames[i]), &QAction::triggered, this,
                [this, i] { SetZoom(i + 1); });
    }
    // The screen may have changed since: the zooms offered are the ones that fit it now.
    connect(menu, &QMenu::aboutToShow, this, &ViewController::TickMenuEntries);
    connect(FindMenuEntry(menu, kChineseActionName), &QAction::triggered, this,
            [this] { ChooseLanguage(Language::Chinese); });
    connect(FindMenuEntry(menu, kEnglishActionName), &QAction::triggered, this,
            [this] { ChooseLanguage(Language::English); });

    // Ctrl+plus (with or without Shift, and on the keypad), Ctrl+minus, and Ctrl+0 for the
    // picture's own size, as in other programs.
    const std::pair<QKeySequence, void (ViewController::*)()> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), &ViewController::ZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &ViewController::ZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), &ViewController::ZoomOut},
    };
    for (const auto& [sequence, slot] : keys) {
        auto* shortcut = new QShortcut(sequence, window_);
        // Works while the window is the active one, whichever of its children has the focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    }
    auto* actual = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), window_);
    actual->setContext(Qt::WindowShortcut);
    connect(actual, &QShortcut::activated, this, [this] { SetZoom(1); });
}

void ViewController::Restore(std::optional<Language> commandLineLanguage) {
    // A missing or unknown code gives nothing here, and the choice then falls to the command line
    // or the system's language.
    const std::optional<Language> chosen =
        LanguageFromCode(settings_.value(kLanguageSetting).toString());
    // The qualifier is needed: inside the class the plain name finds the member ChooseLanguage,
    // which would also store the language.
    translations_.Install(shell::ChooseLanguage(commandLineLanguage, chosen, QLocale::system()));

    const QPoint firstPlace(kWindowX, kWindowY);
    // The screen holding the first start's place decides the first run's zoom; if that point is on
    // no screen, the primary one stands in.
    QScreen* screen = QGuiApplication::screenAt(firstPlace);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    int zoom = 1;
    const QVariant stored = settings_.value(kZoomSetting);
    // Any stored value ends the first-run choice, even an unreadable one: it converts to 0, which
    // ValidZoom turns into 1.
    if (stored.isValid()) {
        zoom = ValidZoom(stored.toInt());
    } else if (screen != nullptr) {
        zoom = FirstRunZoom(screen->availableGeometry(), screen->devicePixelRatio());
    }
    // The cut to the screen is not stored, so a remembered 3 survives a run on a small screen. The
    // zoom comes before the move because PlaceWindow needs the window's final size.
    ApplyZoom(std::min(zoom, FittingZoom()));

    const QPoint remembered = settings_.value(kPositionSetting, firstPlace).toPoint();
    window_->move(PlaceWindow(remembered, window_->size(), AvailableScreens(), firstPlace));
    TickMenuEntries();
}

void ViewController::RememberPosition() {
    // Both pos() and the move() in Restore count from the window's frame, so the stored place can
    // be used as it is.
    settings_.setValue(kPositionSetting, window_->pos());
}

int ViewController::Zoom() const {
    return picture_->Zoom();
}

int ViewController::FittingZoom() const {
    QScreen* screen = window_->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // With no screen to measure, nothing limits the zoom below kMaxZoom.
    return screen != nullptr ? LargestFittingZoom(screen->availableGeometry()) : kMaxZoom;
}

void ViewController::SetZoom(int zoom) {
    // Only a zoom whose window fits the screen: a larger one would put the keypad off it.
    zoom = std::min(ValidZoom(zoom), FittingZoom());
    ApplyZoom(zoom);
    settings_.setValue(kZoomSetting, zoom);
    TickMenuEntries();
    // A larger window may now reach past the screen's edge: bring it back where it fits.
    window_->move(PlaceWindow(window_->pos(), window_->size(), AvailableScreens(),
                              QPoint(kWindowX, kWindowY)));
}

void ViewController::ZoomIn() {
    // The limit has to be applied here: at zoom 3 an unlimited 4 would be invalid to SetZoom and
    // fall back to 1.
    SetZoom(std::min(Zoom() + 1, FittingZoom()));
}

void ViewController::ZoomOut() {
    SetZoom(std::max(Zoom() - 1, kMinZoom));
}

// The picture is zoomed first because the window takes its fixed size from it. The mask is the
// body's outline scaled by the same factor, so it has to be set again at each zoom to match the
// drawing.
void ViewController::ApplyZoom(int zoom) {
    picture_->SetZoom(zoom);
    const QSize size = picture_->size();
    window_->setFixedSize(size);
    picture_->setGeometry(0, 0, size.width(), size.height());
    window_->setMask(QTransform::fromScale(zoom, zoom).map(simqt::BodyRegion()));
}

void ViewController::ChooseLanguage(Language language) {
    translations_.Install(language);
    settings_.setValue(kLanguageSetting, LanguageCode(language));
    TickMenuEntries();
}

void ViewController::TickMenuEntries() {
    QMenu* menu = picture_->CommandMenu();
    const int zoom = Zoom();
    const int fitting = FittingZoom();
    for (int i = 0; i < 3; ++i) {
        QAction* entry = FindMenuEntry(menu, kZoomActionNames[i]);
        entry->setChecked(zoom == i + 1);
        // The current zoom stays listed even if it no longer fits: at zoom 3 on a screen that fits
        // 2, all three entries show and the third is ticked.
        entry->setVisible(i + 1 <= fitting || zoom == i + 1);  // offered only when it fits
    }
    const bool english = translations_.Current() == Language::English;
    FindMenuEntry(menu, kEnglishActionName)->setChecked(english);
    FindMenuEntry(menu, kChineseActionName)->setChecked(!english);
}

}  // namespace agk36::shell
