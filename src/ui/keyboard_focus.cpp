#include "keyboard_focus.h"

#include "scroll_reveal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace aurelo {

namespace {

std::vector<KeyboardFocus*>& instances()
{
    static std::vector<KeyboardFocus*> all;
    return all;
}

// A control Tab can reach, as the person sees it now.
bool isReachable(const QQuickItem* item)
{
    return item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

// Check boxes, switches and radio buttons take Space; Enter belongs to the form around them.
bool takesOnlySpace(const QQuickItem* item)
{
    return item->inherits("QQuickCheckBox") || item->inherits("QQuickSwitch") ||
           item->inherits("QQuickRadioButton") || item->inherits("QQuickCheckDelegate") ||
           item->inherits("QQuickSwitchDelegate") || item->inherits("QQuickRadioDelegate");
}

// Every reachable control inside `scope`, in Tab order (the order of the item tree).
void collectControls(QQuickItem* scope, std::vector<QQuickItem*>& out)
{
    for (QQuickItem* child : scope->childItems()) {
        if (!child->isVisible())
            continue;
        if (isReachable(child))
            out.push_back(child);
        collectControls(child, out);
    }
}

bool inPopup(const QQuickItem* item)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

// A drop-down that is closed and cannot be typed in leaves Enter to the form around it.
bool isClosedDropDown(const QQuickItem* item)
{
    if (!item->inherits("QQuickComboBox") || item->property("editable").toBool())
        return false;
    const auto* popup = item->property("popup").value<QObject*>();
    return !popup || !popup->property("visible").toBool();
}

QRectF scenePlace(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Lays out the rows, positioners and lists inside `scope` now, innermost
// first, as the next frame would: the controls a change has just made (a
// filter's chips, a list's rows) are still piled at the origin until then.
void layOutNow(QQuickItem* scope)
{
    for (QQuickItem* child : scope->childItems()) {
        if (child->isVisible())
            layOutNow(child);
    }
    if (scope->inherits("QQuickBasePositioner") || scope->inherits("QQuickItemView") ||
        scope->inherits("QQuickLayout"))
        scope->ensurePolished();
}

} // namespace

KeyboardFocus::KeyboardFocus(QQuickItem* parent) : QQuickItem(parent)
{
    instances().push_back(this);
}

KeyboardFocus::~KeyboardFocus()
{
    std::erase(instances(), this);
    disconnect(m_focusedVisible);
    disconnect(m_focusedDestroyed);
}

void KeyboardFocus::setMargin(double margin)
{
    if (qFuzzyCompare(m_margin, margin))
        return;
    m_margin = margin;
    Q_EMIT marginChanged();
}

KeyboardFocus* KeyboardFocus::of(const QQuickItem* item)
{
    if (!item || !item->window())
        return nullptr;
    for (KeyboardFocus* keeper : instances()) {
        if (keeper->m_window == item->window())
            return keeper;
    }
    return nullptr;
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
    m_connection = connect(window, &QQuickWindow::activeFocusItemChanged, this, &KeyboardFocus::focusChanged);
}

void KeyboardFocus::focusChanged()
{
    QQuickItem* item = m_window ? m_window->activeFocusItem() : nullptr;
    reveal(item);
    if (!item || !isReachable(item) || item == m_focused)
        return;
    disconnect(m_focusedVisible);
    disconnect(m_focusedDestroyed);
    m_focused = item;
    m_focusedName = item->objectName();
    m_focusedKind = rowKindOf(item);
    m_focusedPlace = scenePlace(item);
    m_focusedAncestors.clear();
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        m_focusedAncestors.emplace_back(up);
    m_focusedVisible = connect(item, &QQuickItem::visibleChanged, this, [this] {
        if (m_focused && !m_focused->isVisible()) {
            m_focusedPlace = scenePlace(m_focused);
            focusedItemLost();
        }
    });
    m_focusedDestroyed = connect(item, &QObject::destroyed, this, &KeyboardFocus::focusedItemLost);
    if (!inPopup(item)) {
        m_outside = item;
        m_outsideName = m_focusedName;
        m_outsideKind = m_focusedKind;
        m_outsidePlace = m_focusedPlace;
        m_outsideAncestors = m_focusedAncestors;
    }
}

bool KeyboardFocus::returnFromPopup()
{
    if (m_outside && m_outside->isVisible() && m_outside->isEnabled()) {
        m_outside->forceActiveFocus(focusReason());
        return true;
    }
    for (const QPointer<QQuickItem>& around : m_outsideAncestors) {
        if (!around || around->window() != m_window || !around->isVisible())
            continue;
        if (QQuickItem* target = nearestControlIn(around, m_outsidePlace, m_outsideName, m_outsideKind)) {
            target->forceActiveFocus(focusReason());
            return true;
        }
    }
    return false;
}

void KeyboardFocus::focusedItemLost()
{
    // Decided once the change that hid or removed it has settled: a page
    // switch shows the next page, a list rebuilds its rows.
    if (m_recoveryQueued)
        return;
    m_recoveryQueued = true;
    QMetaObject::invokeMethod(this, &KeyboardFocus::recover, Qt::QueuedConnection);
}

void KeyboardFocus::recover()
{
    m_recoveryQueued = false;
    if (!m_window)
        return;
    QQuickItem* current = m_window->activeFocusItem();
    if (current && isReachable(current)) {
        m_recoveryTries = 0;
        return; // the focus is on a control that shows
    }
    // A row of the same kind is waited for while tries remain: a list whose
    // rows are made anew (a filter, a deleted row) has only its header for a
    // frame or two, and the focus should not settle on a chip up there.
    const bool sameKindOnly = m_recoveryTries < kRecoveryTries && !m_focusedKind.isEmpty();
    const auto settle = [&](QQuickItem* scope) {
        QQuickItem* target =
            nearestControlIn(scope, m_focusedPlace, m_focusedName, m_focusedKind, sameKindOnly);
        if (target) {
            m_recoveryTries = 0;
            target->forceActiveFocus(focusReason());
        }
        return target != nullptr;
    };
    for (const QPointer<QQuickItem>& around : m_focusedAncestors) {
        if (around && around->window() == m_window && around->isVisible() && settle(around))
            return;
    }
    // The row that took the focus may have gone with its whole line of
    // parents (a list's row removed while the focus moved to it): look around
    // where the focus fell instead, the list that held it.
    for (QQuickItem* up = current; up; up = up->parentItem()) {
        if (up->isVisible() && settle(up))
            return;
    }
    // Nothing there yet: a row or list built again (a list's header) may make
    // its controls only a frame or two later.
    if (m_recoveryTries < kRecoveryTries) {
        ++m_recoveryTries;
        QTimer::singleShot(kRecoveryPauseMs, this, &KeyboardFocus::recover);
        return;
    }
    m_recoveryTries = 0;
}

Qt::FocusReason KeyboardFocus::focusReason() const
{
    return m_keyboardUsed ? Qt::TabFocusReason : Qt::OtherFocusReason;
}

QQuickItem* KeyboardFocus::firstControlIn(QQuickItem* scope)
{
    if (!scope || !scope->isVisible())
        return nullptr;
    std::vector<QQuickItem*> controls;
    collectControls(scope, controls);
    return controls.empty() ? nullptr : controls.front();
}

QString KeyboardFocus::rowKindOf(const QQuickItem* item)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        const QString name = up->objectName();
        if (const qsizetype cut = name.lastIndexOf(u'_'); cut > 0)
            return name.left(cut + 1);
    }
    return {};
}

