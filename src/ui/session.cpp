/*
 * Owns the program's long-lived objects (storage, app state, quit flow, instance channel,
 * appearance, palette and privacy) and wires their signals together. start loads preferences and
 * the folder, builds the shell and conflict objects, and publishes pointers to them through
 * Instances. loadViews loads the root window. followQuitSignals and followApplication route
 * termination signals, session end and quit into saving. The destructor clears every Instances
 * pointer that start and startAppearance set.
 */
#include "session.h"

#include "desktop_color_scheme.h"
#include "icon_font.h"
#include "qml_types.h"
#include "quit_signals.h"

#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSessionManager>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace aurelo {

// The quit flow gets the storage and a callback that ends the event loop.
Session::Session(std::unique_ptr<Preferences> preferences, FolderPicker* picker)
    : m_storage(std::move(preferences), picker), m_quitFlow(&m_storage, [] { QCoreApplication::quit(); })
{
    // The channel answers for whichever folder is open.
    QObject::connect(&m_storage, &CsvStorage::changed, &m_channel, [this] {
        // Listens only once the folder needs no setup, and again after each storage change, so it
        // follows the current folder.
        if (!m_storage.needsSetup())
            m_channel.listen(m_storage.folder());
    });
    m_quitFlow.setSaveAgain([this] { m_state.saveAgain(); });
    // Answers a second start from the first moment, while the views still load.
    QObject::connect(&m_channel, &InstanceChannel::raiseRequested, &m_channel,
                     [this] { bringWindowToFront(); });
}

Session::~Session()
{
    // Clears all eight published pointers before the members they point to are destroyed.
    Instances::appState = nullptr;
    Instances::shellFlow = nullptr;
    Instances::quitFlow = nullptr;
    Instances::preferences = nullptr;
    Instances::syncConflicts = nullptr;
    Instances::appearance = nullptr;
    Instances::themePalette = nullptr;
    Instances::privacy = nullptr;
}

void Session::start()
{
    // A preferences error is only logged; start goes on with what it has.
    if (const auto error = m_storage.init())
        qWarning().noquote() << "AURELO preferences error:" << *error;
    startAppearance();
    m_shell = std::make_unique<ShellFlow>(&m_state, &m_storage, m_storage.onboardingDone(),
                                          [this] { return m_storage.markOnboardingDone(); });
    // When another instance holds the folder, the setup screen shows that message and the held
    // folder.
    if (m_storage.folderHeldElsewhere()) {
        m_shell->setSetupError(FolderLock::heldElsewhereMessage(m_storage.heldElsewhereFolder()));
        m_shell->setHeldFolder(m_storage.heldElsewhereFolder());
    } else if (!m_storage.setupReason().isEmpty())
        m_shell->setSetupError(m_storage.setupReason());
    // Data is read only for a folder that needs no setup, and a load error is shown on the setup
    // screen.
    if (!m_storage.needsSetup()) {
        if (const auto error = m_state.init(&m_storage)) {
            qWarning().noquote() << "AURELO load error:" << *error;
            m_shell->setSetupError(*error);
        }
#if defined(__GLIBC__)
        // Reading freed the files' bytes and the growing month lists on the
        // reader threads' heaps; hand those pages back rather than keep them.
        malloc_trim(0);
#endif
    }
    // Created after the state has loaded, so its first look sees the folder's data.
    m_conflicts = std::make_unique<SyncConflicts>(&m_state, &m_storage);
    m_storage.setConflictCopiesHandler([this] { m_conflicts->refresh(); });
    // A folder opened from the setup screen is looked at once its data is in.
    QObject::connect(&m_state, &AppState::changed, m_conflicts.get(), [this] {
        // Refreshes only when the state is ready, nothing awaits review, no notice shows and
        // copies exist, so ordinary changes do not refresh again.
        if (m_state.ready() && !m_conflicts->canReview() && m_conflicts->notice().isEmpty() &&
            !m_storage.conflictCopies().isEmpty())
            m_conflicts->refresh();
    });
    Instances::appState = &m_state;
    Instances::shellFlow = m_shell.get();
    Instances::syncConflicts = m_conflicts.get();
    Instances::quitFlow = &m_quitFlow;
    Instances::preferences = &m_storage.preferences();
}

