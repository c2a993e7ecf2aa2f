// The size the window opens at: the size the pages are laid out for, but never
// more than 90 % of the screen's free area, so that it fits whole on a small
// or scaled screen.
#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <optional>

namespace aurelo {

inline constexpr QSizeF kPreferredWindowSize{1280, 800};
inline constexpr double kMaxScreenShare = 0.9;

// For a screen whose free area is `available` (logical pixels); an empty
// area (no screen known) leaves the preferred size.
QSizeF initialWindowSize(QSizeF available, QSizeF preferred = kPreferredWindowSize);

// Where the window was last left: its normal geometry (logical pixels, the
// frame excluded) and whether it was maximised.
struct WindowPlace {
    QRect geometry;
    bool maximized = false;
    bool operator==(const WindowPlace&) const = default;
};

// The text a place is remembered as ("x,y,width,height" and ",maximized"),
// and back; a text that is not one (or a size below one pixel) reads as none.
QString windowPlaceText(const WindowPlace& place);
std::optional<WindowPlace> readWindowPlace(const QString& text);

// The geometry to open at, from the remembered one and the free areas of the
// screens there are now (the first is the primary one): on the screen it
// overlapped most, moved and shrunk to lie whole on it, never below `minimum`
// where the screen allows; on the primary screen, centred, when it overlaps
// none (a screen since unplugged). Null without a remembered geometry or a screen.
QRect placedWindowGeometry(const std::optional<QRect>& remembered, const QList<QRect>& screens,
                           QSize minimum);

// The same, for QML.
class WindowSize : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE static QSizeF initial(double availableWidth, double availableHeight)
    {
        return initialWindowSize({availableWidth, availableHeight});
    }
};

} // namespace aurelo
