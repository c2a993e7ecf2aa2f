#include "file_system.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <chrono>
#include <thread>

#include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

TEST(RealFileSystem, RenameReplacesAnExistingFileWhole)
{
    QTemporaryDir dir;
    const QString from = dir.path() + u"/.expense.csv.aurelo-saving"_s;
    const QString to = dir.path() + u"/expense.csv"_s;
    test::writeFile(to, "old contents, longer than the new ones\n");
    ASSERT_EQ(FileSystem::real().writeDurably(from, "new\n"), std::nullopt);
    ASSERT_EQ(FileSystem::real().rename(from, to), std::nullopt);
    EXPECT_EQ(test::readFile(to), "new\n");
    EXPECT_FALSE(QFile::exists(from));
    EXPECT_EQ(FileSystem::real().syncFolder(dir.path()), std::nullopt);
}

#ifdef Q_OS_WIN
// Opens `path` the way a sync client or a spreadsheet does: shared for reading
// and writing but not for deleting, which blocks replacing it.
HANDLE holdOpen(const QString& path)
{
    return CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

TEST(RealFileSystem, RenameWaitsBrieflyForAFileHeldOpenElsewhere)
{
    QTemporaryDir dir;
    const QString from = dir.path() + u"/new.csv"_s;
    const QString to = dir.path() + u"/expense.csv"_s;
    test::writeFile(from, "new\n");
    test::writeFile(to, "old\n");

    // Held for good: the replacement fails, names the file and leaves both as they were.
    HANDLE held = holdOpen(to);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const StorageError refused = FileSystem::real().rename(from, to);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(to)) << refused->toStdString();
    EXPECT_EQ(test::readFile(to), "old\n");
    EXPECT_EQ(test::readFile(from), "new\n");

    // Let go of within a moment: the replacement goes through.
    std::thread release([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        CloseHandle(held);
    });
    const StorageError error = FileSystem::real().rename(from, to);
    release.join();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(test::readFile(to), "new\n");
}
#endif

} // namespace
} // namespace aurelo
