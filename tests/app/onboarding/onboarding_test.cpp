#include "onboarding.h"

#include <QVariantMap>

#include <gtest/gtest.h>

using namespace aurelo;

TEST(Onboarding, TheLastSlideFinishesAndHidesSkip)
{
    const QVariantList slides = Onboarding::slides();
    ASSERT_EQ(slides.size(), Onboarding::count());
    for (int i = 0; i < Onboarding::count(); ++i) {
        const bool last = i == Onboarding::count() - 1;
        EXPECT_EQ(Onboarding::finishes(i), last) << i;
        EXPECT_EQ(Onboarding::showSkip(i), !last) << i;
        EXPECT_EQ(Onboarding::buttonLabel(i), last ? QStringLiteral("Get Started") : QStringLiteral("Next"));
    }
    EXPECT_EQ(Onboarding::positionText(0), QStringLiteral("Slide 1 of 5"));
    EXPECT_EQ(Onboarding::positionText(Onboarding::count() - 1), QStringLiteral("Slide 5 of 5"));
    EXPECT_EQ(slides[0].toMap().value(QStringLiteral("title")).toString(),
              QStringLiteral("Your complete\nfinancial picture"));
    EXPECT_EQ(slides[4].toMap().value(QStringLiteral("demo")).toString(), QStringLiteral("emergency"));
}
