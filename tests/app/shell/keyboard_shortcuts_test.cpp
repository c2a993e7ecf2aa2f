#include "keyboard_shortcuts.h"
#include "navigation.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace aurelo;

TEST(KeyboardShortcuts, NewMeansWhatThePageAdds)
{
    const std::pair<const char*, const char*> cases[] = {
        {"networth", "networth"}, {"income", "income"},    {"expense", "expense"}, {"dashboard", "networth"},
        {"goals", "goal"},        {"accounts", "account"}, {"transfers", "rule"},  {"emergency", ""},
        {"settings", ""},         {"reports", ""},         {"nowhere", ""},
    };
    for (const auto& [page, kind] : cases)
        EXPECT_EQ(newItemKind(QString::fromLatin1(page)).toStdString(), kind) << page;
}

TEST(KeyboardShortcuts, DigitsOpenTheNavigationItemsInOrder)
{
    const QStringList sequences = shortcutSequences(QStringLiteral("pages"));
    ASSERT_EQ(sequences.size(), navItems().size());
    for (int digit = 1; digit <= navItems().size(); ++digit) {
        EXPECT_EQ(pageForDigit(digit), navItems().at(digit - 1).key);
        EXPECT_EQ(sequences.at(digit - 1), QStringLiteral("Ctrl+%1").arg(digit));
    }
    EXPECT_TRUE(pageForDigit(0).isEmpty());
    EXPECT_TRUE(pageForDigit(int(navItems().size()) + 1).isEmpty());
}

TEST(KeyboardShortcuts, EveryListedShortcutIsDescribedAndNoSequenceIsTakenTwice)
{
    QSet<QString> seen;
    for (const KeyboardShortcut& shortcut : keyboardShortcuts()) {
        EXPECT_FALSE(shortcut.keys.isEmpty());
        EXPECT_FALSE(shortcut.description.isEmpty());
        EXPECT_EQ(shortcut.id.isEmpty(), shortcut.sequences.isEmpty()) << shortcut.keys.toStdString();
        for (const QString& sequence : shortcut.sequences) {
            EXPECT_FALSE(seen.contains(sequence)) << sequence.toStdString();
            seen.insert(sequence);
        }
    }
    EXPECT_EQ(shortcutSequences(QStringLiteral("redo")),
              (QStringList{QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")}));
    EXPECT_TRUE(shortcutSequences(QStringLiteral("unknown")).isEmpty());
    EXPECT_TRUE(shortcutSequences(QString()).isEmpty());
}
