#include "allocation_editor.h"
#include "dashboard_fixtures.h"

#include <cmath>
#include <numeric>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

class AllocationEditorTest : public DashboardTest {
protected:
    void SetUp() override
    {
        DashboardTest::SetUp();
        // Largest first: Stocks 500, Bank 300, Gold 200.
        state.addNwItems({asset(QStringLiteral("Bank"), 300), asset(QStringLiteral("Stocks"), 500),
                          asset(QStringLiteral("Gold"), 200)});
        editor.setState(&state);
        editor.startEditing();
    }

    void type(const QString& stocks, const QString& bank, const QString& gold)
    {
        editor.setFieldText(QStringLiteral("Stocks"), stocks);
        editor.setFieldText(QStringLiteral("Bank"), bank);
        editor.setFieldText(QStringLiteral("Gold"), gold);
    }

    QString plannedColumn(int row) const
    {
        return editor.rows()[row].toMap()[QStringLiteral("plannedText")].toString();
    }

    AllocationEditor editor;
};

} // namespace

TEST_F(AllocationEditorTest, FieldsStartAtTheActualShare)
{
    EXPECT_EQ(editor.fieldText(QStringLiteral("Stocks")), QStringLiteral("50"));
    EXPECT_EQ(editor.fieldText(QStringLiteral("Gold")), QStringLiteral("20"));
    EXPECT_EQ(editor.editingSumText(), QStringLiteral("Total: 100%"));
    EXPECT_EQ(editor.editingSumColor(), argbName(kGreen));
    const QVariantMap first = editor.rows()[0].toMap();
    EXPECT_EQ(first[QStringLiteral("label")].toString(), QStringLiteral("Stocks"));
    EXPECT_EQ(first[QStringLiteral("shareText")].toString(), QStringLiteral("50.0%"));
    EXPECT_EQ(first[QStringLiteral("plannedText")].toString(), QStringLiteral("50%"));
}

TEST_F(AllocationEditorTest, SavesValuesThatAddUpToAHundred)
{
    const std::array<std::array<const char*, 3>, 2> accepted{
        {{"50", "30", "20"}, {"33.33", "33.33", "33.34"}}};
    for (const auto& fields : accepted) {
        editor.startEditing();
        type(QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1]), QString::fromLatin1(fields[2]));
        EXPECT_TRUE(editor.saveAll()) << fields[0];
        EXPECT_FALSE(editor.editing());
        EXPECT_TRUE(editor.error().isEmpty());
        EXPECT_EQ(plannedValue(state.plannedPct(), QStringLiteral("Gold")),
                  QString::fromLatin1(fields[2]).toDouble());
    }
    EXPECT_EQ(state.plannedPct().size(), 3);
    EXPECT_EQ(state.plannedPct()[0].first, QStringLiteral("Stocks")) << "stored in item order";
    EXPECT_EQ(plannedColumn(2), QStringLiteral("33.34%"));
    EXPECT_EQ(editor.fieldText(QStringLiteral("Gold")), QStringLiteral("33.34"))
        << "fields keep the typed text";
}

TEST_F(AllocationEditorTest, RejectsASumAwayFromAHundred)
{
    type(QStringLiteral("33.3"), QStringLiteral("33.3"), QStringLiteral("33.3"));
    EXPECT_FALSE(editor.saveAll());
    EXPECT_TRUE(editor.editing());
    EXPECT_EQ(editor.error(), QStringLiteral("Planned % must add up to 100% — currently 99.9%."));
    EXPECT_TRUE(editor.invalid().isEmpty());
    EXPECT_EQ(editor.editingSumText(), QStringLiteral("Total: 99.9%"));
    EXPECT_EQ(editor.editingSumColor(), argbName(kRed));
    EXPECT_TRUE(state.plannedPct().isEmpty());
}

TEST_F(AllocationEditorTest, MarksFieldsOutsideZeroToHundredUntilTypedIn)
{
    type(QStringLiteral("abc"), QStringLiteral("30"), QStringLiteral("120"));
    EXPECT_FALSE(editor.saveAll());
    EXPECT_EQ(editor.error(), QStringLiteral("Enter a number from 0-100 for Stocks, Gold."));
    EXPECT_EQ(editor.invalid(), (QStringList{QStringLiteral("Stocks"), QStringLiteral("Gold")}));
    EXPECT_TRUE(editor.rows()[2].toMap()[QStringLiteral("invalid")].toBool());
    EXPECT_EQ(editor.editingSumText(), QStringLiteral("Total: 150%")) << "a field that is no number adds 0";

    editor.setFieldText(QStringLiteral("Gold"), QStringLiteral("12"));
    EXPECT_TRUE(editor.error().isEmpty());
    EXPECT_EQ(editor.invalid(), QStringList{QStringLiteral("Stocks")});
    EXPECT_TRUE(state.plannedPct().isEmpty());
}

