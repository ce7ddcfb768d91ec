#include "WindowPlacement.h"

#include <algorithm>

#include "simulator/qt/BodyArtwork.h"

namespace agk36::shell {

namespace {

// How much of the window must show on a screen for a remembered place to count: enough of the
// body to grab and drag it back.
constexpr int kMinVisible = 48;

qint64 Area(const QRect& r) {
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

}  // namespace

int FirstRunZoom(const QRect& availableGeometry, qreal devicePixelRatio) {
    if (devicePixelRatio >= 1.5) {
        return 1;
    }
    const int doubledHeight = 2 * simqt::kPictureHeight;
    const int doubledWidth = 2 * simqt::kPictureWidth;
    // Room for the doubled picture and a margin for the desktop's panels.
    if (availableGeometry.height() >= doubledHeight + 60 &&
        availableGeometry.width() >= doubledWidth + 60) {
        return 2;
    }
    return 1;
}

int LargestFittingZoom(const QRect& availableGeometry) {
    int zoom = kMinZoom;
    while (zoom < kMaxZoom && simqt::kPictureWidth * (zoom + 1) <= availableGeometry.width() &&
           simqt::kPictureHeight * (zoom + 1) <= availableGeometry.height()) {
        ++zoom;
    }
    return zoom;
}

int ValidZoom(int zoom) {
    return zoom >= kMinZoom && zoom <= kMaxZoom ? zoom : 1;
}

QPoint PlaceWindow(const QPoint& remembered, const QSize& windowSize,
                   const QList<QRect>& availableScreens, const QPoint& fallback) {
    auto bestScreen = [&](const QRect& window, qint64& bestArea) {
        QRect best;
        bestArea = 0;
        for (const QRect& screen : availableScreens) {
            const qint64 a = Area(screen.intersected(window));
            if (a > bestArea) {
                bestArea = a;
                best = screen;
            }
        }
        return best;
    };
    QRect window(remembered, windowSize);
    qint64 area = 0;
    QRect screen = bestScreen(window, area);
    const QRect shown = screen.intersected(window);
    if (area == 0 || shown.width() < std::min(kMinVisible, windowSize.width()) ||
        shown.height() < std::min(kMinVisible, windowSize.height())) {
        window.moveTopLeft(fallback);
        screen = bestScreen(window, area);
        if (area == 0) {
            // Not even the first start's place is on a screen: the first screen's corner.
            if (availableScreens.isEmpty()) {
                return fallback;
            }
            screen = availableScreens.first();
            window.moveTopLeft(screen.topLeft());
        }
    }
    // Pull the window fully onto its screen where it fits; the top-left stays on it anyway.
    int x = std::min(window.x(), screen.right() + 1 - window.width());
    int y = std::min(window.y(), screen.bottom() + 1 - window.height());
    x = std::max(x, screen.left());
    y = std::max(y, screen.top());
    return {x, y};
}

}  // namespace agk36::shell
