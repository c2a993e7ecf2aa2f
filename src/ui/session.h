// One run of the program: the storage, the store and the shell flow, set up in
// the order start-up needs and published to QML, and the paths out of it (a
// quit request, the desktop session ending, a hand-over to the window that
// has the folder). The program, the page renderer and the view tests all
// start through it.
#pragma once

#include "app_state.h"
#include "appearance.h"
#include "csv_storage.h"
#include "instance_channel.h"
#include "palette.h"
#include "privacy.h"
#include "quit_flow.h"
#include "shell_flow.h"
#include "sync_conflicts.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>

#include <memory>

class QGuiApplication;
class QQmlApplicationEngine;

namespace aurelo {

class QuitSignals;

class Session {
public:
    Session(std::unique_ptr<Preferences> preferences, FolderPicker* picker);
    ~Session();

    // Settles the data folder and, when one is remembered, loads its data.
    // A folder that another running program has open is not opened.
    void start();

    [[nodiscard]] CsvStorage& storage() { return m_storage; }
    [[nodiscard]] AppState& state() { return m_state; }
    [[nodiscard]] ShellFlow& shell() { return *m_shell; }
    [[nodiscard]] QuitFlow& quitFlow() { return m_quitFlow; }
    [[nodiscard]] SyncConflicts& conflicts() { return *m_conflicts; }
    // Light or dark, and the colours that follow (after start()).
    [[nodiscard]] Appearance& appearance() { return *m_appearance; }
    [[nodiscard]] ThemePalette& palette() { return m_palette; }
    // Amounts hidden at a glance.
    [[nodiscard]] Privacy& privacy() { return m_privacy; }
    // Where "System" looks; the desktop's unless replaced before start().
    void setSystemColorScheme(std::unique_ptr<SystemColorScheme> scheme)
    {
        m_systemScheme = std::move(scheme);
    }
    // Asks to come to the front when another start is made on the open folder.
    [[nodiscard]] InstanceChannel& instanceChannel() { return m_channel; }

    // After start(): when another running program has the folder open, asks
    // its window to the front and says so on the error output. True when it
    // did; this start then ends without a window.
    bool handOverToRunningWindow();

    // Loads the views into `engine`; the window, or nothing when they could not be loaded.
    QQuickWindow* loadViews(QQmlApplicationEngine& engine);
    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    // Shows the window and asks the desktop to make it the active one.
    void bringWindowToFront();

    // A termination signal quits the way closing the window does, unattended:
    // a second one, or the quit flow's limit, keeps what is unsaved in a
    // recovery folder and ends. The window shows "Saving…" meanwhile.
    void followQuitSignals(const QuitSignals& quitSignals);
    void requestUnattendedQuit();
    // The application is quitting or the desktop session ending: the data
    // reaches the disk, or else a recovery folder outside the data folder.
    void followApplication(const QGuiApplication& app);
    void saveBeforeSessionEnds();
    void saveBeforeQuit();

    static QUrl rootUrl() { return QUrl(QStringLiteral("qrc:/Aurelo/AureloApp.qml")); }
    // Lets the engine find the application's own QML module among the resources.
    static void configureEngine(QQmlEngine& engine);

private:
    void startAppearance();

    CsvStorage m_storage;
    AppState m_state;
    QuitFlow m_quitFlow;
    InstanceChannel m_channel;
    std::unique_ptr<ShellFlow> m_shell;
    std::unique_ptr<SyncConflicts> m_conflicts;
    std::unique_ptr<SystemColorScheme> m_systemScheme;
    std::unique_ptr<Appearance> m_appearance;
    ThemePalette m_palette;
    Privacy m_privacy{&m_state};
    QPointer<QQuickWindow> m_window;
};

// Style, locale and fonts shared by every way of showing the views; call after
// the application object exists and before the first QML engine.
void prepareApplication();

} // namespace aurelo
