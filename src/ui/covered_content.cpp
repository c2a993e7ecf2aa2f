#include "covered_content.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickWindow>

namespace aurelo {

namespace {

// The item's "Accessible" attached object, made by QML for every item that
// takes part in the accessibility tree; null for a plain item.
QObject* accessibleAttached(const QQuickItem* item)
{
    for (QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

// Whether the item is a node of the accessibility tree (the items between
// the nodes are passed over, their children lifted to the node above).
bool isNode(const QQuickItem* item)
{
    const QObject* attached = accessibleAttached(item);
    return attached && !attached->property("ignored").toBool();
}

void collectNodes(const QQuickItem* item, QList<QQuickItem*>& out)
{
    for (QQuickItem* child : item->childItems()) {
        if (isNode(child))
            out.append(child);
        else
            collectNodes(child, out);
    }
}

// A dimmed window: the overlay holds a visible item that is not a popup (the
// dimmer a modal sheet, dialog or drawer lays over the content).
bool dims(const QQuickItem* overlay)
{
    for (const QQuickItem* child : overlay->childItems()) {
        if (child->isVisible() && !child->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

// The content's node: its children while nothing covers it, none while covered.
class CoveredContentAccessible : public QAccessibleObject {
public:
    explicit CoveredContentAccessible(CoveredContent* content) : QAccessibleObject(content) {}

    [[nodiscard]] CoveredContent* content() const { return static_cast<CoveredContent*>(object()); }

    QWindow* window() const override { return content()->window(); }

    QAccessibleInterface* parent() const override
    {
        const QQuickWindow* shownIn = content()->window();
        for (QQuickItem* up = content()->parentItem(); up; up = up->parentItem()) {
            if (shownIn && up == shownIn->contentItem())
                return QAccessible::queryAccessibleInterface(content()->window());
            if (isNode(up))
                return QAccessible::queryAccessibleInterface(up);
        }
        return nullptr;
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QQuickItem*> items = children();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index))
                                                  : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
    }

    QString text(QAccessible::Text type) const override
    {
        const QObject* attached = accessibleAttached(content());
        if (type == QAccessible::Name && attached)
            return attached->property("name").toString();
        return {};
    }

    QAccessible::Role role() const override { return QAccessible::Client; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = content()->covered() || !content()->isVisible() || !content()->window();
        return state;
    }

    QRect rect() const override
    {
        const CoveredContent* item = content();
        if (!item->window() || !item->isVisible())
            return {};
        const QPointF corner = item->mapToScene(QPointF(0, 0));
        return {item->window()->mapToGlobal(corner.toPoint()),
                QSize(int(item->width()), int(item->height()))};
    }

private:
    [[nodiscard]] QList<QQuickItem*> children() const
    {
        QList<QQuickItem*> out;
        if (!content()->covered())
            collectNodes(content(), out);
        return out;
    }
};

QAccessibleInterface* coveredContentFactory(const QString&, QObject* object)
{
    if (auto* content = qobject_cast<CoveredContent*>(object))
        return new CoveredContentAccessible(content);
    return nullptr;
}

} // namespace

CoveredContent::CoveredContent(QQuickItem* parent) : QQuickItem(parent)
{
    // Asked before Qt Quick's own factory, which was installed with the window.
    QAccessible::removeFactory(coveredContentFactory);
    QAccessible::installFactory(coveredContentFactory);
}

CoveredContent::~CoveredContent()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
}

void CoveredContent::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange)
        QMetaObject::invokeMethod(this, &CoveredContent::watchOverlay, Qt::QueuedConnection);
    QQuickItem::itemChange(change, data);
}

void CoveredContent::watchOverlay()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_overlay = nullptr;
    if (QQuickWindow* shown = window()) {
        // The overlay is made with the first popup shown.
        m_connections.append(
            connect(shown->contentItem(), &QQuickItem::childrenChanged, this, &CoveredContent::watchOverlay));
        for (QQuickItem* child : shown->contentItem()->childItems()) {
            if (child->inherits("QQuickOverlay"))
                m_overlay = child;
        }
    }
    if (m_overlay) {
        m_connections.append(
            connect(m_overlay, &QQuickItem::childrenChanged, this, &CoveredContent::watchOverlay));
        for (QQuickItem* child : m_overlay->childItems())
            m_connections.append(
                connect(child, &QQuickItem::visibleChanged, this, &CoveredContent::updateCovered));
    }
    updateCovered();
}

void CoveredContent::updateCovered()
{
    const bool now = m_overlay && dims(m_overlay);
    if (now == m_covered)
        return;
    m_covered = now;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent stateEvent(this, changed);
        QAccessible::updateAccessibility(&stateEvent);
        QAccessibleEvent event(this, now ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
    Q_EMIT coveredChanged();
}

} // namespace aurelo