void Session::startAppearance()
{
    // The scheme is made once and kept if appearance starts again.
    if (!m_systemScheme)
        m_systemScheme = std::make_unique<DesktopColorScheme>();
    Preferences& preferences = m_storage.preferences();
    // Appearance reads and writes its settings through these callbacks, and a failed write is only
    // logged.
    m_appearance = std::make_unique<Appearance>(
        m_systemScheme.get(), [&preferences](const QString& key) { return preferences.text(key); },
        [&preferences](const QString& key, const QString& value) {
            if (const auto error = preferences.setText(key, value))
                qWarning().noquote() << "AURELO preferences error:" << *error;
        });
    m_privacy.setAmountsHidden(m_appearance->startHidden());
    m_palette.setDark(m_appearance->dark());
    m_palette.setAccent(m_state.accentColorName());
    QObject::connect(m_appearance.get(), &Appearance::changed, &m_palette,
                     [this] { m_palette.setDark(m_appearance->dark()); });
    QObject::connect(&m_state, &AppState::changed, &m_palette,
                     [this] { m_palette.setAccent(m_state.accentColorName()); });
    Instances::appearance = m_appearance.get();
    Instances::themePalette = &m_palette;
    Instances::privacy = &m_privacy;
}

bool Session::handOverToRunningWindow()
{
    const QString heldFolder = m_storage.heldElsewhereFolder();
    // Returns false when no other instance holds the folder or it could not be reached, and the
    // caller goes on starting.
    if (heldFolder.isEmpty() || !InstanceChannel::bringToFront(heldFolder))
        return false;
    std::fprintf(stderr, "%s\n", qPrintable(InstanceChannel::handedOverMessage(heldFolder)));
    return true;
}

QQuickWindow* Session::loadViews(QQmlApplicationEngine& engine)
{
    configureEngine(engine);
    engine.load(rootUrl());
    // Null when nothing loaded or the root is not a window.
    m_window = engine.rootObjects().isEmpty()
                   ? nullptr
                   : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    return m_window;
}

void Session::bringWindowToFront()
{
    // Until loadViews sets the window, raise requests are ignored.
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void Session::followQuitSignals(const QuitSignals& quitSignals)
{
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &m_channel,
                     [this] { requestUnattendedQuit(); });
}

void Session::requestUnattendedQuit()
{
    m_quitFlow.requestUnattendedQuit();
    bringWindowToFront(); // the window shows "Saving…" and, if saving fails, the question
}

void Session::followApplication(const QGuiApplication& app)
{
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &m_channel,
                     [this](QSessionManager&) { saveBeforeSessionEnds(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &m_channel, [this] { saveBeforeQuit(); });
}

void Session::saveBeforeSessionEnds()
{
    // Waits up to 3000 ms; if changes are still unsaved, they are kept for recovery.
    if (!m_storage.flush(3000))
        m_storage.keepUnsavedForRecovery();
}

void Session::saveBeforeQuit()
{
    // Quit waits up to 5000 ms. If changes are still unsaved, it keeps them for recovery, then
    // discards them from storage.
    if (!m_storage.flush(5000)) {
        m_storage.keepUnsavedForRecovery();
        m_storage.discardUnsaved();
    }
}

void Session::configureEngine(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
}

void prepareApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Aurelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Aurelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(AURELO_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Aurelo"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app_icon.png")));
    // Formats follow US English whatever the system. systemPageSize still reads QLocale::system(),
    // so the paper follows the territory.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt Quick requires the style to be set before any QML is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadBundledFonts();
}

} // namespace aurelo
