#include "app_state.h"
#include "shell_flow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFolder = u"/home/ana/Sync/Money"_s;
const QString kHeldMessage = u"The data folder is open on another computer, LAPTOP."_s;

// A folder that another computer holds until it is opened here anyway.
class HeldFolderStorage : public DataStorage {
public:
    bool hasData() const override { return true; }
    LoadResult load() override
    {
        LoadResult result;
        result.data.expItems.append({1, u"Essential"_s, u"Rent"_s, {}, 900, u"2026-04"_s});
        return result;
    }
    void save(const StorageData&) override {}
    StorageError saveAndWait(const StorageData&) override { return std::nullopt; }
    bool flush(int) override { return true; }
    std::optional<QString> pickFolder() override { return kFolder; }
    StorageError setFolder(const QString&) override
    {
        return heldThere ? StorageError(kHeldMessage) : std::nullopt;
    }
    bool heldByOtherComputer(const QString& path) const override { return heldThere && path == kFolder; }
    StorageError openHereAnyway(const QString& path) override
    {
        openedAnyway.append(path);
        heldThere = false;
        return std::nullopt;
    }
    void forgetFolder() override { ++forgotten; }
    QString folderDisplay() const override { return {}; }
    void setSaveStatusHandler(std::function<void(const SaveStatus&)>) override {}

    bool heldThere = true;
    QStringList openedAnyway;
    int forgotten = 0;
};

void ensureApp()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

TEST(OtherComputerLock, SetupOffersToOpenTheFolderHereAnywayOnlyForAnotherComputer)
{
    ensureApp();
    HeldFolderStorage storage;
    AppState state;
    ShellFlow shell(&state, &storage, true, {});
    EXPECT_FALSE(shell.canOpenAnyway());
    shell.openHereAnyway(); // nothing to open: no effect
    EXPECT_TRUE(storage.openedAnyway.isEmpty());

    shell.pickFolder();
    shell.finishSetup();
    EXPECT_EQ(shell.setupError(), kHeldMessage);
    EXPECT_TRUE(shell.canOpenAnyway());
    EXPECT_FALSE(state.ready());

    shell.openHereAnyway();
    shell.openHereAnyway(); // a second press hands nothing over again
    EXPECT_EQ(storage.openedAnyway, QStringList{kFolder});
    EXPECT_TRUE(state.ready());
    EXPECT_EQ(shell.setupError(), QString());
    EXPECT_FALSE(shell.canOpenAnyway());
}

TEST(OtherComputerLock, RememberedFolderHeldAtStartCanBeOpenedAnyway)
{
    ensureApp();
    HeldFolderStorage storage;
    AppState state;
    ShellFlow shell(&state, &storage, true, {});
    shell.setHeldFolder(u"/somewhere/else"_s); // held by a window of this computer
    EXPECT_FALSE(shell.canOpenAnyway());
    shell.setHeldFolder(kFolder);
    EXPECT_TRUE(shell.canOpenAnyway());
    shell.openHereAnyway();
    EXPECT_EQ(storage.openedAnyway, QStringList{kFolder});
    EXPECT_TRUE(state.ready());
}

} // namespace
