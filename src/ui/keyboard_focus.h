// The window-wide part of keyboard use: whenever the focus moves, each
// scrolling view around the focused item scrolls just enough to show it, and
// Enter presses a focused button as Space does.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class KeyboardFocus : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Room kept between the focused item and the edges of its view.
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY marginChanged FINAL)

public:
    explicit KeyboardFocus(QQuickItem* parent = nullptr);

    [[nodiscard]] double margin() const { return m_margin; }
    void setMargin(double margin);

    // Scrolls every view around `item` so that it shows.
    void reveal(QQuickItem* item) const;

Q_SIGNALS:
    void marginChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    double m_margin = 16;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
};

} // namespace aurelo
