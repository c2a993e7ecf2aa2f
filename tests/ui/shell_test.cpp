#include "ui_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

const QStringList kPages{QStringLiteral("dashboard"), QStringLiteral("networth"), QStringLiteral("income"),
                         QStringLiteral("expense"),   QStringLiteral("goals"),    QStringLiteral("accounts"),
                         QStringLiteral("transfers"), QStringLiteral("plan"),     QStringLiteral("emergency"),
                         QStringLiteral("settings")};

} // namespace

TEST(Views, EveryPageLoadsWithoutQmlWarningsAtBothWidths)
{
    ViewHarness harness({fixtureDir()});
    ASSERT_TRUE(harness.window());
    for (const int width : {1280, 400}) {
        harness.resize(width, 800);
        for (const QString& page : kPages) {
            harness.session().state().setPage(page);
            harness.waitUntilStill();
        }
    }
    // The floating message sizes itself to its text, also while the window is
    // squeezed, as it may be for a moment when it first appears.
    harness.session().shell().showMessage(QStringLiteral("Copied 3 entries to May 2026"),
                                          QStringLiteral("#37474f"));
    for (const int width : {1280, 400, 120, 86, 73, 60, 400}) {
        harness.resize(width, 800);
        harness.waitUntilStill();
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// Icons are glyphs of the bundled icon font, so the views need no font from the
// system; an unknown icon name would leave a blank where its icon belongs. An
// empty data set shows the pages' empty states as well.
TEST(Views, EveryIconShownIsAGlyphOfTheBundledFontAlsoInEmptyStates)
{
    QTemporaryDir empty;
    ViewHarness harness({empty.path()});
    ASSERT_TRUE(harness.session().state().ready());
    QStringList blanks;
    const std::function<void(QQuickItem*, const QString&)> collectBlanks = [&](QQuickItem* item,
                                                                               const QString& where) {
        if (!item->isVisible())
            return;
        if (item->property("font").value<QFont>().family() == QLatin1String("Material Icons") &&
            item->property("text").toString().isEmpty())
            blanks << where + u' ' + QString::fromLatin1(item->parentItem()->metaObject()->className());
        for (QQuickItem* child : item->childItems())
            collectBlanks(child, where);
    };
    for (const int width : {1280, 400}) {
        harness.resize(width, 800);
        for (const QString& page : kPages) {
            harness.session().state().setPage(page);
            harness.waitUntilStill();
            if (page == QLatin1String("income")) {
                EXPECT_TRUE(isShown(harness.find(QStringLiteral("entriesEmptyState"))));
            }
            collectBlanks(harness.window()->contentItem(), page + u'@' + QString::number(width));
        }
    }
    EXPECT_TRUE(blanks.isEmpty()) << blanks.join(u'\n').toStdString();
}

TEST(Views, TourAndSetupLoadWithoutQmlWarnings)
{
    ViewHarness harness({QString(), false});
    ASSERT_TRUE(harness.window());
    for (const int width : {1280, 400}) {
        harness.resize(width, 800);
        QObject* pager = harness.find(QStringLiteral("onboardingPager"));
        ASSERT_TRUE(pager);
        for (int i = 0; i < 5; ++i) {
            pager->setProperty("currentIndex", i);
            harness.waitUntilStill();
        }
        pager->setProperty("currentIndex", 0);
    }
    harness.session().shell().dismissOnboarding();
    harness.waitUntilStill();
    EXPECT_TRUE(harness.find(QStringLiteral("chooseFolderButton")));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST(Shell, SwitchesArrangementAtNineHundredPixelsAndKeepsThePage)
{
    ViewHarness harness({fixtureDir()});
    harness.session().state().setPage(QStringLiteral("goals"));
    harness.resize(899, 800);
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("mobileTopBar"))));
    EXPECT_FALSE(isShown(harness.find(QStringLiteral("desktopSidebar"))));
    harness.resize(900, 800);
    EXPECT_FALSE(isShown(harness.find(QStringLiteral("mobileTopBar"))));
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("desktopSidebar"))));
    EXPECT_EQ(harness.session().state().page(), QStringLiteral("goals"));
}

TEST(Shell, DrawerTileSwitchesThePageAndClosesTheDrawer)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    QObject* drawer = harness.find(QStringLiteral("navigationDrawer"));
    ASSERT_TRUE(drawer);

    QMetaObject::invokeMethod(drawer, "open");
    harness.waitUntilStill();
    ASSERT_TRUE(
        click(harness, findIn(harness, QStringLiteral("drawerNav"), QStringLiteral("navTile_income"))));
    harness.waitUntilStill();
    EXPECT_EQ(harness.session().state().page(), QStringLiteral("income"));
    EXPECT_FALSE(drawer->property("opened").toBool());

    QMetaObject::invokeMethod(drawer, "open");
    harness.waitUntilStill();
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("drawerCloseButton"))));
    harness.waitUntilStill();
    EXPECT_FALSE(drawer->property("opened").toBool());
    EXPECT_EQ(harness.session().state().page(), QStringLiteral("income"));
}

