// Small helpers for driving the live views in tests.
#pragma once

#include "view_harness.h"

#include <QQuickItem>
#include <QTest>

namespace aurelo::testing {

// What to wait for after a key press: the next frame (a focus move) or the
// window standing still (a page, a sheet or a form opening or closing).
enum class Wait { frame, still };

inline QString fixtureDir()
{
    return QStringLiteral(AURELO_FIXTURE_DIR);
}

inline bool isShown(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && item->isVisible();
}

// Clicks the middle of a visible item, as a person would.
inline bool click(ViewHarness& harness, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !item->isVisible())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    harness.waitUntilStill();
    return true;
}

// The first descendant of `parentName` named `childName`.
inline QObject* findIn(ViewHarness& harness, const QString& parentName, const QString& childName)
{
    return findNamed(harness.find(parentName), childName);
}

// Whether the popup is open (or closed, as `open` says) within a few
// seconds: a sheet opens and closes over some frames, longer on a busy machine.
inline bool popupBecomes(ViewHarness& harness, const QString& popupName, bool open)
{
    return QTest::qWaitFor(
        [&] {
            QObject* popup = harness.find(popupName);
            return (popup && popup->property("opened").toBool()) == open;
        },
        5000);
}

} // namespace aurelo::testing
