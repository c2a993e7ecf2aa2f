#include "window_size.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace aurelo {

QSizeF initialWindowSize(QSizeF available, QSizeF preferred)
{
    if (available.width() <= 0 || available.height() <= 0)
        return preferred;
    return {std::floor(std::min(preferred.width(), available.width() * kMaxScreenShare)),
            std::floor(std::min(preferred.height(), available.height() * kMaxScreenShare))};
}

namespace {

const QString kMaximized = QStringLiteral("maximized");

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

} // namespace

QString windowPlaceText(const WindowPlace& place)
{
    const QRect& g = place.geometry;
    QString text = QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    if (place.maximized)
        text += u',' + kMaximized;
    return text;
}

std::optional<WindowPlace> readWindowPlace(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4 && !(parts.size() == 5 && parts.at(4).trimmed() == kMaximized))
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).trimmed().toInt(&ok);
        // Far beyond any desktop: a damaged value, not a place.
        if (!ok || std::abs(numbers[i]) > 1'000'000)
            return std::nullopt;
    }
    if (numbers[2] < 1 || numbers[3] < 1)
        return std::nullopt;
    return WindowPlace{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), parts.size() == 5};
}

QRect placedWindowGeometry(const std::optional<QRect>& remembered, const QList<QRect>& screens, QSize minimum)
{
    if (!remembered || remembered->isEmpty() || screens.isEmpty())
        return {};
    const QRect* screen = &screens.front();
    qint64 best = 0;
    for (const QRect& candidate : screens) {
        if (const qint64 shared = overlap(*remembered, candidate); shared > best) {
            best = shared;
            screen = &candidate;
        }
    }
    const int width = std::min(std::max(remembered->width(), minimum.width()), screen->width());
    const int height = std::min(std::max(remembered->height(), minimum.height()), screen->height());
    if (best == 0) {
        return {screen->x() + (screen->width() - width) / 2, screen->y() + (screen->height() - height) / 2,
                width, height};
    }
    const int x = std::clamp(remembered->x(), screen->x(), screen->x() + screen->width() - width);
    const int y = std::clamp(remembered->y(), screen->y(), screen->y() + screen->height() - height);
    return {x, y, width, height};
}

} // namespace aurelo
