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
    int nodes = 0;
};

void walk(QAccessibleInterface* node, Walk& out, int depth = 0)
{
    if (!node || !node->isValid() || depth > 200)
        return;
    if (node->state().invisible)
        return; // offered as not showing, and so is all it holds
    ++out.nodes;
    if (auto* item = qobject_cast<QQuickItem*>(node->object()); item && !item->isVisible())
        out.hidden.append(describe(node));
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

bool opened(ViewHarness& harness, const QString& popupName)
{
    QObject* popup = harness.find(popupName);
    return popup && popup->property("opened").toBool();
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
            harness.settle(300);
            const Walk found = walkWindow(harness);
            EXPECT_GT(found.nodes, 20);
            EXPECT_TRUE(found.unnamed.isEmpty()) << found.unnamed.join(u'\n').toStdString();
            EXPECT_TRUE(found.hidden.isEmpty()) << found.hidden.join(u'\n').toStdString();
        }
    }
}

TEST_F(AccessibilityTree, EverySheetNamesEveryControl)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    const std::pair<const char*, const char*> sheets[] = {
        {"expense", "entryFormPopup"},
        {"goals", "goalEditorSheet"},
        {"accounts", "accountEditorSheet"},
        {"transfers", "transferRuleEditorSheet"},
    };
    for (const auto& [page, sheet] : sheets) {
        SCOPED_TRACE(sheet);
        harness.session().state().setPage(QString::fromLatin1(page));
        harness.settle(300);
        QTest::keyClick(harness.window(), Qt::Key_N, Qt::ControlModifier);
        harness.settle(600);
        ASSERT_TRUE(opened(harness, QString::fromLatin1(sheet)));
        const Walk found = walkWindow(harness);
        EXPECT_TRUE(found.unnamed.isEmpty()) << found.unnamed.join(u'\n').toStdString();
        EXPECT_TRUE(found.hidden.isEmpty()) << found.hidden.join(u'\n').toStdString();
        QTest::keyClick(harness.window(), Qt::Key_Escape);
        harness.settle(500);
    }
}
