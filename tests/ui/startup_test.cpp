// The program itself, started as a person would start it, in a home of its own.
#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

// A home, settings and data folder for real starts of the program, which
// remember the fixture's data folder as the one to open.
class ProgramHome {
public:
    ProgramHome()
    {
        for (const char* name : {"home", "config/Aurelo", "share", "run", "data"})
            QDir().mkpath(m_dir.filePath(QString::fromLatin1(name)));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QDir fixture(fixtureDir());
        for (const QString& name : fixture.entryList(QDir::Files))
            QFile::copy(fixture.filePath(name), dataFolder() + u'/' + name);
        QSettings settings(m_dir.filePath(QStringLiteral("config/Aurelo/Aurelo.conf")), QSettings::IniFormat);
        settings.setValue(CsvStorage::kFolderKey, dataFolder());
        settings.setValue(CsvStorage::kOnboardingKey, true);
    }

    [[nodiscard]] QString dataFolder() const { return m_dir.filePath(QStringLiteral("data")); }
    [[nodiscard]] QString lockFile() const { return dataFolder() + QStringLiteral("/.aurelo.lock"); }

    std::unique_ptr<QProcess> start() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(AURELO_PROGRAM), {});
        return process;
    }

private:
    QTemporaryDir m_dir;
};

// Ends a program the way the session manager does and waits for it.
bool terminates(QProcess& process)
{
    process.terminate();
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

TEST(Startup, NearSimultaneousStartsLeaveOneWindow)
{
    constexpr int kStarts = 10;
    const ProgramHome home;
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i)
        starts.push_back(home.start());
    const auto running = [&] {
        return std::count_if(starts.begin(), starts.end(),
                             [](const auto& process) { return process->state() != QProcess::NotRunning; });
    };
    // Every start but one finds the folder open and hands over to the one that has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return running() == 1; }, 120000)) << running() << " still running";
    QTest::qWait(500);
    ASSERT_EQ(running(), 1);
    QProcess* window = nullptr;
    for (const auto& process : starts) {
        if (process->state() != QProcess::NotRunning) {
            window = process.get();
            continue;
        }
        EXPECT_EQ(process->exitCode(), 0);
        EXPECT_TRUE(process->readAllStandardError().contains("already open with the data folder"));
    }
    ASSERT_TRUE(window);
    EXPECT_TRUE(QFile::exists(home.lockFile()));
    EXPECT_TRUE(terminates(*window));
    EXPECT_FALSE(QFile::exists(home.lockFile()));
}

TEST(Startup, ATerminationSignalWhileLoadingQuitsCleanly)
{
    const ProgramHome home;
    const auto program = home.start();
    // The folder is locked once the handlers are in place, before the views load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(home.lockFile()); }, 60000));
    EXPECT_TRUE(terminates(*program)) << program->readAllStandardError().toStdString();
    EXPECT_FALSE(QFile::exists(home.lockFile()));
}

} // namespace
