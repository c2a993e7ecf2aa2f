#include "window_placement.h"

#include "preferences.h"
#include "qml_types.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace aurelo {

namespace {

// Moves and resizes of a drag come in bursts; the place is written once they stop.
constexpr int kSaveDelayMs = 500;

QList<QRect> availableScreens()
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

} // namespace

WindowPlacement::WindowPlacement(QObject* parent) : QObject(parent)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &WindowPlacement::save);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (m_saveTimer.isActive())
            save();
    });
}

WindowPlacement::~WindowPlacement()
{
    if (m_saveTimer.isActive())
        save();
}

void WindowPlacement::setWindow(QWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    Q_EMIT windowChanged();
    if (!window)
        return;

    const Preferences* preferences = Instances::preferences;
    const std::optional<QString> text = preferences ? preferences->text(kPlaceKey) : std::nullopt;
    const std::optional<WindowPlace> place = text ? readWindowPlace(*text) : std::nullopt;
    const QList<QRect> screens = availableScreens();
    const QRect geometry = placedWindowGeometry(place ? std::optional(place->geometry) : std::nullopt,
                                                screens, window->minimumSize());
    if (geometry.isValid()) {
        window->setGeometry(geometry);
        if (place->maximized)
            window->setWindowStates(Qt::WindowMaximized);
    } else {
        window->resize(
            initialWindowSize(screens.isEmpty() ? QSizeF() : QSizeF(screens.front().size())).toSize());
    }
    m_normal = window->geometry();

    for (auto signal :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, signal, this, &WindowPlacement::moved);
    connect(window, &QWindow::windowStateChanged, this, &WindowPlacement::moved);
}

void WindowPlacement::moved()
{
    if (!m_window)
        return;
    if (m_window->windowStates() == Qt::WindowNoState)
        m_normal = m_window->geometry();
    m_saveTimer.start();
}

void WindowPlacement::save()
{
    m_saveTimer.stop();
    Preferences* preferences = Instances::preferences;
    if (!m_window || !preferences || !m_normal.isValid())
        return;
    // Minimised or full screen is not where it should open; the last normal place is kept.
    const WindowPlace place{m_normal, m_window->windowStates().testFlag(Qt::WindowMaximized)};
    if (const StorageError error = preferences->setText(kPlaceKey, windowPlaceText(place)))
        qWarning().noquote() << "AURELO preferences error:" << *error;
}

} // namespace aurelo
