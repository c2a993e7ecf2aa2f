// The window-wide part of keyboard use: whenever the focus moves, each
// scrolling view around the focused item scrolls just enough to show it;
// Enter presses a focused button as Space does (a check box leaves Enter to
// the form around it); and the focus never stays on, or vanishes with, a
// control that is hidden or destroyed: it moves to the nearest control that
// shows, in the same part of the window.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace aurelo {

class KeyboardFocus : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Room kept between the focused item and the edges of its view.
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY marginChanged FINAL)

public:
    explicit KeyboardFocus(QQuickItem* parent = nullptr);
    ~KeyboardFocus() override;

    [[nodiscard]] double margin() const { return m_margin; }
    void setMargin(double margin);

    // Scrolls every view around `item` so that it shows.
    void reveal(QQuickItem* item) const;

    // The first control Tab reaches inside `scope` that shows and is enabled; null when none.
    static QQuickItem* firstControlIn(QQuickItem* scope);
    // The control inside `scope` nearest to `place` (scene coordinates), one
    // named `name` first when there is one; null when none.
    // The control nearest to `place` in `scope`: one named `name` first, then
    // one inside an item whose name starts with `kind` (the next card of a
    // list whose card went), then any.
    // The kind of row that is or holds `item`: the name of the nearest item
    // named "kind_key" ("entryCard_12") from it up, to the last underscore.
    static QString rowKindOf(const QQuickItem* item);
    static QQuickItem* nearestControlIn(QQuickItem* scope, const QRectF& place, const QString& name = {},
                                        const QString& kind = {}, bool sameKindOnly = false);

    // Gives the focus to the first control of `scope`, with its ring when the
    // person was using the keyboard. False when `scope` has none.
    Q_INVOKABLE bool focusFirstIn(QQuickItem* scope);

    // The KeyboardFocus of the window `item` is in; null when it has none.
    static KeyboardFocus* of(const QQuickItem* item);

    // Why a control given the focus gets it: with its ring after keys, without after the pointer.
    [[nodiscard]] Qt::FocusReason focusReason() const;

    // After a sheet or dialog closed: back to the control that had the focus
    // outside it, or, when that has gone, to the one now nearest to it.
    bool returnFromPopup();

Q_SIGNALS:
    void marginChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    void focusChanged();
    void focusedItemLost();
    void recover();

    // A rebuilt row or list may make its controls anew only after a frame or
    // two: the search for where the focus goes is tried again this often.
    static constexpr int kRecoveryTries = 10;
    static constexpr int kRecoveryPauseMs = 20;

    double m_margin = 16;
    bool m_keyboardUsed = false;
    bool m_recoveryQueued = false;
    int m_recoveryTries = 0;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
    // The control that has the focus, where it was and the items around it
    // (innermost first), to find its nearest neighbour when it goes.
    QPointer<QQuickItem> m_focused;
    QString m_focusedName;
    QString m_focusedKind;
    QRectF m_focusedPlace;
    std::vector<QPointer<QQuickItem>> m_focusedAncestors;
    QMetaObject::Connection m_focusedVisible;
    QMetaObject::Connection m_focusedDestroyed;
    // The same for the last control focused outside every sheet and dialog.
    QPointer<QQuickItem> m_outside;
    QString m_outsideName;
    QString m_outsideKind;
    QRectF m_outsidePlace;
    std::vector<QPointer<QQuickItem>> m_outsideAncestors;
};

// What QML asks of the window's keyboard focus.
class FocusChain : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // Gives the focus to the first control of `scope` (a page shown, a screen
    // opened); false when it has none.
    Q_INVOKABLE static bool focusFirstIn(QQuickItem* scope);
    // Gives the focus to the control nearest to `lost` (hidden or about to
    // go) inside its nearest ancestor that shows.
    Q_INVOKABLE static bool focusNear(QQuickItem* lost);
    // Gives `item` the focus back (a menu button after its drawer closed),
    // with its ring when the person was using the keyboard, also when the
    // popup's own closing has already handed it the focus without one.
    Q_INVOKABLE static void focusBack(QQuickItem* item);
    // After a popup of the window `anyItem` is in has closed and the control
    // that opened it has gone: see KeyboardFocus::returnFromPopup.
    Q_INVOKABLE static bool returnFromPopup(QQuickItem* anyItem);
};

} // namespace aurelo
