// The real program on a virtual screen with the assistive-technology bus and
// Qt's accessibility bridge on, as it runs for everyone who uses a screen
// reader, with a client that walks its accessibility tree as a screen reader
// does: a few jobs by keyboard, then Ctrl+Q, Ctrl+W or SIGTERM must end it with exit
// code 0, every time.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QString tool(const QString& name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        ADD_FAILURE() << qPrintable(name) << " is missing: scripts/setup installs it";
    return path;
}

// Waits for `done` without a fixed sleep; false when `ms` passed first.
template <typename Done> bool waitFor(Done done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// A virtual screen, a session bus (which starts the accessibility bus on
// demand) and a home with a data folder of a year of entries.
class Desktop {
public:
    bool start()
    {
        if (!m_home.isValid())
            return fail(u"no temporary folder"_s);
        const QDir home(m_home.path());
        for (const char* dir : {"config/Aurelo", "data", "share", "runtime"})
            home.mkpath(QString::fromLatin1(dir));
        QFile::setPermissions(home.filePath(u"runtime"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QDir fixture(QStringLiteral(AURELO_FIXTURE_DIR));
        for (const QString& name : fixture.entryList({u"*.csv"_s}, QDir::Files))
            QFile::copy(fixture.filePath(name), home.filePath(u"data/"_s + name));
        QFile settings(home.filePath(u"config/Aurelo/Aurelo.conf"_s));
        if (!settings.open(QIODevice::WriteOnly))
            return fail(u"cannot write the preferences"_s);
        settings.write(u"[General]\naurelo_data_folder=%1\naurelo_file_suffix=20260101_090000\n"
                       u"aurelo_onboarding_done=true\n"_s.arg(home.filePath(u"data"_s))
                           .toUtf8());
        settings.close();

        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(u"HOME"_s, m_home.path());
        m_env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        m_env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"share"_s));
        m_env.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
        m_env.remove(u"QT_QPA_PLATFORM"_s);
        m_env.remove(u"WAYLAND_DISPLAY"_s);

        const QString xvfb = tool(u"Xvfb"_s);
        const QString dbus = tool(u"dbus-daemon"_s);
        if (xvfb.isEmpty() || dbus.isEmpty() || tool(u"xdotool"_s).isEmpty())
            return false;
        // The screen picks a free display and says which.
        m_screen.setProcessEnvironment(m_env);
        m_screen.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x800x24"_s, u"-nolisten"_s,
                              u"tcp"_s});
        QString display;
        if (!waitFor(
                [&] {
                    m_screen.waitForReadyRead(50);
                    display += QString::fromLatin1(m_screen.readAllStandardOutput());
                    return display.contains(u'\n') || m_screen.state() == QProcess::NotRunning;
                },
                20000) ||
            display.trimmed().isEmpty())
            return fail(u"the virtual screen did not start"_s);
        m_env.insert(u"DISPLAY"_s, u":"_s + display.trimmed());

        m_bus.setProcessEnvironment(m_env);
        m_bus.start(dbus, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        QString address;
        if (!waitFor(
                [&] {
                    m_bus.waitForReadyRead(50);
                    address += QString::fromLatin1(m_bus.readAllStandardOutput());
                    return address.contains(u'\n') || m_bus.state() == QProcess::NotRunning;
                },
                20000) ||
            address.trimmed().isEmpty())
            return fail(u"the session bus did not start"_s);
        m_env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, address.trimmed());
        // The accessibility bus, as a desktop session starts it; Qt's bridge
        // connects to it once it is there.
        const QString launcher = u"/usr/libexec/at-spi-bus-launcher"_s;
        if (!QFileInfo(launcher).isExecutable())
            return fail(launcher + u" is missing: scripts/setup installs at-spi2-core"_s);
        m_a11yBus.setProcessEnvironment(m_env);
        m_a11yBus.start(launcher, {u"--launch-immediately"_s});
        if (!m_a11yBus.waitForStarted(10000))
            return fail(u"the accessibility bus did not start"_s);
        m_env.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        m_env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        return true;
    }

    ~Desktop()
    {
        for (QProcess* process : {&m_walker, &m_a11yBus, &m_bus, &m_screen}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(2000);
        }
    }

    [[nodiscard]] const QProcessEnvironment& environment() const { return m_env; }
    [[nodiscard]] const QString& error() const { return m_error; }

    // Starts the screen reader's stand-in and waits for its first walk of the tree.
    bool startWalker()
    {
        m_walker.setProcessEnvironment(m_env);
        m_walker.start(u"/usr/bin/python3"_s, {QStringLiteral(AURELO_WALKER)});
        QString output;
        const bool walked = waitFor(
            [&] {
                m_walker.waitForReadyRead(50);
                output += QString::fromLocal8Bit(m_walker.readAll());
                return output.contains(u"walked"_s) || m_walker.state() == QProcess::NotRunning;
            },
            30000);
        if (!walked || !output.contains(u"walked"_s))
            return fail(u"the accessibility client did not walk the tree: "_s + output);
        return true;
    }

    // xdotool with these arguments, to its end; false when it failed, with
    // what it said in error().
    bool xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStandardPaths::findExecutable(u"xdotool"_s), arguments);
        // Generous: on a busy machine the first window of a run takes a while to show.
        if (process.waitForFinished(90000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0)
            return true;
        return fail(u"xdotool %1: %2"_s.arg(arguments.join(u' '), QString::fromLocal8Bit(process.readAll())));
    }

    // Gives the program's window the keyboard. Without a window manager a
    // window can be found a moment before it may take the focus (it is being
    // mapped, or mapped again as it settles), so the focus is asked again
    // until it is taken.
    bool focusWindow()
    {
        return waitFor(
            [&] {
                return xdotool({u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, u"^Aurelo$"_s,
                                u"windowfocus"_s, u"--sync"_s});
            },
            90000);
    }

