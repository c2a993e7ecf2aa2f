// The accessibility tree a screen reader reads, walked through Qt's own
// accessibility interfaces on the live views: on every page and with each
// sheet open, every control a person can act on has a name, and what does
// not show is not offered.
#include "keyboard_shortcuts.h"
#include "ui_test_support.h"

#include <QAccessible>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

bool actionable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface* node)
{
    QObject* object = node->object();
    QString where;
    for (QObject* up = object; up && where.isEmpty(); up = up->parent())
        where = up->objectName();
    return QStringLiteral("%1 (role %2) in %3")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"))
        .arg(int(node->role()))
        .arg(where);
}

struct Walk {
    QStringList unnamed; // actionable nodes without a name
    QStringList hidden;  // nodes offered as showing whose item does not show
    QStringList behind;  // nodes offered outside every sheet, dialog and drawer
    int nodes = 0;
};

bool inPopup(const QQuickItem* item)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

void walk(QAccessibleInterface* node, Walk& out, int depth = 0)
{
    if (!node || !node->isValid() || depth > 200)
        return;
    if (node->state().invisible)
        return; // offered as not showing, and so is all it holds
    ++out.nodes;
    auto* item = qobject_cast<QQuickItem*>(node->object());
    if (item && !item->isVisible())
        out.hidden.append(describe(node));
    if (item && actionable(node->role()) && !inPopup(item))
        out.behind.append(describe(node));
    if (actionable(node->role()) && !node->state().disabled &&
        node->text(QAccessible::Name).trimmed().isEmpty())
        out.unnamed.append(describe(node));
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), out, depth + 1);
}

Walk walkWindow(ViewHarness& harness)
{
    Walk out;
    walk(QAccessible::queryAccessibleInterface(harness.window()), out);
    return out;
}

} // namespace

class AccessibilityTree : public ::testing::Test {
protected:
    // As when a screen reader is running: controls take their roles.
    void SetUp() override { QAccessible::setActive(true); }
    void TearDown() override { QAccessible::setActive(false); }
};

TEST_F(AccessibilityTree, EveryPageNamesEveryControl)
{
    ViewHarness harness({fixtureDir()});
    for (const int width : {1280, 400}) {
        harness.resize(width, 800);
        QStringList pages;
        for (int digit = 1; !pageForDigit(digit).isEmpty(); ++digit)
            pages.append(pageForDigit(digit));
        pages.append(QStringLiteral("settings"));
        for (const QString& page : pages) {
            SCOPED_TRACE(page.toStdString() + " at " + std::to_string(width));
            harness.session().state().setPage(page);
            harness.waitUntilStill();
            const Walk found = walkWindow(harness);
            EXPECT_GT(found.nodes, 20);
            EXPECT_TRUE(found.unnamed.isEmpty()) << found.unnamed.join(u'\n').toStdString();
            EXPECT_TRUE(found.hidden.isEmpty()) << found.hidden.join(u'\n').toStdString();
        }
    }
}

// With a sheet, dialog or the drawer open, a screen reader and Tab reach it
// alone: nothing of the page behind it is offered, and Tab goes round inside.
TEST_F(AccessibilityTree, EverySheetNamesEveryControlAndHidesThePageBehind)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    const std::pair<const char*, const char*> sheets[] = {
        {"expense", "entryFormPopup"},      {"goals", "goalEditorSheet"},
        {"accounts", "accountEditorSheet"}, {"transfers", "transferRuleEditorSheet"},
        {"networth", "entryFormPopup"},
    };
    for (const auto& [page, sheet] : sheets) {
        SCOPED_TRACE(sheet);
        harness.session().state().setPage(QString::fromLatin1(page));
        harness.waitUntilStill();
        QTest::keyClick(harness.window(), Qt::Key_N, Qt::ControlModifier);
        harness.waitUntilStill();
        ASSERT_TRUE(popupBecomes(harness, QString::fromLatin1(sheet), true));
        const Walk found = walkWindow(harness);
        EXPECT_TRUE(found.unnamed.isEmpty()) << found.unnamed.join(u'\n').toStdString();
        EXPECT_TRUE(found.hidden.isEmpty()) << found.hidden.join(u'\n').toStdString();
        EXPECT_TRUE(found.behind.isEmpty()) << found.behind.join(u'\n').toStdString();
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(harness.window(), Qt::Key_Tab);
            QQuickItem* now = harness.window()->activeFocusItem();
            ASSERT_TRUE(now && inPopup(now)) << "Tab left the sheet after " << i + 1 << " presses";
        }
        QTest::keyClick(harness.window(), Qt::Key_Escape);
        harness.waitUntilStill();
        // Closed, the page is offered again.
        EXPECT_FALSE(walkWindow(harness).behind.isEmpty());
    }
}

// The navigation drawer of the narrow window hides the page behind it too.
TEST_F(AccessibilityTree, TheOpenDrawerHidesThePageBehind)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    harness.session().state().setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    ASSERT_FALSE(walkWindow(harness).behind.isEmpty());
    QObject* drawer = harness.find(QStringLiteral("navigationDrawer"));
    ASSERT_TRUE(drawer);
    QMetaObject::invokeMethod(drawer, "open");
    harness.waitUntilStill();
    ASSERT_TRUE(drawer->property("opened").toBool());
    const Walk found = walkWindow(harness);
    EXPECT_TRUE(found.unnamed.isEmpty()) << found.unnamed.join(u'\n').toStdString();
    EXPECT_TRUE(found.behind.isEmpty()) << found.behind.join(u'\n').toStdString();
}
