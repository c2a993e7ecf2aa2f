// The window's size and position, remembered on this computer with the other
// preferences and given back at the next start, fitted to the screens there
// are then; a first start opens at the size that fits the screen.
#pragma once

#include "window_size.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class Preferences;

class WindowPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The window placed and followed; set once, before it shows.
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged FINAL)

public:
    static inline const QString kPlaceKey = QStringLiteral("aurelo_window_place");

    explicit WindowPlacement(QObject* parent = nullptr);
    ~WindowPlacement() override;

    [[nodiscard]] QWindow* window() const { return m_window; }
    void setWindow(QWindow* window);

    // Writes the window's place now (otherwise written a moment after it last moved).
    void save();

Q_SIGNALS:
    void windowChanged();

private:
    void moved();

    QPointer<QWindow> m_window;
    QRect m_normal; // the last geometry while neither maximised nor minimised
    QTimer m_saveTimer;
};

} // namespace aurelo
