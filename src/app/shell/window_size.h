// The size the window opens at: the size the pages are laid out for, but never
// more than 90 % of the screen's free area, so that it fits whole on a small
// or scaled screen.
#pragma once

#include <QObject>
#include <QSizeF>

namespace aurelo {

inline constexpr QSizeF kPreferredWindowSize{1280, 800};
inline constexpr double kMaxScreenShare = 0.9;

// For a screen whose free area is `available` (logical pixels); an empty
// area (no screen known) leaves the preferred size.
QSizeF initialWindowSize(QSizeF available, QSizeF preferred = kPreferredWindowSize);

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
