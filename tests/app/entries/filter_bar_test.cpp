#include "entry_test_support.h"
#include "filter_bar.h"
#include "transaction_page.h"

#include <QVariantMap>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

QList<int> range(int from, int to)
{
    QList<int> list;
    for (int i = from; i < to; ++i)
        list.append(i);
    return list;
}

TEST(FilterChipFit, ShowsTheSelectedAndMostUsedThatFitWithTheMoreChip)
{
    // Lines 100 wide, chips 8 apart; the "+N more" chip is 30 wide.
    struct Case {
        const char* name;
        QList<double> lead;
        QList<double> widths;
        QList<int> uses;
        QList<bool> selected;
        int lines;
        QList<int> shown;
    };
    const Case cases[] = {
        {"all fit: all show, in their order, no more chip",
         {},
         {40, 40, 40, 40},
         {0, 9, 0, 0},
         {},
         2,
         {0, 1, 2, 3}},
        {"the most used three and the more chip fill two lines",
         {},
         {40, 40, 40, 40, 40},
         {1, 5, 2, 7, 0},
         {},
         2,
         {1, 2, 3}},
        {"ties keep their order", {}, {40, 40, 40, 40, 40}, {3, 3, 3, 3, 3}, {}, 2, {0, 1, 2}},
        {"a selected chip shows before the most used",
         {},
         {40, 40, 40, 40, 40},
         {9, 9, 9, 9, 0},
         {false, false, false, false, true},
         2,
         {0, 1, 4}},
        {"a chip too wide for the room left makes way for a narrower one",
         {},
         {40, 90, 20, 40, 40, 40},
         {6, 5, 4, 0, 0, 0},
         {},
         2,
         {0, 2, 3}},
        {"the type chips take their room first", {45, 45}, {40, 40, 40, 40}, {1, 2, 3, 4}, {}, 2, {3}},
        {"one line", {}, {40, 40, 40, 40}, {1, 2, 3, 4}, {}, 1, {3}},
        {"a selected chip shows even past the lines",
         {},
         {95, 95, 95},
         {0, 0, 0},
         {true, true, true},
         2,
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const ChipFit fit = fitFilterChips(c.lead, c.widths, c.uses, c.selected, 100, 8, c.lines, 30);
        EXPECT_EQ(fit.shown, c.shown) << c.name;
        QList<int> more;
        for (const int i : range(0, int(c.widths.size())))
            if (!c.shown.contains(i))
                more.append(i);
        EXPECT_EQ(fit.more, more) << c.name;
    }
}

TEST(FilterChipFit, SelectingAShownChipMovesNoChipAndAChipFromTheMenuTakesTheLeastUsedPlace)
{
    const QList<double> widths{40, 40, 40, 40, 40, 40};
    const QList<int> uses{6, 5, 4, 3, 2, 1};
    const auto shownWith = [&](QList<bool> selected) {
        return fitFilterChips({}, widths, uses, selected, 100, 8, 2, 30, 10).shown;
    };
    // 40 40 | 40 30 10: three chips, the more chip and the clear button's room.
    const QList<int> idle = shownWith({});
    EXPECT_EQ(idle, (QList<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) {
        QList<bool> selected(6, false);
        selected[i] = true;
        EXPECT_EQ(shownWith(selected), idle) << "chip " << i << " pressed";
    }
    EXPECT_EQ(shownWith({false, false, false, false, false, true}), (QList<int>{0, 1, 5}))
        << "the least used shown chip gives way to one chosen from the menu";
    EXPECT_EQ(shownWith({true, true, true, false, false, true}), (QList<int>{0, 1, 2, 5}))
        << "nothing selected gives way";
}

TEST(FilterChipFit, ABoxNotLaidOutYetShowsEveryChip)
{
    const ChipFit fit = fitFilterChips({}, {40, 40, 40}, {}, {}, 0, 8, 2, 30);
    EXPECT_EQ(fit.shown, range(0, 3));
    EXPECT_TRUE(fit.more.isEmpty());
}

TEST(FilterChipFit, OverflowTellsTheViewWhatShowsAndWhatTheMoreChipOpens)
{
    ChipOverflow overflow;
    QList<FilterChipData> chips;
    for (int i = 0; i < 30; ++i) {
        FilterChipData chip;
        chip.label = QStringLiteral("Category %1").arg(i);
        chip.uses = i == 7 ? 50 : 1;
        chips.append(chip);
    }
    overflow.setChips(chips);
    overflow.setWidth(300);
    overflow.setSpacing(8);
    overflow.setLines(1);
    overflow.setMoreWidth(60);
    EXPECT_EQ(overflow.moreLabel(), QStringLiteral("+30 more")) << "unmeasured chips count as a whole line";
    for (int i = 0; i < 30; ++i)
        overflow.measure(QStringLiteral("Category %1").arg(i), 60);
    // 60 * 4 + 8 * 3 = 264 of 300 on one line: three chips and "+27 more".
    EXPECT_EQ(overflow.moreLabel(), QStringLiteral("+27 more"));
    EXPECT_EQ(overflow.moreName(), QStringLiteral("27 more categories"));
    const QVariantList shown = overflow.shown();
    ASSERT_EQ(shown.size(), 30);
    EXPECT_TRUE(shown[7].toBool()) << "the most used";
    EXPECT_TRUE(shown[0].toBool());
    EXPECT_TRUE(shown[1].toBool());
    EXPECT_FALSE(shown[2].toBool());
    const QList<FilterChipData> more = overflow.moreChips();
    ASSERT_EQ(more.size(), 27);
    EXPECT_EQ(more.first().label, QStringLiteral("Category 2"));

    overflow.setWidth(5000);
    EXPECT_TRUE(overflow.moreLabel().isEmpty());
    EXPECT_TRUE(overflow.moreChips().isEmpty());
}

TEST(FilterChipFit, TheMoreMenuShowsAnAmpersandAsWritten)
{
    const FilterChipData chip = filterChip(QStringLiteral("Books & Magazines & more"), false, 0xFF000000);
    EXPECT_EQ(chip.menuText(), QStringLiteral("Books && Magazines && more"));
    EXPECT_EQ(chip.label, QStringLiteral("Books & Magazines & more"))
        << "the label toggles the filter as stored";
}

class CategoryUsesTest : public EntryStoreTest {};

TEST_F(CategoryUsesTest, CountsTheMonthsHoldingEachCategory)
{
    StorageData data;
    for (int month = 1; month <= 6; ++month) {
        const QString key = QStringLiteral("2025-%1").arg(month, 2, 10, QLatin1Char('0'));
        data.expItems.append(
            expEntry(month * 10, QStringLiteral("Essential"), QStringLiteral("Rent"), 900, key));
        data.expItems.append(expEntry(month * 10 + 1, QStringLiteral("Essential"), QStringLiteral("Rent"), 5,
                                      key)); // twice a month
        if (month % 2 == 0)
            data.expItems.append(
                expEntry(month * 10 + 2, QStringLiteral("Lifestyle"), QStringLiteral("Travel"), 300, key));
    }
    data.expItems.append(expEntry(99, QStringLiteral("Lifestyle"), QStringLiteral("Gifts"), 20));
    load(data);
    const QHash<QString, int> uses = categoryUses(state.expItems());
    EXPECT_EQ(uses.value(QStringLiteral("Rent")), 6);
    EXPECT_EQ(uses.value(QStringLiteral("Travel")), 3);
    EXPECT_EQ(uses.value(QStringLiteral("Gifts")), 1);

    TransactionPage page(&state, TransactionType::expense);
    const QList<FilterChipData> chips = page.categoryChips();
    ASSERT_EQ(chips.size(), 3);
    EXPECT_EQ(chips[1].label, QStringLiteral("Rent"));
    EXPECT_EQ(chips[1].uses, 6) << "the page's chips carry their use";
}

} // namespace
