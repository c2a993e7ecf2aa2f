#include "dashboard_fixtures.h"
#include "donut_geometry.h"
#include "donut_model.h"

#include <QSignalSpy>

#include <cmath>
#include <numbers>

using namespace aurelo;

namespace {

constexpr double kPi = std::numbers::pi;

// A point on the ring of the 160-pixel donut at `angle` radians clockwise from twelve o'clock.
QPointF onRing(double angle, double radius = 58)
{
    return {80 + radius * std::sin(angle), 80 - radius * std::cos(angle)};
}

} // namespace

TEST(DonutGeometry, SingleSliceIsAnAlmostClosedRing)
{
    const auto arcs = donutArcs({250}, 160, std::nullopt);
    ASSERT_EQ(arcs.size(), 1);
    EXPECT_DOUBLE_EQ(arcs[0].arcStart, -kPi / 2 + 0.02);
    EXPECT_DOUBLE_EQ(arcs[0].arcSweep, 2 * kPi - 0.04);
    EXPECT_DOUBLE_EQ(arcs[0].radius, 58.4);
    EXPECT_DOUBLE_EQ(arcs[0].strokeWidth, 27.2);
    EXPECT_EQ(arcs[0].center, QPointF(80, 80));
    for (const double angle : {0.0, 0.001, kPi / 3, kPi, 2 * kPi - 0.001})
        EXPECT_EQ(donutHitTest(onRing(angle), {250}, 160), 0) << angle;
}

TEST(DonutGeometry, HitTestFindsTheSliceUnderThePoint)
{
    // Slices: 0 the right half, 1 takes no room, 2 the left half.
    const QList<double> values{50, 0, 50};
    struct Case {
        QPointF point;
        std::optional<int> slice;
    };
    const Case cases[] = {
        {onRing(kPi / 2), 0},
        {onRing(3 * kPi / 2), 2},
        {onRing(kPi / 2, 44.81), 0},
        {onRing(kPi / 2, 71.99), 0},
        {onRing(kPi / 2, 44), std::nullopt},
        {onRing(kPi / 2, 73), std::nullopt},
        {QPointF(80, 80), std::nullopt},
        {QPointF(0, 0), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(donutHitTest(c.point, values, 160), c.slice) << c.point.x() << "," << c.point.y();

    const auto arcs = donutArcs(values, 160, std::nullopt);
    ASSERT_EQ(arcs.size(), 2);
    EXPECT_EQ(arcs[1].index, 2) << "slices after an empty one keep their index";
    EXPECT_TRUE(donutArcs({0, 0}, 160, std::nullopt).isEmpty());
    EXPECT_EQ(donutHitTest(onRing(1), {0, 0}, 160), std::nullopt);
}

TEST(DonutGeometry, ShownSliceIsPulledOutAndThicker)
{
    const auto arcs = donutArcs({25, 25, 50}, 160, 1);
    ASSERT_EQ(arcs.size(), 3);
    // Slice 1 spans three to six o'clock; its middle points down-right.
    const double middle = -kPi / 2 + kPi / 2 + kPi / 4;
    EXPECT_NEAR(arcs[1].center.x(), 80 + 5 * std::cos(middle), 1e-9);
    EXPECT_NEAR(arcs[1].center.y(), 80 + 5 * std::sin(middle), 1e-9);
    EXPECT_DOUBLE_EQ(arcs[1].strokeWidth, 31.2);
    EXPECT_TRUE(arcs[1].highlighted);
    EXPECT_EQ(arcs[0].center, QPointF(80, 80));
}

TEST(DonutGeometry, NegativeCategoriesTakeNoRoomAndLeaveTheRingWhole)
{
    const auto arcs = donutArcs({100, -50, 100}, 160, std::nullopt);
    ASSERT_EQ(arcs.size(), 2);
    EXPECT_DOUBLE_EQ(arcs[0].sweep + arcs[1].sweep, 2 * kPi);
    EXPECT_EQ(donutHitTest(onRing(3 * kPi / 2), {100, -50, 100}, 160), 2);
}

TEST(DonutGeometry, ShownIndex)
{
    EXPECT_EQ(donutShownIndex(2, 0, 3), 2);
    EXPECT_EQ(donutShownIndex(std::nullopt, 0, 3), 0);
    EXPECT_EQ(donutShownIndex(5, 0, 3), std::nullopt) << "outside the list counts as none";
    EXPECT_EQ(donutShownIndex(std::nullopt, std::nullopt, 3), std::nullopt);
}

TEST(DonutModel, ReportsHoverChangesOnce)
{
    setActiveCurrency(QStringLiteral("INR"));
    DonutModel donut;
    donut.setItems(QList<DonutChartData>{{QStringLiteral("Rent"), 3000, 0xFF26C6DA},
                                         {QStringLiteral("Food"), 1000, 0xFF66BB6A},
                                         {QStringLiteral("Fuel"), 1000, 0xFFEC407A}});
    donut.setCenterLabel(QStringLiteral("Expense"));
    donut.setCenterValue(QStringLiteral("₹5K"));
    QSignalSpy spy(&donut, &DonutModel::hoverChanged);

    EXPECT_EQ(donut.caption(), QStringLiteral("EXPENSE"));
    EXPECT_EQ(donut.amountText(), QStringLiteral("₹5K"));

    const QPointF rent = onRing(0.5);
    donut.pointerMoved(rent.x(), rent.y());
    donut.pointerMoved(rent.x() + 1, rent.y());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(donut.caption(), QStringLiteral("RENT"));
    EXPECT_EQ(donut.amountText(), QStringLiteral("₹3K"));

    donut.pointerMoved(80, 80);
    donut.pointerMoved(81, 80);
    donut.pointerExited();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), -1);

    // The owner's highlight wins while the pointer is elsewhere.
    donut.setHighlightedIndex(2);
    EXPECT_EQ(donut.shownIndexValue(), 2);
    EXPECT_EQ(donut.caption(), QStringLiteral("FUEL"));
    EXPECT_EQ(donut.amountText(), QStringLiteral("₹1K"));
    const QVariantList arcs = donut.arcs();
    ASSERT_EQ(arcs.size(), 3);
    EXPECT_TRUE(arcs[2].toMap()[QStringLiteral("highlighted")].toBool());
}

TEST(DonutModel, NoDataWhenNothingIsAboveZero)
{
    DonutModel donut;
    EXPECT_FALSE(donut.hasData());
    donut.setItems(QList<DonutChartData>{{QStringLiteral("a"), 0, 0}});
    EXPECT_FALSE(donut.hasData());
    EXPECT_EQ(DonutModel::noDataText(), QStringLiteral("No data"));
    QSignalSpy spy(&donut, &DonutModel::hoverChanged);
    donut.pointerMoved(80, 20);
    EXPECT_EQ(spy.count(), 0);
}
