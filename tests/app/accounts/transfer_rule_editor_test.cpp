#include "transfer_rule_editor.h"

#include "account_records.h"
#include "builders.h"
#include "clock.h"
#include "formatters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace aurelo;
using aurelo::testing::account;

namespace {

const QList<Account> kTwo{account(1, QStringLiteral("HDFC")), account(2, QStringLiteral("PPF"))};

class TransferRuleEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock::setNowForTesting([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 30)); });
        setActiveCurrency(QStringLiteral("INR"));
    }
    void TearDown() override
    {
        clock::resetForTesting();
        setActiveCurrency(QStringLiteral("INR"));
    }

    // A new rule from the first account to the second, with the given texts.
    void fillNew(const QString& amount, const QString& day)
    {
        editor.open(kTwo, std::nullopt);
        editor.chooseFrom(0);
        editor.chooseTo(1);
        editor.setAmount(amount);
        editor.setDay(day);
    }

    QString errorOf(const char* key) const
    {
        return editor.errors().value(QString::fromLatin1(key)).toString();
    }

    TransferRuleEditor editor;
};

} // namespace

TEST_F(TransferRuleEditorTest, NewRuleTakesItsIdFromTheClockAndDropsABlankNote)
{
    fillNew(QStringLiteral(" 5000 "), QStringLiteral(" 31 "));
    EXPECT_EQ(editor.title(), QStringLiteral("New Transfer Rule"));
    EXPECT_EQ(editor.saveLabel(), QStringLiteral("Add Rule"));
    editor.setNote(QStringLiteral("   "));
    QSignalSpy spy(&editor, &TransferRuleEditor::saved);
    const auto rule = editor.handleSave();
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->id, QDateTime(QDate(2026, 12, 16), QTime(9, 30)).toMSecsSinceEpoch());
    EXPECT_EQ(rule->fromAccountId, 1);
    EXPECT_EQ(rule->toAccountId, 2);
    EXPECT_EQ(rule->amount, 5000);
    EXPECT_EQ(rule->dayOfMonth, 31);
    EXPECT_FALSE(rule->note.has_value());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(transferRuleFromVariant(spy.first().at(0).toMap()), *rule);
}

TEST_F(TransferRuleEditorTest, HandsOverOneRulePerOpening)
{
    QSignalSpy spy(&editor, &TransferRuleEditor::saved);
    fillNew(QStringLiteral("5000"), QStringLiteral("1"));
    EXPECT_TRUE(editor.save());
    EXPECT_FALSE(editor.save()) << "a double click stores once";
    EXPECT_EQ(spy.count(), 1);

    fillNew(QStringLiteral("700"), QStringLiteral("2"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(TransferRuleEditorTest, ChecksEveryFieldWithItsOwnMessage)
{
    editor.open(kTwo, std::nullopt);
    EXPECT_FALSE(editor.handleSave());
    EXPECT_EQ(errorOf("from"), QStringLiteral("Required"));
    EXPECT_EQ(errorOf("to"), QStringLiteral("Required"));
    EXPECT_EQ(errorOf("amount"), QStringLiteral("Required"));
    EXPECT_EQ(errorOf("day"), QStringLiteral("Enter a day from 1-31"));

    editor.chooseFrom(1);
    editor.chooseTo(1);
    editor.setAmount(QStringLiteral("10"));
    editor.setDay(QStringLiteral("1"));
    EXPECT_FALSE(editor.handleSave());
    EXPECT_EQ(editor.errors().keys(), QStringList{QStringLiteral("to")});
    EXPECT_EQ(errorOf("to"), QStringLiteral("Must differ from From Account"));

    editor.chooseTo(0);
    EXPECT_TRUE(editor.errors().isEmpty()) << "the mark goes once the accounts differ";
}

TEST_F(TransferRuleEditorTest, AmountMustBePositiveAndDayAWholeNumberFromOneTo31)
{
    const std::pair<const char*, const char*> amounts[] = {
        {"0", "Must be more than 0"}, {"-5", "Must be more than 0"},
        {"abc", "Not a number"},      {"", "Required"},
        {"1,0000", "Not a number"},   {"1e999", "Too large"},
    };
    for (const auto& [amount, error] : amounts) {
        fillNew(QString::fromLatin1(amount), QStringLiteral("5"));
        EXPECT_FALSE(editor.handleSave()) << amount;
        EXPECT_EQ(editor.errors().keys(), QStringList{QStringLiteral("amount")}) << amount;
        EXPECT_EQ(errorOf("amount"), QString::fromLatin1(error)) << amount;
    }
    fillNew(QStringLiteral("1,45,000"), QStringLiteral("5"));
    const auto rule = editor.handleSave();
    ASSERT_TRUE(rule) << "the rupee's lakh grouping reads";
    EXPECT_EQ(rule->amount, 145000.0);
    for (const char* day : {"0", "32", "5.5", "abc", ""}) {
        fillNew(QStringLiteral("100"), QString::fromLatin1(day));
        EXPECT_FALSE(editor.handleSave()) << day;
        EXPECT_EQ(editor.errors().keys(), QStringList{QStringLiteral("day")}) << day;
    }
}

TEST_F(TransferRuleEditorTest, EditingShowsTheStoredAmountAndKeepsItWhenOnlyTheNoteChanges)
{
    const TransferRule existing{42, 1, 2, 12.75, 7, QStringLiteral("SIP")};
    editor.open(kTwo, existing);
    EXPECT_EQ(editor.title(), QStringLiteral("Edit Transfer Rule"));
    EXPECT_EQ(editor.saveLabel(), QStringLiteral("Save Changes"));
    EXPECT_EQ(editor.amount(), QStringLiteral("12.75"));
    EXPECT_EQ(editor.day(), QStringLiteral("7"));
    EXPECT_EQ(editor.fromIndex(), 0);
    EXPECT_EQ(editor.toIndex(), 1);
    editor.setNote(QStringLiteral("  Monthly SIP "));
    const auto saved = editor.handleSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (TransferRule{42, 1, 2, 12.75, 7, QStringLiteral("Monthly SIP")}));

    editor.open(kTwo, TransferRule{43, 1, 2, 5000, 5, std::nullopt});
    EXPECT_EQ(editor.amount(), QStringLiteral("5000"));
}

TEST_F(TransferRuleEditorTest, AnAccountThatNoLongerExistsMustBeChosenAgain)
{
    editor.open(kTwo, TransferRule{42, 99, 2, 100, 7, std::nullopt});
    EXPECT_EQ(editor.fromIndex(), -1);
    EXPECT_FALSE(editor.fromId().has_value());
    EXPECT_EQ(editor.toIndex(), 1);
    EXPECT_FALSE(editor.handleSave());
    EXPECT_EQ(editor.errors().keys(), QStringList{QStringLiteral("from")});
    editor.chooseFrom(0);
    const auto saved = editor.handleSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->fromAccountId, 1);
}

TEST_F(TransferRuleEditorTest, TooFewAccountsAndTheCurrencyOfTheAmountLabel)
{
    editor.open({account(1, QStringLiteral("Only"))}, std::nullopt);
    EXPECT_FALSE(editor.hasEnoughAccounts());
    EXPECT_EQ(editor.tooFewText(), QStringLiteral("Add at least two accounts first."));
    EXPECT_EQ(editor.amountLabel(), QStringLiteral("Amount (₹) *"));
    setActiveCurrency(QStringLiteral("USD"));
    EXPECT_EQ(editor.amountLabel(), QStringLiteral("Amount (%1) *").arg(currencySymbol()));
    EXPECT_NE(editor.amountLabel(), QStringLiteral("Amount (₹) *"));
}
