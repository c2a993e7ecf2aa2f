#include "appearance.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace aurelo;

namespace {

struct Stored {
    QMap<QString, QString> values;
    Appearance::Read read()
    {
        return [this](const QString& key) -> std::optional<QString> {
            if (!values.contains(key))
                return std::nullopt;
            return values.value(key);
        };
    }
    Appearance::Write write()
    {
        return [this](const QString& key, const QString& value) { values.insert(key, value); };
    }
};

} // namespace

TEST(Appearance, ThemeFollowsTheChoiceAndTheDesktop)
{
    struct Case {
        const char* choice;
        ColorScheme system;
        bool dark;
    };
    const Case cases[] = {
        {"system", ColorScheme::Dark, true},     {"system", ColorScheme::Light, false},
        {"system", ColorScheme::Unknown, false}, {"light", ColorScheme::Dark, false},
        {"dark", ColorScheme::Light, true},      {"dark", ColorScheme::Unknown, true},
        {"nonsense", ColorScheme::Dark, true},   {"nonsense", ColorScheme::Light, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(Appearance::isDark(QString::fromLatin1(c.choice), c.system), c.dark);
    }
}

TEST(Appearance, DesktopAnswersReadAsSchemes)
{
    EXPECT_EQ(schemeFromPortal(0), ColorScheme::Unknown);
    EXPECT_EQ(schemeFromPortal(1), ColorScheme::Dark);
    EXPECT_EQ(schemeFromPortal(2), ColorScheme::Light);
    EXPECT_EQ(schemeFromPortal(7), ColorScheme::Unknown);
    EXPECT_EQ(schemeFromAppsUseLightTheme(std::nullopt), ColorScheme::Unknown);
    EXPECT_EQ(schemeFromAppsUseLightTheme(0), ColorScheme::Dark);
    EXPECT_EQ(schemeFromAppsUseLightTheme(1), ColorScheme::Light);
}

// "System" follows the desktop as it changes, live; a fixed choice does not.
TEST(Appearance, SystemFollowsAChangedDesktopSetting)
{
    Stored stored;
    FixedColorScheme desktop;
    Appearance appearance(&desktop, stored.read(), stored.write());
    int changes = 0;
    QObject::connect(&appearance, &Appearance::changed, [&] { ++changes; });
    EXPECT_EQ(appearance.choice(), QStringLiteral("system"));
    EXPECT_FALSE(appearance.dark());
    desktop.setScheme(ColorScheme::Dark);
    EXPECT_TRUE(appearance.dark());
    EXPECT_EQ(changes, 1);
    desktop.setScheme(ColorScheme::Light);
    EXPECT_FALSE(appearance.dark());
    EXPECT_EQ(changes, 2);

    appearance.setChoice(QStringLiteral("light"));
    const int before = changes;
    desktop.setScheme(ColorScheme::Dark);
    EXPECT_FALSE(appearance.dark());
    EXPECT_EQ(changes, before);
}

// The choice and the start-hidden setting are kept on this computer and read back.
TEST(Appearance, ChoicesAreKeptAndReadBack)
{
    Stored stored;
    FixedColorScheme desktop;
    {
        Appearance appearance(&desktop, stored.read(), stored.write());
        appearance.setChoiceIndex(2);
        appearance.setStartHidden(true);
        appearance.setChoiceIndex(9); // out of range: kept as it was
    }
    EXPECT_EQ(stored.values.value(Appearance::kChoiceKey), QStringLiteral("dark"));
    Appearance again(&desktop, stored.read(), stored.write());
    EXPECT_EQ(again.choice(), QStringLiteral("dark"));
    EXPECT_EQ(again.choiceIndex(), 2);
    EXPECT_TRUE(again.dark());
    EXPECT_TRUE(again.startHidden());

    stored.values.insert(Appearance::kChoiceKey, QStringLiteral("purple"));
    Appearance unknown(&desktop, stored.read(), stored.write());
    EXPECT_EQ(unknown.choice(), QStringLiteral("system"));
}
