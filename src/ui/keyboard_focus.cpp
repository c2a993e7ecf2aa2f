#include "keyboard_focus.h"

#include "scroll_reveal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace aurelo {

KeyboardFocus::KeyboardFocus(QQuickItem* parent) : QQuickItem(parent) {}

void KeyboardFocus::setMargin(double margin)
{
    if (qFuzzyCompare(m_margin, margin))
        return;
    m_margin = margin;
    Q_EMIT marginChanged();
}

void KeyboardFocus::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange)
        watch(data.window);
    QQuickItem::itemChange(change, data);
}

void KeyboardFocus::watch(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    disconnect(m_connection);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    m_connection = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                           [this] { reveal(m_window ? m_window->activeFocusItem() : nullptr); });
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
        return false;
    QQuickItem* item = m_window->activeFocusItem();
    if (!item || !item->isEnabled() || !item->inherits("QQuickAbstractButton"))
        return false;
    // Handed on as Space, so the button shows its press and clicks on release.
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(m_window, &space);
    return true;
}

void KeyboardFocus::reveal(QQuickItem* item) const
{
    if (!item || !item->isVisible())
        return;
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        auto* content = view->property("contentItem").value<QQuickItem*>();
        if (!content)
            continue;
        const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        ScrollReveal reveal;
        reveal.contentY = view->property("contentY").toDouble();
        reveal.viewHeight = view->height();
        reveal.contentHeight = view->property("contentHeight").toDouble();
        reveal.contentTop = view->property("originY").toDouble();
        reveal.itemTop = box.top();
        reveal.itemBottom = box.bottom();
        reveal.margin = m_margin;
        const double y = revealedContentY(reveal);
        if (!qFuzzyCompare(y + 1, reveal.contentY + 1))
            view->setProperty("contentY", y);
    }
}

} // namespace aurelo
