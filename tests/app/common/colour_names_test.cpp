#include "app_constants.h"
#include "colour_names.h"
#include "settings_page.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace aurelo;

// Every swatch a person can choose has a name of its own, not a number or a code.
// Every swatch a person can choose has a name of its own, not a number or a code.
TEST(ColourNames, EveryChoosableColourHasItsOwnName)
{
    QSet<QString> goalNames;
    for (const Argb color : kPalette)
        goalNames.insert(colourName(color));
    EXPECT_EQ(goalNames.size(), qsizetype(kPalette.size()));
    QSet<QString> accentNames;
    for (const Argb color : kAccentChoices)
        accentNames.insert(colourName(color));
    EXPECT_EQ(accentNames.size(), qsizetype(kAccentChoices.size()));
    for (const QString& name : goalNames + accentNames)
        EXPECT_FALSE(name.startsWith(u'#')) << name.toStdString();
    EXPECT_EQ(colourName(0xFF039BE5), QStringLiteral("blue"));
    EXPECT_EQ(colourName(0x0026A69A), QStringLiteral("teal")); // alpha does not matter
    EXPECT_EQ(colourName(0xFF123456), QStringLiteral("#123456"));
}
