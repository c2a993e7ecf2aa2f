#include "storage_reason.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace aurelo;

namespace {

TEST(StorageReason, ARefusedWriteNamesTheFolderNotTheHiddenFile)
{
    const QString home = QDir::homePath();
    struct Case {
        QString reason;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("cannot write /srv/money/.networth.csv.aurelo-saving: Permission denied"),
         QStringLiteral("/srv/money is read-only: check its permissions")},
        {QStringLiteral("cannot write ") + home +
             QStringLiteral("/Finance/.expenses.csv.aurelo-saving: Permission denied"),
         QStringLiteral("~/Finance is read-only: check its permissions")},
        {QStringLiteral("cannot rename /mnt/usb/.goals.csv.aurelo-saving: Read-only file system"),
         QStringLiteral("/mnt/usb is read-only: check its permissions")},
        // Other faults say what they are.
        {QStringLiteral("cannot write /srv/money/.networth.csv.aurelo-saving: No space left on device"),
         QStringLiteral("cannot write /srv/money/.networth.csv.aurelo-saving: No space left on device")},
        {QStringLiteral("disk full"), QStringLiteral("disk full")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storageReasonForPerson(c.reason), c.shown) << c.reason.toStdString();
}

} // namespace