TEST_F(AllocationEditorTest, CancelRestoresThePlannedValues)
{
    state.setPlannedPct(QStringLiteral("Bank"), 33.5);
    type(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    editor.cancelEditing();
    EXPECT_FALSE(editor.editing());
    EXPECT_EQ(editor.fieldText(QStringLiteral("Bank")), QStringLiteral("33.5"));
    EXPECT_EQ(editor.fieldText(QStringLiteral("Stocks")), QStringLiteral("50"))
        << "never saved: the actual share";
    EXPECT_EQ(plannedColumn(1), QStringLiteral("33.5%"));
}

TEST_F(AllocationEditorTest, FollowsTheMonthsCategories)
{
    type(QStringLiteral("45"), QStringLiteral("35"), QStringLiteral("20"));
    state.addNwItem(asset(QStringLiteral("Crypto"), 1000));
    state.deleteNwItem(state.nwItems()[2].id); // Gold
    EXPECT_TRUE(editor.editing()) << "a rebuild does not leave editing";
    EXPECT_FALSE(editor.hasField(QStringLiteral("Gold")));
    EXPECT_EQ(editor.fieldText(QStringLiteral("Crypto")), QStringLiteral("50"))
        << "1000 of 2000 when it first appeared";
    EXPECT_EQ(editor.fieldText(QStringLiteral("Stocks")), QStringLiteral("45"));
}

TEST_F(AllocationEditorTest, APlanThatIsNotANumberCountsAsNoPlan)
{
    state.setPlannedPct(QStringLiteral("Gold"), std::nan(""));
    EXPECT_EQ(editor.lastValue(QStringLiteral("Gold")), 20);
    EXPECT_EQ(plannedColumn(2), QStringLiteral("20%"));
    EXPECT_EQ(plannedPctText(std::nan("")), QStringLiteral("NaN"));
    EXPECT_EQ(plannedPctText(-0.2), QStringLiteral("-0.2"));
    EXPECT_EQ(plannedPctText(4.16666667), QStringLiteral("4.17"));
    EXPECT_EQ(plannedPctText(-0.001), QStringLiteral("0"));
}

TEST(LargestRemainderShares, AddUpToExactlyAHundred)
{
    struct Case {
        QList<double> values;
        QList<int> shares;
    };
    const Case cases[] = {
        {{1, 1, 1}, {34, 33, 33}},
        {{500, 300, 200}, {50, 30, 20}},
        {{2, 1}, {67, 33}},
        {{1, 1, 1, 1, 1, 1}, {17, 17, 17, 17, 16, 16}},
        {{0.5, 0.5, 99}, {1, 0, 99}},
        {{10, 0, -5, std::nan("")}, {100, 0, 0, 0}},
        {{0, 0}, {0, 0}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(largestRemainderShares(c.values), c.shares) << c.values.size();
    QList<double> seven(7, 1.0);
    const QList<int> shares = largestRemainderShares(seven);
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 100);
}

TEST_F(AllocationEditorTest, DefaultSharesAddUpToAHundredAndSaveAsShown)
{
    AppState other;
    // 33.5 %, 33.5 % and 33 %: rounded alone they add up to 101.
    other.addNwItems({asset(QStringLiteral("Bank"), 335), asset(QStringLiteral("Stocks"), 335),
                      asset(QStringLiteral("Gold"), 330)});
    AllocationEditor fresh;
    fresh.setState(&other);
    fresh.startEditing();
    EXPECT_EQ(fresh.editingSumText(), QStringLiteral("Total: 100%"));
    EXPECT_EQ(fresh.editingSumColor(), argbName(kGreen));
    EXPECT_TRUE(fresh.saveAll()) << fresh.error().toStdString();
    double sum = 0;
    for (const auto& [category, pct] : other.plannedPct())
        sum += pct;
    EXPECT_EQ(sum, 100);
}

TEST_F(AllocationEditorTest, AStoredPlanWithFinerDecimalsOpensAndSavesUnchanged)
{
    AppState other;
    const QStringList names = [] {
        QStringList list;
        for (int i = 0; i < 24; ++i)
            list.append(QStringLiteral("Fund %1").arg(i + 1, 2, 10, QLatin1Char('0')));
        return list;
    }();
    QList<NetWorthItem> items;
    for (const QString& name : names)
        items.append(asset(name, 1000 + items.size()));
    other.addNwItems(items);
    for (const QString& name : names)
        other.setPlannedPct(name, 100.0 / 24);
    AllocationEditor fresh;
    fresh.setState(&other);
    fresh.startEditing();
    EXPECT_EQ(fresh.fieldText(names[0]), QStringLiteral("4.17"));
    EXPECT_EQ(fresh.editingSumText(), QStringLiteral("Total: 100%"));
    EXPECT_TRUE(fresh.saveAll()) << fresh.error().toStdString();
    EXPECT_EQ(plannedValue(other.plannedPct(), names[5]), 100.0 / 24) << "untouched, the stored value stays";

    fresh.startEditing();
    fresh.setFieldText(names[0], QStringLiteral("4.18"));
    EXPECT_EQ(fresh.editingSumText(), QStringLiteral("Total: 100.01%"));
    EXPECT_FALSE(fresh.saveAll());
}

TEST_F(AllocationEditorTest, EmptyMonthAndRowTap)
{
    editor.openCategory(QStringLiteral("Gold"));
    EXPECT_EQ(state.page(), QStringLiteral("networth"));
    EXPECT_EQ(state.pendingNwCategory(), QStringLiteral("Gold"));
    EXPECT_EQ(state.pendingNwType(), QStringLiteral("Asset"));

    state.setMonthIdx(3);
    EXPECT_TRUE(editor.isEmpty());
    EXPECT_EQ(AllocationEditor::kEmptyText, QStringLiteral("No assets recorded"));
    EXPECT_EQ(editor.lastValue(QStringLiteral("Gold")), 0) << "no total above 0";
}
