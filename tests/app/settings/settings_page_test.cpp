#include "entry_test_support.h"
#include "settings_page.h"

#include <QDir>
#include <QSignalSpy>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

class SettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setActiveCurrency(QStringLiteral("INR"));
        storage.stored = StorageData();
        ASSERT_EQ(state.init(&storage), std::nullopt);
        page.setState(&state);
    }
    void TearDown() override { setActiveCurrency(QStringLiteral("INR")); }

    static QStringList selected(const QVariantList& list, const QString& key)
    {
        QStringList found;
        for (const QVariant& v : list) {
            if (v.toMap()[QStringLiteral("selected")].toBool())
                found.append(v.toMap()[key].toString());
        }
        return found;
    }

    FakeStorage storage;
    AppState state;
    SettingsPage page;
};

// A storage with two backups: the newer one readable, the older one not.
class BackupStorage : public FakeStorage {
public:
    QList<BackupInfo> backups() const override
    {
        return {{QStringLiteral("/backups/2026-04-09_083000"), QDateTime(QDate(2026, 4, 9), QTime(8, 30))},
                {QStringLiteral("/backups/2026-04-01_070000"), QDateTime(QDate(2026, 4, 1), QTime(7, 0))}};
    }
    QString backupFolder() const override { return QStringLiteral("/srv/aurelo/backups"); }
    LoadResult loadBackupForRestore(const QString& path) override
    {
        ++reads;
        if (path.endsWith(QLatin1String("070000")))
            return {StorageData(), QStringLiteral("cannot read goals.csv")};
        return {backup, std::nullopt};
    }

    StorageData backup;
    int reads = 0;
};

} // namespace

TEST(RestoreQuestion, NamesTheDateAndTheCountsAgainstTodays)
{
    StorageData backup;
    backup.expItems = {
        expEntry(1, QStringLiteral("Essential"), QStringLiteral("Rent"), 900, QStringLiteral("2026-04"))};
    backup.goals = {goalNamed(1, QStringLiteral("Car"))};
    StorageData today = backup;
    QList<IncomeItem> many;
    for (int i = 0; i < 1230; ++i)
        many.append(incEntry(100 + i, QStringLiteral("Active Income"), QStringLiteral("Pay"), 1,
                             QStringLiteral("2026-03")));
    today.incItems = many;
    today.goals.append(goalNamed(2, QStringLiteral("Home")));
    EXPECT_EQ(dataCountsText(backup), QStringLiteral("1 entry, 1 goal"));
    EXPECT_EQ(
        restoreQuestionText(QStringLiteral("9 Apr 2026, 08:30"), backup, today),
        QStringLiteral("Restore the backup of 9 Apr 2026, 08:30? It holds 1 entry, 1 goal · today 1,231 "
                       "entries, 2 goals. Undo takes it back."));
}

TEST(RestoreBackup, AsksFirstRestoresOnceAndCanBeUndone)
{
    setActiveCurrency(QStringLiteral("INR"));
    BackupStorage storage;
    storage.stored = StorageData();
    storage.stored->goals = {goalNamed(1, QStringLiteral("Car")), goalNamed(2, QStringLiteral("Home"))};
    storage.backup.goals = {goalNamed(1, QStringLiteral("Car"))};
    AppState state;
    ASSERT_EQ(state.init(&storage), std::nullopt);
    SettingsPage page;
    page.setState(&state);
    QSignalSpy undoable(&page, &SettingsPage::undoableMessage);
    QSignalSpy messages(&page, &SettingsPage::message);

    page.askRestore(0);
    EXPECT_EQ(page.askingRestore(), 0);
    EXPECT_EQ(page.restoreQuestion(),
              QStringLiteral("Restore the backup of 9 Apr 2026, 08:30? It holds 0 entries, "
                             "1 goal · today 0 entries, 2 goals. Undo takes it back."));
    EXPECT_EQ(state.goals().size(), 2) << "asking changes nothing";
    page.cancelRestore();
    EXPECT_EQ(page.askingRestore(), -1);
    EXPECT_TRUE(page.restoreQuestion().isEmpty());

    page.askRestore(0);
    page.confirmRestore();
    page.confirmRestore();
    EXPECT_EQ(state.goals().size(), 1);
    ASSERT_EQ(undoable.count(), 1) << "a second press restores nothing more";
    EXPECT_EQ(undoable.first().first().toString(), QStringLiteral("Backup of 9 Apr 2026, 08:30 restored"));
    state.undo();
    EXPECT_EQ(state.goals().size(), 2) << "Undo takes the restore back";

    page.askRestore(1);
    EXPECT_EQ(page.askingRestore(), -1) << "an unreadable backup is not offered";
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.first().first().toString(),
              QStringLiteral("Could not restore the backup: cannot read goals.csv"));

    QSignalSpy copied(&page, &SettingsPage::copyRequested);
    page.copyBackupFolder();
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(copied.first().first().toString(),
              QDir::toNativeSeparators(QStringLiteral("/srv/aurelo/backups")));
    EXPECT_EQ(page.backupFolderText(), QDir::toNativeSeparators(QStringLiteral("/srv/aurelo/backups")));
}