private:
    bool fail(const QString& why)
    {
        m_error = why;
        return false;
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_screen;
    QProcess m_bus;
    QProcess m_a11yBus;
    QProcess m_walker;
    QString m_error;
};

enum class QuitBy { CtrlQ, CtrlW, Sigterm };

struct Run {
    QuitBy quitBy;
    const char* name;
};

void PrintTo(const Run& run, std::ostream* out)
{
    *out << run.name;
}

class AccessibilityRun : public ::testing::TestWithParam<Run> {};

// Keys as xdotool names them; the jobs: pages by shortcut, an entry added and
// saved, the entry form opened and cancelled, Tab through a page, back to the
// dashboard right after the edit.
const QStringList kJobs = {
    u"ctrl+2"_s,     u"Tab"_s, u"Tab"_s,    u"ctrl+4"_s, u"ctrl+n"_s, u"Escape"_s, u"ctrl+3"_s, u"ctrl+n"_s,
    u"Tab"_s,        u"Tab"_s, u"Tab"_s,    u"1"_s,      u"2"_s,      u"Return"_s, u"ctrl+1"_s, u"ctrl+5"_s,
    u"ctrl+comma"_s, u"Tab"_s, u"ctrl+6"_s, u"ctrl+7"_s, u"ctrl+1"_s, u"Tab"_s,    u"Tab"_s,
};

TEST_P(AccessibilityRun, QuitsWithExitCodeZero)
{
    // Two runs per way of quitting keep the suite short; run it with
    // --gtest_repeat=N to try a way 2 x N times in a row.
    constexpr int kRuns = 2;
    for (int run = 1; run <= kRuns; ++run) {
        SCOPED_TRACE(run);
        Desktop desktop;
        ASSERT_TRUE(desktop.start()) << qPrintable(desktop.error());

        QProcess program;
        program.setProcessEnvironment(desktop.environment());
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(AURELO_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(20000));
        // The window shows and takes the keyboard; a screen reader reads it.
        ASSERT_TRUE(desktop.focusWindow()) << qPrintable(desktop.error());
        ASSERT_TRUE(desktop.startWalker()) << qPrintable(desktop.error());
        for (const QString& key : kJobs) {
            ASSERT_TRUE(desktop.xdotool({u"key"_s, u"--delay"_s, u"60"_s, key}))
                << qPrintable(desktop.error());
            // Each job runs on a live program: a crash shows here, not only at the end.
            program.waitForFinished(150);
            ASSERT_EQ(program.state(), QProcess::Running)
                << "stopped after " << qPrintable(key) << ": "
                << qPrintable(QString::fromLocal8Bit(program.readAll()));
        }

        if (GetParam().quitBy == QuitBy::CtrlQ)
            ASSERT_TRUE(desktop.xdotool({u"key"_s, u"ctrl+q"_s})) << qPrintable(desktop.error());
        else if (GetParam().quitBy == QuitBy::CtrlW)
            ASSERT_TRUE(desktop.xdotool({u"key"_s, u"ctrl+w"_s})) << qPrintable(desktop.error());
        else
            ::kill(pid_t(program.processId()), SIGTERM);
        const bool ended = program.waitForFinished(30000);
        const QString output = QString::fromLocal8Bit(program.readAll());
        if (!ended)
            program.kill();
        ASSERT_TRUE(ended) << "still running: " << qPrintable(output);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << qPrintable(output);
        EXPECT_EQ(program.exitCode(), 0) << qPrintable(output);
    }
}

INSTANTIATE_TEST_SUITE_P(Quit, AccessibilityRun,
                         ::testing::Values(Run{QuitBy::CtrlQ, "CtrlQ"}, Run{QuitBy::CtrlW, "CtrlW"},
                                           Run{QuitBy::Sigterm, "Sigterm"}),
                         [](const ::testing::TestParamInfo<Run>& run) {
                             return std::string(run.param.name);
                         });

} // namespace
