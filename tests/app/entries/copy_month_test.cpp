#include "copy_month.h"
#include "entry_test_support.h"

using namespace aurelo;
using namespace aurelo::testing;

namespace {

const QString kApril = QStringLiteral("2026-04");
const QString kMarch = QStringLiteral("2026-03");
const QString kAsset = QStringLiteral("Asset");

class CopyMonthTest : public EntryStoreTest {
protected:
    void SetUp() override
    {
        EntryStoreTest::SetUp();
        StorageData data;
        data.nwItems = {
            nwEntry(1, kAsset, QStringLiteral("Bank"), 1000, kApril, true, QStringLiteral("House")),
            nwEntry(2, QStringLiteral("Liability"), QStringLiteral("Loan"), 400, kApril),
            nwEntry(3, kAsset, QStringLiteral("Gold"), 50, kMarch),
            nwEntry(4, kAsset, QStringLiteral("Fund"), 75, kApril),
        };
        data.incItems = {
            incEntry(9, QStringLiteral("Active Income"), QStringLiteral("Salary"), 5000, kApril)};
        load(data);
        original = data.nwItems.toList();
    }

    QList<NetWorthItem> original;
};

TEST_F(CopyMonthTest, ProposesTheNextNewerMonthOrThePreviousOneFromTheCurrentMonth)
{
    CopyMonthDialog dialog(&state, TransactionType::networth);
    EXPECT_EQ(dialog.fromMonth(), kApril);
    EXPECT_EQ(dialog.toMonth(), kMarch);

    state.setMonthIdx(3);
    dialog.setToMonth(QStringLiteral("2025-06"));
    dialog.open();
    EXPECT_EQ(dialog.fromMonth(), kMonths()[3]);
    EXPECT_EQ(dialog.toMonth(), kMonths()[2]);
    EXPECT_EQ(dialog.toIndex(), 3) << "the next month leads the choices";

    dialog.setFromMonth(QString());
    EXPECT_EQ(dialog.fromMonth(), kMonths()[3]) << "a choice without a value keeps the month";
    EXPECT_EQ(dialog.months().first().toMap().value(QStringLiteral("text")), QStringLiteral("May 2026"));
    EXPECT_EQ(dialog.months().at(1).toMap().value(QStringLiteral("text")), QStringLiteral("April 2026"));
}

TEST_F(CopyMonthTest, NoticeFollowsTheFirstRuleThatHolds)
{
    struct Case {
        QString from, to;
        const char* text;
        const char* icon;
        QString color;
        const char* button;
    };
    const QString accent = state.accentColorName();
    const Case cases[] = {
        {kApril, kApril, "From and To must be different months.", "info", argbName(kGrey), "Copy"},
        {QStringLiteral("2026-01"), kApril, "No entries in the selected From month.", "info", argbName(kGrey),
         "Copy"},
        {kApril, QStringLiteral("2026-02"), "3 entries will be copied.", "copy", accent, "Copy 3 entries"},
        {kMarch, QStringLiteral("2026-02"), "1 entry will be copied.", "copy", accent, "Copy 1 entry"},
        {kApril, kMarch, "To month already has 1 entry. New entries will be added alongside them.", "warning",
         argbName(kOrange), "Copy 3 entries"},
    };
    CopyMonthDialog dialog(&state, TransactionType::networth);
    for (const Case& c : cases) {
        dialog.setFromMonth(c.from);
        dialog.setToMonth(c.to);
        EXPECT_EQ(dialog.noticeText(), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(dialog.noticeIcon(), QString::fromLatin1(c.icon)) << c.text;
        EXPECT_EQ(dialog.noticeColor(), c.color) << c.text;
        EXPECT_EQ(dialog.copyButtonLabel(), QString::fromLatin1(c.button)) << c.text;
        EXPECT_EQ(dialog.canCopy(), dialog.copyButtonLabel() != QStringLiteral("Copy")) << c.text;
    }
}

TEST_F(CopyMonthTest, CopiesGetConsecutiveIdsFromTheCopyTimeAndKeepTheirLinks)
{
    CopyMonthDialog dialog(&state, TransactionType::networth);
    dialog.setToMonth(QStringLiteral("2026-05"));
    EXPECT_EQ(dialog.copy(), QStringLiteral("Copied 3 entries to May 2026"));
    EXPECT_EQ(storage.saves.size(), 1);

    const qint64 base = kTestNow.toMSecsSinceEpoch();
    const QList<NetWorthItem> items = state.nwItems().toList();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items.mid(0, 4), original) << "the originals stay";
    const qint64 sourceIds[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        NetWorthItem expected = original[int(sourceIds[i]) - 1];
        expected.id = base + i;
        expected.monthYear = QStringLiteral("2026-05");
        EXPECT_EQ(items[4 + i], expected) << i;
    }
    EXPECT_TRUE(items[4].isEmergencyFund);
    EXPECT_EQ(items[4].goal, QStringLiteral("House"));
    EXPECT_EQ(state.incItems().size(), 1) << "only the page's kind is copied";

    EXPECT_EQ(dialog.noticeText(),
              QStringLiteral("To month already has 3 entries. New entries will be added alongside them."));
    EXPECT_TRUE(dialog.copy().isEmpty()) << "a second press of the same opening copies nothing";
    EXPECT_EQ(entriesInMonth(state, TransactionType::networth, QStringLiteral("2026-05")), 3);
    EXPECT_EQ(storage.saves.size(), 1);

    dialog.open();
    dialog.setFromMonth(kApril);
    dialog.setToMonth(QStringLiteral("2026-05"));
    EXPECT_EQ(dialog.copy(), QStringLiteral("Copied 3 entries to May 2026"));
    EXPECT_EQ(entriesInMonth(state, TransactionType::networth, QStringLiteral("2026-05")), 6);
    EXPECT_GT(state.nwItems()[7].id, items[6].id) << "a second copy in the same millisecond gets fresh ids";
}

TEST_F(CopyMonthTest, CopiesIntoTheNextMonthAcrossAYearEndAndFromOlderYears)
{
    const QDateTime december(QDate(2026, 12, 20), QTime(9, 0), Qt::UTC);
    setMonthsTodayForTesting(december.date());
    clock::setNowForTesting([december] { return december; });
    StorageData data;
    data.nwItems = {nwEntry(1, kAsset, QStringLiteral("Bank"), 1000, QStringLiteral("2026-12")),
                    nwEntry(2, kAsset, QStringLiteral("Gold"), 50, QStringLiteral("2023-02"))};
    load(data);

    CopyMonthDialog dialog(&state, TransactionType::networth);
    QStringList values;
    for (const QVariant& month : dialog.months())
        values.append(month.toMap().value(QStringLiteral("value")).toString());
    ASSERT_EQ(values.size(), 48) << "January 2027 back to February 2023";
    EXPECT_EQ(values.first(), QStringLiteral("2027-01"));
    EXPECT_EQ(values.last(), QStringLiteral("2023-02"));

    dialog.setToMonth(QStringLiteral("2027-01"));
    EXPECT_EQ(dialog.toIndex(), 0);
    EXPECT_EQ(dialog.copy(), QStringLiteral("Copied 1 entry to January 2027"));
    EXPECT_EQ(state.months().first(), QStringLiteral("2027-01")) << "the copies can be opened";

    dialog.open();
    dialog.setFromMonth(QStringLiteral("2023-02"));
    dialog.setToMonth(QStringLiteral("2026-11"));
    EXPECT_EQ(dialog.copy(), QStringLiteral("Copied 1 entry to November 2026"));
}

TEST_F(CopyMonthTest, ImpossibleCopyChangesNothing)
{
    CopyMonthDialog dialog(&state, TransactionType::income);
    dialog.setFromMonth(kMarch);
    EXPECT_TRUE(dialog.copy().isEmpty());
    dialog.setToMonth(kMarch);
    EXPECT_TRUE(dialog.copy().isEmpty());
    EXPECT_EQ(storage.saves.size(), 0);

    dialog.setFromMonth(kApril);
    EXPECT_EQ(dialog.copy(), QStringLiteral("Copied 1 entry to March 2026"));
    EXPECT_EQ(state.incItems().last().monthYear, kMarch);
}

} // namespace