TEST_F(SettingsPageTest, CurrencyTilesFollowTheTableAndAChoiceIsSaved)
{
    const QVariantList tiles = page.currencies();
    ASSERT_EQ(tiles.size(), kCurrencies().size());
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const QVariantMap tile = tiles[i].toMap();
        EXPECT_EQ(tile[QStringLiteral("code")].toString(), kCurrencies()[i].code);
        EXPECT_EQ(tile[QStringLiteral("name")].toString(), kCurrencies()[i].name);
        EXPECT_EQ(tile[QStringLiteral("symbol")].toString(), currencySymbol(kCurrencies()[i].code));
    }
    EXPECT_EQ(selected(tiles, QStringLiteral("code")), QStringList{QStringLiteral("INR")});

    const qsizetype saves = storage.saves.size();
    page.chooseCurrency(QStringLiteral("USD"));
    EXPECT_EQ(state.currency(), QStringLiteral("USD"));
    EXPECT_EQ(storage.stored->tweaks.currency, QStringLiteral("USD"));
    EXPECT_EQ(storage.saves.size(), saves + 1);
    EXPECT_EQ(formatAmount(2500000), QStringLiteral("$2.5M"));
    EXPECT_EQ(selected(page.currencies(), QStringLiteral("code")), QStringList{QStringLiteral("USD")});
}

TEST_F(SettingsPageTest, AccentSwatchesAndTheSameColourStillSaves)
{
    const QVariantList swatches = page.accents();
    QStringList colours;
    for (const QVariant& v : swatches)
        colours.append(v.toMap()[QStringLiteral("color")].toString());
    EXPECT_EQ(colours, (QStringList{QStringLiteral("#ff546e7a"), QStringLiteral("#ff039be5"),
                                    QStringLiteral("#ff26a69a"), QStringLiteral("#ff7e57c2"),
                                    QStringLiteral("#ffef5350")}));
    EXPECT_EQ(selected(swatches, QStringLiteral("color")), QStringList{QStringLiteral("#ff546e7a")});

    page.chooseAccent(3);
    EXPECT_EQ(state.tweaks().accentColor, 0xFF7E57C2u);
    EXPECT_EQ(state.tweaks().currency, QStringLiteral("INR"));
    EXPECT_EQ(selected(page.accents(), QStringLiteral("color")), QStringList{QStringLiteral("#ff7e57c2")});

    const qsizetype saves = storage.saves.size();
    page.chooseAccent(3);
    EXPECT_EQ(storage.saves.size(), saves + 1);
    page.chooseAccent(5);
    page.chooseAccent(-1);
    EXPECT_EQ(storage.saves.size(), saves + 1);
}

TEST_F(SettingsPageTest, FolderChangeOutcomesAndTheirMessages)
{
    struct Case {
        FolderChange change;
        std::optional<SettingsMessage> message;
    } cases[] = {
        {{std::nullopt, std::nullopt}, std::nullopt},
        {{FolderChangeResult::loaded, std::nullopt},
         SettingsMessage{QStringLiteral("Data loaded from new folder"), 0xFF26A69A, 3000}},
        {{FolderChangeResult::reset, std::nullopt},
         SettingsMessage{QStringLiteral("New folder ready — no existing data found"), 0xFF546E7A, 3000}},
        {{std::nullopt, QStringLiteral("cannot create the folder /x")},
         SettingsMessage{QStringLiteral("Could not change the data folder: cannot create the folder /x"),
                         0xFFEF5350, 3000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folderChangeMessage(c.change), c.message);

    // A cancelled picker says nothing and keeps the data.
    state.addEfEntry({1, QStringLiteral("2026-04"), 100, 0, std::nullopt});
    QSignalSpy spy(&page, &SettingsPage::message);
    page.changeFolder();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(state.efEntries().size(), 1);
}

TEST_F(SettingsPageTest, VersionAndLegalLinks)
{
    EXPECT_EQ(page.versionTextProperty(), QStringLiteral("v1.0.8"));

    const QVariantList links = page.links();
    ASSERT_EQ(links.size(), 2);
    const QVariantMap terms = links[0].toMap();
    EXPECT_EQ(terms[QStringLiteral("title")].toString(), QStringLiteral("Terms and Conditions"));
    EXPECT_EQ(terms[QStringLiteral("url")].toString(), QStringLiteral("https://aurelo.app/terms.html"));
    EXPECT_EQ(terms[QStringLiteral("subtitle")].toString(), QStringLiteral("aurelo.app/terms.html"));
    EXPECT_EQ(links[1].toMap()[QStringLiteral("url")].toString(),
              QStringLiteral("https://aurelo.app/privacy.html"));

    QSignalSpy copied(&page, &SettingsPage::copyRequested);
    QSignalSpy shown(&page, &SettingsPage::message);
    page.copyLink(1);
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(copied.first().at(0).toString(), QStringLiteral("https://aurelo.app/privacy.html"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.first().at(0).toString(),
              QStringLiteral("Privacy Policy link copied: https://aurelo.app/privacy.html"));
    page.copyLink(2);
    EXPECT_EQ(copied.count(), 1);
}
