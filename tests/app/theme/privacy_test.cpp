#include "app_state.h"
#include "formatters.h"
#include "hidden_amounts.h"
#include "privacy.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace aurelo;

namespace {

struct Shown {
    ~Shown() { setAmountsHidden(false); }
};

} // namespace

// One switch: every page hears the store's change signal once per flip, the
// formatter hides every amount, and the eye's texts say what it will do next.
TEST(Privacy, OneSwitchHidesEveryAmountAndEveryPageHearsIt)
{
    Shown restore;
    AppState state;
    Privacy privacy(&state);
    QSignalSpy pages(&state, &AppState::changed);
    const QString tipShowing = privacy.buttonTip();

    privacy.toggle();
    EXPECT_TRUE(privacy.amountsHidden());
    EXPECT_EQ(formatAmount(1250.0), kHiddenAmount);
    EXPECT_EQ(formatAmount(-84500.0), kHiddenAmount);
    EXPECT_EQ(pages.count(), 1);
    EXPECT_NE(privacy.buttonTip(), tipShowing);
    EXPECT_TRUE(privacy.buttonTip().contains(QStringLiteral("Ctrl+Shift+H")));
    privacy.setAmountsHidden(true); // already hidden: nothing to redo
    EXPECT_EQ(pages.count(), 1);

    privacy.toggle();
    EXPECT_FALSE(privacy.amountsHidden());
    EXPECT_NE(formatAmount(1250.0), kHiddenAmount);
    EXPECT_EQ(pages.count(), 2);
    EXPECT_EQ(privacy.buttonTip(), tipShowing);
}

// A screen reader hears "amount hidden" where the screen shows the mark; a
// text with no hidden amount is said as it is.
TEST(Privacy, ScreenReadersHearAmountHidden)
{
    Shown restore;
    setAmountsHidden(true);
    EXPECT_EQ(Privacy::spoken(QStringLiteral("Rent, ") + formatAmount(1200)),
              QStringLiteral("Rent, amount hidden"));
    EXPECT_EQ(Privacy::spoken(QStringLiteral("Savings rate 40%")), QStringLiteral("Savings rate 40%"));
}