TEST(Shell, QuickAddIsRoundBelowFourHundredTwentyPixelsAndAbsentOffTheListPages)
{
    ViewHarness harness({fixtureDir()});
    harness.session().state().setPage(QStringLiteral("networth"));
    harness.resize(419, 800);
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("quickAddRound"))));
    EXPECT_FALSE(isShown(harness.find(QStringLiteral("quickAddExtended"))));
    harness.resize(420, 800);
    EXPECT_FALSE(isShown(harness.find(QStringLiteral("quickAddRound"))));
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("quickAddExtended"))));
    harness.session().state().setPage(QStringLiteral("goals"));
    harness.waitUntilStill();
    EXPECT_FALSE(isShown(harness.find(QStringLiteral("quickAddExtended"))));
}

TEST(Shell, FirstRunGoesFromTourToSetupToTheMainLayout)
{
    ViewHarness harness({QString(), false});
    harness.resize(1280, 800);
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("skipButton"))));
    EXPECT_FALSE(harness.session().shell().showOnboarding());
    EXPECT_FALSE(isShown(harness.find(QStringLiteral("desktopSidebar"))));

    QObject* start = harness.find(QStringLiteral("getStartedButton"));
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->property("enabled").toBool());

    QTemporaryDir folder;
    const QString dataFolder = folder.filePath(QStringLiteral("money"));
    harness.picker().answer = dataFolder;
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("chooseFolderButton"))));
    EXPECT_TRUE(start->property("enabled").toBool());
    ASSERT_TRUE(click(harness, start));
    harness.waitUntilStill();

    EXPECT_TRUE(harness.session().state().ready());
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("desktopSidebar"))));
    EXPECT_EQ(QDir(dataFolder).entryList({QStringLiteral("*.csv")}, QDir::Files).size(), 9);
}

TEST(Shell, SetupShowsWhyAFolderCannotBeUsedAndStaysUsable)
{
    ViewHarness harness({QString()});
    harness.resize(1280, 800);
    QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("file"));
    QFile(blocker).open(QIODevice::WriteOnly);
    harness.picker().answer = blocker + QStringLiteral("/data"); // a folder below a plain file
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("chooseFolderButton"))));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("getStartedButton"))));
    harness.waitUntilStill();

    EXPECT_FALSE(harness.session().state().ready());
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("setupErrorLabel"))));
    EXPECT_FALSE(harness.session().shell().busy());
    EXPECT_TRUE(harness.find(QStringLiteral("getStartedButton"))->property("enabled").toBool());

    // A folder that exists but whose first save fails: a folder stands where the
    // net worth file of the new data set would go.
    const QString unwritable = folder.filePath(QStringLiteral("unwritable"));
    QDir().mkpath(unwritable + QStringLiteral("/networth") + CsvStorage::timestamp() +
                  QStringLiteral(".csv"));
    harness.picker().answer = unwritable;
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("changeFolderButton"))));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("getStartedButton"))));
    harness.waitUntilStill();
    EXPECT_FALSE(harness.session().state().ready());
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("setupErrorLabel"))));
    EXPECT_FALSE(harness.session().storage().preferences().text(CsvStorage::kFolderKey));
}

// A page is built once: shown again it is the same page, hidden it recomputes
// nothing, and a filter left by the dashboard still reaches a kept list page.
TEST(Views, PagesAreKeptAndStartAfreshWhenShownAgain)
{
    ViewHarness harness({fixtureDir()});
    ASSERT_TRUE(harness.window());
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    QObject* expenseRules = harness.find(QStringLiteral("transactionPage"));
    ASSERT_TRUE(expenseRules);
    EXPECT_EQ(expenseRules->property("pageKey").toString(), QStringLiteral("expense"));
    QObject* expenseSlot = harness.find(QStringLiteral("page_expense"));
    ASSERT_TRUE(expenseSlot);
    QObject* expenseScreen = expenseSlot->property("item").value<QObject*>();

    state.setPage(QStringLiteral("dashboard"));
    harness.waitUntilStill();
    EXPECT_FALSE(expenseRules->property("active").toBool());
    QSignalSpy hiddenChanges(expenseRules, SIGNAL(changed()));
    state.setMonthIdx(1);
    state.setMonthIdx(0);
    EXPECT_EQ(hiddenChanges.count(), 0);

    state.goToExpenseFiltered(QStringLiteral("Rent"));
    harness.waitUntilStill();
    EXPECT_EQ(expenseSlot->property("item").value<QObject*>(), expenseScreen) << "built again";
    EXPECT_EQ(harness.find(QStringLiteral("transactionPage")), expenseRules);
    EXPECT_EQ(expenseRules->property("selectedCategories").toStringList(),
              QStringList{QStringLiteral("Rent")});
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}
