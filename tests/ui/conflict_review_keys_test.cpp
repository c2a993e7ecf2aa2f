// The review sheet of a conflict copy with the keyboard alone: Tab goes
// through its controls in reading order, each shows its focus ring and has
// a name for a screen reader, Enter and Space pick, Escape closes, Enter on
// Merge merges.
#include "ui_test_support.h"

#include <QAccessible>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

const QString kCopyName = QStringLiteral("expense_20260101_090000 (Ana's conflicted copy 2026-12-01).csv");

// The other computer's expense file: the last entry changed there, and here too.
void writeCopyChangedOnBothSides(ViewHarness& harness)
{
    AppState& state = harness.session().state();
    QFile set(harness.dataFolder() + QStringLiteral("/expense_20260101_090000.csv"));
    ASSERT_TRUE(set.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = set.readAll().split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<QByteArray> cells = lines.last().split(',');
    const qint64 id = cells[0].toLongLong();
    cells[cells.size() - 2] = QByteArray::number(cells[cells.size() - 2].toDouble() + 125.5);
    lines.last() = cells.join(',');
    QFile copy(harness.dataFolder() + u'/' + kCopyName);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(lines.join('\n') + '\n');
    copy.close();
    std::optional<ExpenseItem> mine = state.snapshot().expItems.findById(id);
    ASSERT_TRUE(mine.has_value());
    mine->amount += 10;
    state.updateExpItem(*mine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.session().conflicts().canReview(); }, 5000));
}

void press(ViewHarness& harness, Qt::Key key)
{
    QTest::keyClick(harness.window(), key);
    harness.waitUntilStill();
}

QString focusedName(ViewHarness& harness)
{
    QQuickItem* item = harness.window()->activeFocusItem();
    if (item && item->objectName().isEmpty() && item->parentItem())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

// Whether the focused control shows its focus ring (drawn by one of its items, often its background's).
bool ringShownIn(QQuickItem* item)
{
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [](QQuickItem* child) {
        return (child->property("shown").toBool() && child->isVisible()) || ringShownIn(child);
    });
}

bool ringShown(ViewHarness& harness)
{
    QQuickItem* item = harness.window()->activeFocusItem();
    return item && item->property("visualFocus").toBool() && ringShownIn(item);
}

QString accessibleName(ViewHarness& harness)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(harness.window()->activeFocusItem());
    return node ? node->text(QAccessible::Name) : QString();
}

bool takesTheirs(SyncConflicts& conflicts)
{
    const QVariantList rows = conflicts.rows();
    return !rows.isEmpty() && rows[0].toMap().value(QStringLiteral("takeTheirs")).toBool();
}

TEST(ConflictReviewKeys, TheSheetWorksWithTheKeyboardAlone)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    writeCopyChangedOnBothSides(harness);
    SyncConflicts& conflicts = harness.session().conflicts();
    conflicts.openReview();
    harness.waitUntilStill();
    ASSERT_TRUE(harness.showing(QStringLiteral("conflictReviewSheet")));
    ASSERT_EQ(conflicts.rows()[0].toMap().value(QStringLiteral("ask")).toBool(), true);

    // Tab goes round the sheet in reading order; each control shows where the focus is and has a name.
    const QStringList order = {QStringLiteral("conflictReviewClose"), QStringLiteral("conflictAllMine"),
                               QStringLiteral("conflictAllTheirs"),   QStringLiteral("conflictMine_0"),
                               QStringLiteral("conflictTheirs_0"),    QStringLiteral("conflictKeepMine"),
                               QStringLiteral("conflictMerge")};
    EXPECT_EQ(focusedName(harness), order.first());
    // The first control takes the focus as the sheet opens; its ring shows once Tab comes round to it.
    QStringList seen;
    QStringList reachedByTab;
    for (int i = 0; i < 40 && reachedByTab.size() < order.size(); ++i) {
        const QString name = focusedName(harness);
        if (order.contains(name) && !seen.contains(name))
            seen.append(name);
        if (i > 0 && order.contains(name) && !reachedByTab.contains(name)) {
            reachedByTab.append(name);
            EXPECT_TRUE(ringShown(harness)) << name.toStdString();
            EXPECT_FALSE(accessibleName(harness).isEmpty()) << name.toStdString();
        }
        press(harness, Qt::Key_Tab);
    }
    EXPECT_EQ(seen, order);
    EXPECT_EQ(reachedByTab.size(), order.size());

    // Enter and Space pick, on a row and for all rows.
    const auto focusOn = [&](const QString& name) {
        for (int i = 0; i < 40 && focusedName(harness) != name; ++i)
            press(harness, Qt::Key_Tab);
        return focusedName(harness) == name;
    };
    ASSERT_TRUE(focusOn(QStringLiteral("conflictTheirs_0")));
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(takesTheirs(conflicts));
    ASSERT_TRUE(focusOn(QStringLiteral("conflictMine_0")));
    press(harness, Qt::Key_Space);
    EXPECT_FALSE(takesTheirs(conflicts));
    ASSERT_TRUE(focusOn(QStringLiteral("conflictAllTheirs")));
    press(harness, Qt::Key_Enter);
    EXPECT_TRUE(takesTheirs(conflicts));
    ASSERT_TRUE(focusOn(QStringLiteral("conflictAllMine")));
    press(harness, Qt::Key_Space);
    EXPECT_FALSE(takesTheirs(conflicts));

    // Escape closes it and takes nothing; the notice stays.
    press(harness, Qt::Key_Escape);
    harness.waitUntilStill();
    EXPECT_FALSE(conflicts.reviewing());
    EXPECT_TRUE(conflicts.canReview());

    // Enter on Merge merges, once.
    conflicts.openReview();
    harness.waitUntilStill();
    ASSERT_TRUE(focusOn(QStringLiteral("conflictMerge")));
    press(harness, Qt::Key_Return);
    harness.waitUntilStill();
    EXPECT_FALSE(conflicts.reviewing());
    EXPECT_TRUE(conflicts.notice().startsWith(QStringLiteral("Merged"))) << conflicts.notice().toStdString();
    EXPECT_FALSE(QFile::exists(harness.dataFolder() + u'/' + kCopyName));
}

} // namespace
