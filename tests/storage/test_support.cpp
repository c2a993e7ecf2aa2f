#include "test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif !defined(Q_OS_WIN)
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace aurelo::test {
namespace {

std::mutex logMutex;
QStringList* capturedLines = nullptr;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        std::lock_guard lock(logMutex);
        if (capturedLines)
            capturedLines->append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void ensureApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "storage_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    // Backups and anything else under the standard locations stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

#ifdef Q_OS_LINUX
namespace {

// The capabilities that let the superuser pass over permission bits.
constexpr quint32 kOverrides =
    (1U << CAP_CHOWN) | (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

bool getCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace
#endif

PermissionsBind::PermissionsBind()
{
#ifdef Q_OS_LINUX
    __user_cap_data_struct data[2] = {};
    if (!getCapabilities(data))
        return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    if ((data[0].effective & kOverrides) != 0) {
        data[0].effective &= ~kOverrides;
        if (!setCapabilities(data))
            return;
        m_dropped = true;
    }
    m_active = true;
#elif !defined(Q_OS_WIN)
    m_active = geteuid() != 0;
#endif
}

PermissionsBind::~PermissionsBind()
{
#ifdef Q_OS_LINUX
    if (!m_dropped)
        return;
    __user_cap_data_struct data[2] = {};
    if (!getCapabilities(data))
        return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    setCapabilities(data);
#endif
}

int modeOf(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return -1;
#else
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
#endif
}

LogCapture::LogCapture()
{
    std::lock_guard lock(logMutex);
    capturedLines = new QStringList;
    previousHandler = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
    std::lock_guard lock(logMutex);
    delete capturedLines;
    capturedLines = nullptr;
}

QStringList LogCapture::lines() const
{
    std::lock_guard lock(logMutex);
    return *capturedLines;
}

bool LogCapture::contains(const QString& start) const
{
    for (const QString& line : lines()) {
        if (line.startsWith(start))
            return true;
    }
    return false;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(contents), contents.size());
}

StorageData awkwardData()
{
    StorageData data;
    data.nwItems = {
        {1700000000001, u"Asset"_s, u"Mutual Fund"_s, u"SIP, monthly"_s, 120000, u"2024-05"_s, true,
         u"Retirement"_s},
        {1700000000002, u"Liability"_s, u"Loan \"home\""_s, u"line one\nline two"_s, -2500.75, u"2024-05"_s,
         false, std::nullopt},
        {-3, u"Asset"_s, u"  leading blanks"_s, u"trailing blanks  "_s, 1e15, u"2024-06"_s, false,
         u"Dubai \u062f.\u0625"_s},
        {4, u"Asset"_s, u"\u20b9 Gold"_s, u"007"_s, 1e-7, u"2024-06"_s, true, u"Trip, \"Japan\""_s},
        {5, u"Asset"_s, u"Cash"_s, QString(), 0.1 + 0.2, u"2024-07"_s, false, std::nullopt},
    };
    data.incItems = {
        {10, u"Active Income"_s, u"Salary"_s, u"April, incl. bonus"_s, 185000.5, u"2024-04"_s},
        {11, u"Passive Income"_s, u"Rent"_s, u"\"Flat 2\"\r inside"_s, 1500, u"2024-04"_s},
    };
    data.expItems = {
        {20, u"Essential"_s, u"Groceries"_s, u"Caf\u00e9 \u00e0 la carte"_s, 432.1, u"2024-04"_s},
        {21, u"Non Essential"_s, u"Travel"_s, u"1.50"_s, 99999999.99, u"2024-04"_s},
    };
    data.goals = {
        {30, u"Retirement"_s, 5e7, 1200000, u"2045-12"_s, u"Corpus,\nindexed"_s, 0xFF26A69A},
        {31, u"Trip, \"Japan\""_s, 300000, 0, std::nullopt, std::nullopt, 0x00000000},
    };
    data.efEntries = {
        {40, u"2024-04"_s, 150000, 25000, u"bonus, partly"_s},
        {41, u"2024-05"_s, 150000.25, -0.25, std::nullopt},
    };
    data.efTargetMonths = 9;
    data.tweaks = {0x80FF5722, u"\u062f.\u0625"_s};
    data.plannedPct = {{u"Stocks, US"_s, 40.5}, {u"Gold \u20b9"_s, 10}, {u"Cash"_s, 49.5}};
    data.accounts = {
        {50, u"HDFC \"Savings\""_s, 250000.5, u"main, salary"_s, u"2019-04-01"_s, u"2030-01-31"_s, 3.5,
         u"multi\nline"_s, u"Asha"_s},
        {51, u"Wallet"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt},
    };
    data.transferRules = {
        {60, 50, 51, 5000, 1, u"pocket money, weekly"_s},
        {61, 51, 50, 0.5, 31, std::nullopt},
    };
    return data;
}

} // namespace aurelo::test
