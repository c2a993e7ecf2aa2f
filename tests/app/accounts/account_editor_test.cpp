#include "account_editor.h"

#include "account_records.h"
#include "clock.h"
#include "formatters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace aurelo;

namespace {

class AccountEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock::setNowForTesting([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 30)); });
        setActiveCurrency(QStringLiteral("INR"));
        editor.open(std::nullopt);
        editor.setName(QStringLiteral("SBI"));
    }
    void TearDown() override
    {
        clock::resetForTesting();
        setActiveCurrency(QStringLiteral("INR"));
    }

    QStringList errorKeys() const { return editor.errors().keys(); }
    QString errorOf(const char* key) const
    {
        return editor.errors().value(QString::fromLatin1(key)).toString();
    }

    AccountEditor editor;
};

} // namespace

TEST(IsValidYmd, AcceptsOnlyRealDatesInTheFixedForm)
{
    for (const char* good :
         {"2024-02-29", "2023-02-28", "2024-12-31", "0000-02-29", "2000-02-29", "2024-04-30"})
        EXPECT_TRUE(isValidYmd(QString::fromLatin1(good))) << good;
    for (const char* bad : {"2023-02-29", "2024-04-31", "2024-13-01", "2024-00-10", "2024-04-00", "2024-4-05",
                            " 2024-04-05", "2024-04-05x", "24-04-05", "2024/04/05", "1900-02-29", ""})
        EXPECT_FALSE(isValidYmd(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(isValidYmd(QStringLiteral("٢٠٢٤-٠٤-٠٥"))); // digits of another script
}

TEST_F(AccountEditorTest, NewAccountIsStrippedAndTakesItsIdFromTheClock)
{
    EXPECT_EQ(editor.title(), QStringLiteral("New Account"));
    EXPECT_EQ(editor.saveLabel(), QStringLiteral("Add Account"));
    editor.setName(QStringLiteral("  SBI - Vardel "));
    editor.setStartDate(QStringLiteral(" 2024-01-31 "));
    editor.setInterestRate(QStringLiteral("7"));
    editor.setNote(QStringLiteral("   "));
    QSignalSpy spy(&editor, &AccountEditor::saved);
    const auto account = editor.handleSave();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->id, QDateTime(QDate(2026, 12, 16), QTime(9, 30)).toMSecsSinceEpoch());
    EXPECT_EQ(account->name, QStringLiteral("SBI - Vardel"));
    EXPECT_FALSE(account->balance.has_value());
    EXPECT_FALSE(account->note.has_value());
    EXPECT_EQ(account->startDate, QStringLiteral("2024-01-31"));
    EXPECT_FALSE(account->stopDate.has_value());
    EXPECT_EQ(account->interestRate, 7.0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(accountFromVariant(spy.first().at(0).toMap()), *account);
}

TEST_F(AccountEditorTest, HandsOverOneAccountPerOpening)
{
    QSignalSpy spy(&editor, &AccountEditor::saved);
    EXPECT_TRUE(editor.save());
    EXPECT_FALSE(editor.save()) << "a double click stores once";
    EXPECT_EQ(spy.count(), 1);

    editor.open(std::nullopt);
    editor.setName(QStringLiteral("PPF"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(AccountEditorTest, EachFieldFailsWithItsOwnMessage)
{
    struct Case {
        void (AccountEditor::*set)(const QString&);
        const char* text;
        const char* key;
        const char* message;
    };
    const QList<Case> cases{
        {&AccountEditor::setName, "   ", "name", "Required"},
        {&AccountEditor::setBalance, "-5", "balance", "Must be 0 or more"},
        {&AccountEditor::setBalance, "1,00,0", "balance", "Not a number"},
        {&AccountEditor::setBalance, "1e999", "balance", "Too large"},
        {&AccountEditor::setStartDate, "2023-02-29", "startDate", "Invalid date (YYYY-MM-DD)"},
        {&AccountEditor::setStopDate, "2024-4-05", "stopDate", "Invalid date (YYYY-MM-DD)"},
        {&AccountEditor::setInterestRate, "-0.5", "interestRate", "Enter a valid non-negative rate"},
        {&AccountEditor::setInterestRate, "7%", "interestRate", "Enter a valid non-negative rate"},
    };
    for (const Case& c : cases) {
        editor.open(std::nullopt);
        editor.setName(QStringLiteral("SBI"));
        (editor.*c.set)(QString::fromLatin1(c.text));
        EXPECT_FALSE(editor.handleSave()) << c.text;
        EXPECT_EQ(errorKeys(), QStringList{QString::fromLatin1(c.key)}) << c.text;
        EXPECT_EQ(errorOf(c.key), QString::fromLatin1(c.message)) << c.text;
    }
}

TEST_F(AccountEditorTest, EndDateMustNotComeBeforeAValidStartDate)
{
    editor.setStartDate(QStringLiteral("2024-05-01"));
    editor.setStopDate(QStringLiteral("2024-04-30"));
    EXPECT_FALSE(editor.handleSave());
    EXPECT_EQ(errorKeys(), QStringList{QStringLiteral("stopDate")});
    EXPECT_EQ(errorOf("stopDate"), QStringLiteral("Must be on/after start date"));

    editor.setStartDate(QStringLiteral("2024-02-30"));
    EXPECT_FALSE(editor.handleSave());
    EXPECT_EQ(errorKeys(), QStringList{QStringLiteral("startDate")});

    for (const auto& [start, stop] :
         {std::pair("2024-04-30", "2024-05-01"), std::pair("2024-05-01", " 2024-05-01 ")}) {
        editor.setStartDate(QString::fromLatin1(start));
        editor.setStopDate(QString::fromLatin1(stop));
        EXPECT_TRUE(editor.validate()) << start << " " << stop;
        EXPECT_TRUE(editor.errors().isEmpty());
    }
}

TEST_F(AccountEditorTest, AMarkedFieldLosesItsMarkOnceFixedAndAnUnmarkedOneWaitsForTheSave)
{
    editor.setName(QString());
    editor.setBalance(QStringLiteral("-1"));
    EXPECT_FALSE(editor.handleSave());
    EXPECT_EQ(errorKeys(), (QStringList{QStringLiteral("balance"), QStringLiteral("name")}));
    editor.setName(QStringLiteral("SBI"));
    EXPECT_EQ(errorKeys(), QStringList{QStringLiteral("balance")}) << "fixed: its mark goes at once";
    editor.setBalance(QStringLiteral("lots"));
    EXPECT_EQ(errorOf("balance"), QStringLiteral("Not a number")) << "a new fault is told as it is";
    editor.setInterestRate(QStringLiteral("-2"));
    EXPECT_EQ(errorKeys(), QStringList{QStringLiteral("balance")}) << "an unmarked field waits for the save";
    editor.setBalance(QStringLiteral("0"));
    EXPECT_TRUE(errorKeys().isEmpty());
    editor.setInterestRate(QStringLiteral("7.1"));
    const auto account = editor.handleSave();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->balance, 0.0);
}

TEST_F(AccountEditorTest, BalanceTakesTheChosenCurrencysGrouping)
{
    struct Case {
        const char* currency;
        const char* text;
        double balance;
    };
    const Case cases[] = {{"INR", "1,45,000", 145000}, {"INR", "12,500", 12500}, {"USD", "1,450.50", 1450.5}};
    for (const Case& c : cases) {
        setActiveCurrency(QString::fromLatin1(c.currency));
        editor.open(std::nullopt);
        editor.setName(QStringLiteral("SBI"));
        editor.setBalance(QString::fromLatin1(c.text));
        const auto account = editor.handleSave();
        ASSERT_TRUE(account) << c.text;
        EXPECT_EQ(account->balance, c.balance) << c.text;
    }
    setActiveCurrency(QStringLiteral("USD"));
    editor.open(std::nullopt);
    editor.setName(QStringLiteral("SBI"));
    editor.setBalance(QStringLiteral("1,45,000"));
    EXPECT_FALSE(editor.handleSave()) << "the lakh style is the rupee's";
    EXPECT_EQ(errorOf("balance"), QStringLiteral("Not a number"));
}

TEST_F(AccountEditorTest, EditingShowsStoredNumbersSoAnUntouchedSaveKeepsThem)
{
    const Account existing{42,
                           QStringLiteral("HDFC"),
                           12.5,
                           QStringLiteral("Salary"),
                           QStringLiteral("2019-04-01"),
                           std::nullopt,
                           7.0,
                           std::nullopt,
                           QStringLiteral("Priya")};
    editor.open(existing);
    EXPECT_EQ(editor.title(), QStringLiteral("Edit Account"));
    EXPECT_EQ(editor.saveLabel(), QStringLiteral("Save Changes"));
    EXPECT_EQ(editor.balance(), QStringLiteral("12.5"));
    EXPECT_EQ(editor.interestRate(), QStringLiteral("7.0"));
    EXPECT_EQ(editor.startDate(), QStringLiteral("2019-04-01"));
    editor.setNote(QStringLiteral("Salary account"));
    const auto saved = editor.handleSave();
    ASSERT_TRUE(saved);
    Account expected = existing;
    expected.note = QStringLiteral("Salary account");
    EXPECT_EQ(*saved, expected);

    Account whole = existing;
    whole.balance = 5000;
    whole.interestRate = 7.25;
    editor.open(whole);
    EXPECT_EQ(editor.balance(), QStringLiteral("5000"));
    EXPECT_EQ(editor.interestRate(), QStringLiteral("7.25"));
}

TEST_F(AccountEditorTest, BalanceLabelCarriesTheChosenCurrencySymbol)
{
    EXPECT_EQ(editor.balanceLabel(), QStringLiteral("Balance (₹)"));
    setActiveCurrency(QStringLiteral("EUR"));
    EXPECT_EQ(editor.balanceLabel(), QStringLiteral("Balance (%1)").arg(currencySymbol()));
    EXPECT_NE(editor.balanceLabel(), QStringLiteral("Balance (₹)"));
}
