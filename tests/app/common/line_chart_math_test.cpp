#include "dashboard_fixtures.h"
#include "line_chart_math.h"
#include "line_chart_model.h"

#include <QRandomGenerator>

#include <cmath>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

QStringList monthsFrom(int year, int month, int count)
{
    QStringList labels;
    for (int i = 0; i < count; ++i) {
        const QDate d = QDate(year, month, 1).addMonths(i);
        labels.append(QStringLiteral("%1-%2").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0')));
    }
    return labels;
}

LineSeriesData series(const QString& name, Argb color, const QStringList& labels, const QList<double>& values)
{
    LineSeriesData s{name, color, {}};
    for (qsizetype i = 0; i < values.size(); ++i)
        s.values.insert(labels[i], values[i]);
    return s;
}

} // namespace

TEST(LineChart, WindowedKeepsTheNewestMonths)
{
    const QStringList twelve = monthsFrom(2025, 5, 12);
    const QStringList forty = monthsFrom(2023, 1, 40);
    struct Case {
        QStringList labels;
        ChartRange range;
        qsizetype size;
    };
    const Case cases[] = {{twelve, ChartRange::m6, 6},  {twelve, ChartRange::y1, 12},
                          {twelve, ChartRange::y3, 12}, {twelve, ChartRange::all, 12},
                          {forty, ChartRange::y3, 36},  {forty, ChartRange::all, 40},
                          {{}, ChartRange::m6, 0}};
    for (const Case& c : cases) {
        const QStringList shown = windowed(c.labels, c.range);
        ASSERT_EQ(shown.size(), c.size) << chartRangeLabel(c.range).toStdString();
        if (!shown.isEmpty()) {
            EXPECT_EQ(shown.last(), c.labels.last());
        }
    }
}

TEST(LineChart, YBoundsReachZeroAndPadTwelvePercent)
{
    const QStringList labels = monthsFrom(2026, 1, 3);
    struct Case {
        QList<LineSeriesData> series;
        QStringList labels;
        YBounds expected;
    };
    const Case cases[] = {
        {{series(QStringLiteral("a"), 0, labels, {0, 0, 0})}, labels, {0, 0}},
        {{series(QStringLiteral("a"), 0, labels, {200, 1000, 500})}, labels, {1120, -120}},
        {{series(QStringLiteral("a"), 0, labels, {-500, 1000}), series(QStringLiteral("b"), 0, labels, {3})},
         labels,
         {1180, -680}},
        // A month missing from the map plots 0, which here is the lowest value.
        {{series(QStringLiteral("a"), 0, labels, {100, 200})}, labels, {224, -24}},
        {{}, labels, {1, 0}},
        {{series(QStringLiteral("a"), 0, labels, {5})}, {}, {1, 0}},
    };
    for (const Case& c : cases) {
        const YBounds b = yBounds(c.series, c.labels);
        EXPECT_DOUBLE_EQ(b.maxY, c.expected.maxY);
        EXPECT_DOUBLE_EQ(b.minY, c.expected.minY);
    }
}

TEST(LineChart, LabelStepAndBottomTitles)
{
    const std::pair<qsizetype, int> steps[] = {{0, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}, {120, 3}};
    for (const auto& [n, step] : steps)
        EXPECT_EQ(labelStep(n), step) << n;

    const QStringList twelve = monthsFrom(2025, 5, 12);
    for (int x = 0; x < 12; ++x)
        EXPECT_FALSE(bottomTitle(x, twelve, 1).isEmpty()) << x;
    EXPECT_EQ(bottomTitle(0, twelve, 1), QStringLiteral("May"));
    EXPECT_TRUE(bottomTitle(0.5, twelve, 1).isEmpty());
    EXPECT_TRUE(bottomTitle(-1, twelve, 1).isEmpty());
    EXPECT_TRUE(bottomTitle(12, twelve, 1).isEmpty());

    // Every second month counting back from the newest, which is always labelled.
    const QStringList thirteen = monthsFrom(2025, 4, 13);
    EXPECT_EQ(bottomTitle(12, thirteen, 2), QStringLiteral("Apr"));
    EXPECT_TRUE(bottomTitle(11, thirteen, 2).isEmpty());
    EXPECT_EQ(bottomTitle(10, thirteen, 2), QStringLiteral("Feb"));
    EXPECT_EQ(bottomTitle(0, thirteen, 2), QStringLiteral("Apr"));

    EXPECT_TRUE(leftTitle(-120, -120, 1120).isEmpty());
    EXPECT_TRUE(leftTitle(1120, -120, 1120).isEmpty());
    EXPECT_EQ(leftTitle(500, -120, 1120), QStringLiteral("₹500"));
}

