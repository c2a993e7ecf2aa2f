// One run of the program: the storage, the store and the shell flow, set up in
// the order start-up needs and published to QML. The program, the page
// renderer and the view tests all start through it.
#pragma once

#include "app_state.h"
#include "csv_storage.h"
#include "instance_channel.h"
#include "quit_flow.h"
#include "shell_flow.h"
#include "sync_conflicts.h"

#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace aurelo {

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
    // Asks to come to the front when another start is made on the open folder.
    [[nodiscard]] InstanceChannel& instanceChannel() { return m_channel; }

    static QUrl rootUrl() { return QUrl(QStringLiteral("qrc:/Aurelo/AureloApp.qml")); }
    // Lets the engine find the application's own QML module among the resources.
    static void configureEngine(QQmlEngine& engine);

private:
    CsvStorage m_storage;
    AppState m_state;
    QuitFlow m_quitFlow;
    InstanceChannel m_channel;
    std::unique_ptr<ShellFlow> m_shell;
    std::unique_ptr<SyncConflicts> m_conflicts;
};

// Style, locale and fonts shared by every way of showing the views; call after
// the application object exists and before the first QML engine.
void prepareApplication();

} // namespace aurelo