QQuickItem* KeyboardFocus::nearestControlIn(QQuickItem* scope, const QRectF& place, const QString& name,
                                            const QString& kind, bool sameKindOnly)
{
    if (!scope || !scope->isVisible())
        return nullptr;
    layOutNow(scope);
    std::vector<QQuickItem*> controls;
    collectControls(scope, controls);
    const auto ofKind = [&](const QQuickItem* control) {
        if (kind.isEmpty())
            return false;
        for (const QQuickItem* up = control; up && up != scope; up = up->parentItem()) {
            if (up->objectName().startsWith(kind))
                return true;
        }
        return false;
    };
    QQuickItem* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    int bestRank = -1;
    for (QQuickItem* control : controls) {
        // A control made anew for the same thing (a chip of a rebuilt filter
        // row) carries the old one's name: it comes before any mere neighbour,
        // and one of the same kind before a control of another.
        const int rank = !name.isEmpty() && control->objectName() == name ? 2 : ofKind(control) ? 1 : 0;
        if (rank < bestRank)
            continue;
        const QPointF d = scenePlace(control).center() - place.center();
        const double distance = std::hypot(d.x(), d.y());
        if (rank > bestRank || distance < best) {
            best = distance;
            nearest = control;
            bestRank = rank;
        }
    }
    return sameKindOnly && bestRank < 1 ? nullptr : nearest;
}