TEST(LineChart, AxisValuesAreRoundAndInsideTheRange)
{
    EXPECT_EQ(axisValues(-120, 1120), (QList<double>{0, 250, 500, 750, 1000}));
    EXPECT_TRUE(axisValues(0, 0).isEmpty());
}

TEST(LineChart, TooltipNamesTheSeriesOnlyWhenThereAreSeveral)
{
    setActiveCurrency(QStringLiteral("INR"));
    const QStringList labels = monthsFrom(2026, 3, 2);
    const LineSeriesData income = series(QStringLiteral("Income"), 0xFF039BE5, labels, {1500, 2000});
    const LineSeriesData expenses = series(QStringLiteral("Expenses"), 0xFFFFA726, labels, {700, 900});

    const auto single = tooltipItems({{0, 1, 2000}}, {income}, labels);
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single[0].text(), QStringLiteral("Apr\n₹2K"));

    const auto both = tooltipItems({{0, 0, 1500}, {1, 0, 700}, {5, 0, 1}}, {income, expenses}, labels);
    ASSERT_EQ(both.size(), 3);
    EXPECT_EQ(both[0].text(), QStringLiteral("Mar\n₹1.5K  Income"));
    EXPECT_EQ(both[1].text(), QStringLiteral("₹700  Expenses"));
    EXPECT_EQ(both[1].color, 0xFFFFA726u);
    EXPECT_EQ(both[2].color, kTooltipFallbackColor);
}

TEST(MonotoneCubic, NeverLeavesTheRangeOfNeighbouringPoints)
{
    QList<QList<double>> shapes{
        {0, 0, 0, 0},
        {0, 1000, 1000, 0},
        {0, 1, 100, 101, 102},
        {5, -3, 8, 8, 1e6, 0, 2},
        {-500, 1000, 200, 200, 199, 3000},
    };
    QRandomGenerator random(42);
    for (int i = 0; i < 200; ++i) {
        QList<double> ys;
        const int n = 2 + int(random.bounded(20));
        for (int k = 0; k < n; ++k)
            ys.append(random.bounded(3) == 0 ? ys.value(k - 1) : random.bounded(2000.0) - 1000);
        shapes.append(ys);
    }
    for (const QList<double>& ys : shapes) {
        QList<QPointF> points;
        for (qsizetype k = 0; k < ys.size(); ++k)
            points.append({double(k), ys[k]});
        const QList<CubicSegment> segments = monotoneCubic(points);
        ASSERT_EQ(segments.size(), points.size() - 1);
        for (qsizetype k = 0; k < segments.size(); ++k) {
            EXPECT_EQ(segments[k].p0, points[k]);
            EXPECT_EQ(segments[k].p1, points[k + 1]);
            const double lo = std::min(ys[k], ys[k + 1]);
            const double hi = std::max(ys[k], ys[k + 1]);
            const double slack = 1e-9 * std::max(1.0, hi - lo);
            double lastX = -1;
            for (int step = 0; step <= 100; ++step) {
                const QPointF p = pointAt(segments[k], step / 100.0);
                ASSERT_GE(p.y(), lo - slack) << "segment " << k;
                ASSERT_LE(p.y(), hi + slack) << "segment " << k;
                ASSERT_GT(p.x(), lastX);
                lastX = p.x();
            }
        }
    }
}

TEST(MonotoneCubic, FewerThanTwoPointsGiveNoCurve)
{
    EXPECT_TRUE(monotoneCubic({}).isEmpty());
    EXPECT_TRUE(monotoneCubic({QPointF(0, 5)}).isEmpty());
}

