// The demo and large data sets, changed through the store the way the pages
// change them (entries of each kind added, edited and deleted, a goal renamed,
// an account deleted with its rules, settings, an undo and a redo), are saved
// byte for byte as the files in tests/fixtures/edited. Any change in how the
// store changes data or how the files are written shows here.
#include "app_state.h"
#include "csv_storage.h"
#include "data_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

const QString kSuffix = u"_20260101_090000"_s;
const QString kFixtures = QStringLiteral(AURELO_FIXTURES_DIR);

void copyFixture(const QString& name, const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* baseName : kDataFileBaseNames) {
        const QString from = dataFilePath(kFixtures + u'/' + name, baseName, kSuffix);
        ASSERT_TRUE(QFile::copy(from, dataFilePath(folder, baseName, kSuffix))) << from.toStdString();
    }
}

template <typename T> T entryAt(const EntryList<T>& list, qsizetype index)
{
    const QList<T> all = list.toList();
    return all.at(index % all.size());
}

// Ids far above the fixtures' own, so every added record is new.
constexpr qint64 kNewId = 1900000000000;

void applyScriptedEdits(AppState& state)
{
    // Adds, with texts that need quoting and amounts whose shortest form is long.
    state.addNwItem({kNewId + 1, u"Asset"_s, u"Gold"_s, u"Coins, \"22k\"\nlocker"_s, 0.1 + 0.2, u"2026-05"_s,
                     false, u"Retirement"_s});
    state.addNwItem({kNewId + 2, u"Liability"_s, u"Loan"_s, {}, 1e21, u"2026-06"_s, true, std::nullopt});
    state.addIncItem(
        {kNewId + 3, u"Active Income"_s, u"Bonus"_s, u"Année, ½ share"_s, 123456.789, u"2026-05"_s});
    state.addExpItem({kNewId + 4, u"Essential"_s, u"Rent"_s, u" padded "_s, 1.0 / 3.0, u"2026-05"_s});
    state.addExpItems({{kNewId + 5, u"Lifestyle"_s, u"Travel"_s, u"Trip"_s, 5e-7, u"2026-07"_s},
                       {kNewId + 6, u"Lifestyle"_s, u"Dining"_s, {}, -42.5, u"2026-07"_s}});

    // Edits of existing entries, one moved to another month.
    NetWorthItem nw = entryAt(state.nwItems(), 3);
    nw.amount += 0.01;
    nw.goal = std::nullopt;
    state.updateNwItem(nw);
    IncomeItem inc = entryAt(state.incItems(), 5);
    inc.description = u"edited, \"quoted\""_s;
    inc.monthYear = u"2026-02"_s;
    state.updateIncItem(inc);
    ExpenseItem exp = entryAt(state.expItems(), 7);
    exp.amount = 99999999.99;
    state.updateExpItem(exp);

    // Deletes of each kind.
    state.deleteNwItem(entryAt(state.nwItems(), 10).id);
    state.deleteIncItem(entryAt(state.incItems(), 2).id);
    state.deleteExpItem(entryAt(state.expItems(), 11).id);

    // A goal renamed (its linked entries follow), a goal added, one deleted.
    Goal renamed = state.goals().first();
    renamed.name = u"Early, \"free\" years"_s;
    renamed.target = 12345678.5;
    state.updateGoal(renamed);
    state.addGoal({kNewId + 7, u"Bike"_s, 150000, 0, u"2027-03"_s, std::nullopt, 0xFF112233});
    state.deleteGoal(state.goals().at(1).id);

    // Accounts and rules: one edited, one deleted with its rules, one added with a rule.
    Account account = state.accounts().last();
    account.balance = std::nullopt;
    account.note = u"closed, moved"_s;
    state.updateAccount(account);
    state.deleteAccount(state.accounts().first().id);
    state.addAccount({kNewId + 8, u"Wallet"_s, 2500.75, std::nullopt, u"2026-01-01"_s, std::nullopt, 0.0,
                      u"cash"_s, std::nullopt});
    state.addTransferRule({kNewId + 9, kNewId + 8, state.accounts().first().id, 1000, 28, u"top-up"_s});
    if (!state.transferRules().isEmpty()) {
        TransferRule rule = state.transferRules().first();
        rule.dayOfMonth = 31;
        rule.amount = 0.5;
        state.updateTransferRule(rule);
    }

    // The emergency fund and the settings.
    state.addEfEntry({kNewId + 10, u"2026-07"_s, 250000, 38000, u"after a trip"_s});
    state.setEfTargetMonths(9);
    state.setTweaks(state.tweaks().copyWith(0xFF00897B, u"EUR"_s));
    state.setPlannedPct(u"Gold"_s, 12.5);
    state.setPlannedPct(u"Stocks"_s, 0);

    // A change taken back, and one taken back and made again.
    state.deleteExpItem(entryAt(state.expItems(), 0).id);
    state.undo();
    state.setPlannedPct(u"Mutual Fund"_s, 33.3);
    state.undo();
    state.redo();
}

class ScriptedEdits : public testing::TestWithParam<QString> {};

TEST_P(ScriptedEdits, AreSavedAsTheExpectedFiles)
{
    test::ensureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u"/data"_s;
    copyFixture(GetParam(), folder);

    CsvStorage storage(std::make_unique<SettingsPreferences>(dir.path() + u"/prefs.ini"_s));
    storage.setBackupFolder(dir.path() + u"/backups"_s);
    ASSERT_EQ(storage.setFolder(folder), std::nullopt);
    ASSERT_EQ(storage.suffix(), kSuffix);
    AppState state;
    ASSERT_EQ(state.init(&storage), std::nullopt);
    ASSERT_TRUE(state.loadNotices().isEmpty()) << state.loadNotices().join(u'\n').toStdString();

    applyScriptedEdits(state);
    ASSERT_TRUE(storage.flush(30000));
    ASSERT_EQ(storage.saveStatus().error, std::nullopt);

    // Set to a folder to write the files of this run there instead of comparing.
    const QString writeTo = qEnvironmentVariable("AURELO_WRITE_EDITED_FIXTURES");
    const QString expected = kFixtures + u"/edited/"_s + GetParam();
    for (const char* baseName : kDataFileBaseNames) {
        SCOPED_TRACE(baseName);
        const QByteArray written = test::readFile(dataFilePath(folder, baseName, kSuffix));
        if (!writeTo.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(writeTo + u'/' + GetParam()));
            test::writeFile(dataFilePath(writeTo + u'/' + GetParam(), baseName, kSuffix), written);
            continue;
        }
        const QByteArray wanted = test::readFile(dataFilePath(expected, baseName, kSuffix));
        ASSERT_FALSE(wanted.isEmpty());
        if (written != wanted) {
            const QList<QByteArray> a = written.split('\n');
            const QList<QByteArray> b = wanted.split('\n');
            qsizetype line = 0;
            while (line < a.size() && line < b.size() && a[line] == b[line])
                ++line;
            FAIL() << "first difference at line " << line + 1 << ": written \""
                   << (line < a.size() ? a[line].toStdString() : "<end>") << "\", expected \""
                   << (line < b.size() ? b[line].toStdString() : "<end>") << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ScriptedEdits, testing::Values(u"demo"_s, u"large"_s),
                         [](const testing::TestParamInfo<QString>& fixture) {
                             return fixture.param.toStdString();
                         });

} // namespace
} // namespace aurelo