bool KeyboardFocus::focusFirstIn(QQuickItem* scope)
{
    // An open sheet or dialog keeps the focus; the page takes it when it closes.
    for (const QQuickItem* up = m_window ? m_window->activeFocusItem() : nullptr; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem") && !scope->isAncestorOf(up))
            return false;
    }
    QQuickItem* first = firstControlIn(scope);
    if (!first)
        return false;
    first->forceActiveFocus(focusReason());
    return true;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_keyboardUsed = false;
        return false;
    case QEvent::KeyPress:
        m_keyboardUsed = true;
        break;
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
        return false;
    QQuickItem* item = m_window->activeFocusItem();
    if (item && item->isEnabled() && isClosedDropDown(item)) {
        // Handed to the items around it, as an unanswered key goes: the form saves.
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            QKeyEvent copy(event->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat());
            QCoreApplication::sendEvent(up, &copy);
            if (copy.isAccepted())
                break;
        }
        return true;
    }
    if (!item || !item->isEnabled() || !item->inherits("QQuickAbstractButton") || takesOnlySpace(item))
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

bool FocusChain::focusFirstIn(QQuickItem* scope)
{
    if (KeyboardFocus* keeper = KeyboardFocus::of(scope))
        return keeper->focusFirstIn(scope);
    QQuickItem* first = KeyboardFocus::firstControlIn(scope);
    if (first)
        first->forceActiveFocus(Qt::OtherFocusReason);
    return first != nullptr;
}

bool FocusChain::returnFromPopup(QQuickItem* anyItem)
{
    KeyboardFocus* keeper = KeyboardFocus::of(anyItem);
    return keeper && keeper->returnFromPopup();
}

void FocusChain::focusBack(QQuickItem* item)
{
    if (!item)
        return;
    const KeyboardFocus* keeper = KeyboardFocus::of(item);
    const Qt::FocusReason reason = keeper ? keeper->focusReason() : Qt::OtherFocusReason;
    item->forceActiveFocus(reason);
    // An item that had the focus already keeps its old reason, and a control shows its ring by that reason.
    if (item->metaObject()->indexOfProperty("focusReason") >= 0)
        item->setProperty("focusReason", int(reason));
}

bool FocusChain::focusNear(QQuickItem* lost)
{
    if (!lost)
        return false;
    const QRectF place = scenePlace(lost);
    for (QQuickItem* around = lost->parentItem(); around; around = around->parentItem()) {
        if (!around->isVisible())
            continue;
        if (QQuickItem* target = KeyboardFocus::nearestControlIn(around, place, lost->objectName())) {
            const KeyboardFocus* keeper = KeyboardFocus::of(lost);
            target->forceActiveFocus(keeper ? keeper->focusReason() : Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace aurelo