TEST(LineChartModel, StartsAtOneYearAndSwitchesRanges)
{
    setActiveCurrency(QStringLiteral("INR"));
    const QStringList labels = monthsFrom(2025, 5, 12);
    LineChartModel model;
    model.setLabels(labels);
    model.setSeries(QList<LineSeriesData>{series(QStringLiteral("Net Worth"), 0xFF546E7A, labels, {1000})});
    EXPECT_EQ(model.rangeLabels(), (QStringList{QStringLiteral("6M"), QStringLiteral("1Y"),
                                                QStringLiteral("3Y"), QStringLiteral("All")}));
    EXPECT_EQ(model.range(), ChartRange::y1);
    EXPECT_TRUE(model.scrolls());
    EXPECT_EQ(model.scrollWidth(), 12 * 46);
    // The only value lies outside the newest six months, so those show all zeros.
    model.setRangeIndex(0);
    EXPECT_FALSE(model.scrolls());
    EXPECT_EQ(model.windowedLabels().size(), 6);
    EXPECT_EQ(model.maxY(), 0);

    const QVariantList plot = model.plot();
    ASSERT_EQ(plot.size(), 1);
    const QVariantMap line = plot[0].toMap();
    EXPECT_EQ(line[QStringLiteral("values")].toList().size(), 6);
    EXPECT_EQ(line[QStringLiteral("segments")].toList().size(), 5);
    EXPECT_EQ(line[QStringLiteral("areaTopColor")].toString(), QStringLiteral("#37546e7a"));

    model.setLabels({});
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.scrollWidth(), 1);
}

TEST(LineChartModel, SummarySaysEachSeriesAtTheEndsOfTheShownMonths)
{
    setActiveCurrency(QStringLiteral("INR"));
    const QStringList labels = monthsFrom(2025, 5, 12);
    LineChartModel model;
    EXPECT_TRUE(model.summary().isEmpty());
    model.setLabels(labels);
    model.setSeries(QList<LineSeriesData>{series(QStringLiteral("Income"), 0xFF43A047, labels, {100, 200}),
                                          series(QStringLiteral("Expenses"), 0xFFE53935, labels, {50})});
    model.setRangeIndex(0);
    const QStringList shown = model.windowedLabels();
    const QString income = model.summary().section(QStringLiteral("; "), 0, 0);
    EXPECT_TRUE(income.startsWith(QStringLiteral("Income: ")));
    EXPECT_TRUE(income.contains(monthLabel(shown.first()))) << income.toStdString();
    EXPECT_TRUE(income.endsWith(formatAmount(0) + QStringLiteral(" in ") + monthLabel(shown.last())))
        << income.toStdString();
    EXPECT_TRUE(model.summary().section(QStringLiteral("; "), 1, 1).startsWith(QStringLiteral("Expenses: ")));
}

// The description reads every shown month of every series, in order, so a
// screen reader hears the middle of the range as well as its ends.
TEST(LineChartModel, DescriptionWalksEveryShownMonthOfEverySeries)
{
    setActiveCurrency(QStringLiteral("INR"));
    const QStringList labels = monthsFrom(2025, 5, 12);
    LineChartModel model;
    EXPECT_TRUE(model.description().isEmpty());
    model.setLabels(labels);
    model.setSeries(
        QList<LineSeriesData>{series(QStringLiteral("Income"), 0xFF43A047, labels, {100, 200, 300}),
                              series(QStringLiteral("Expenses"), 0xFFE53935, labels, {50})});
    model.setRangeIndex(0);
    const QStringList shown = model.windowedLabels();
    const QStringList lines = model.description().split(QStringLiteral("; "));
    ASSERT_EQ(lines.size(), 2);
    const std::pair<QString, QString> named[] = {{lines[0], QStringLiteral("Income")},
                                                 {lines[1], QStringLiteral("Expenses")}};
    for (const auto& [line, name] : named) {
        ASSERT_TRUE(line.startsWith(name + QStringLiteral(": "))) << line.toStdString();
        const QStringList points = line.mid(name.size() + 2).split(QStringLiteral(", "));
        ASSERT_EQ(points.size(), shown.size()) << line.toStdString();
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(points[i].startsWith(monthLabel(shown[i]) + u' ')) << points[i].toStdString();
    }
}
