#include "instance_channel.h"
#include "native_folder_picker.h"
#include "quit_signals.h"
#include "session.h"

#include <QApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSessionManager>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(AureloPlugin)

int main(int argc, char* argv[])
{
    // Widgets only for the platform's folder dialog.
    QApplication app(argc, argv);
    aurelo::prepareApplication();
    // The desktop matches the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(AURELO_APP_ID));

    // Termination signals are quit requests from the first moment: one that
    // arrives while the data or the views load is answered once they have.
    aurelo::QuitSignals quitSignals;
    aurelo::NativeFolderPicker picker;
    aurelo::Session session(std::make_unique<aurelo::SettingsPreferences>(), &picker);
    QPointer<QQuickWindow> window;
    const auto toFront = [&window] {
        if (!window)
            return;
        window->show();
        window->raise();
        window->requestActivate();
    };
    QObject::connect(&quitSignals, &aurelo::QuitSignals::quitRequested, &app, [&session, toFront] {
        // A second signal, or the flow's limit, keeps what is unsaved in a recovery folder and ends.
        session.quitFlow().requestUnattendedQuit();
        toFront(); // the window shows "Saving…" and, if saving fails, the question
    });
    // Answers a second start from here on, while the views still load.
    QObject::connect(&session.instanceChannel(), &aurelo::InstanceChannel::raiseRequested, &app, toFront);
    session.start();

    // A second start on an open folder hands over to the window that has it.
    const QString heldFolder = session.storage().heldElsewhereFolder();
    if (!heldFolder.isEmpty() && aurelo::InstanceChannel::bringToFront(heldFolder)) {
        std::fprintf(stderr, "%s\n", qPrintable(aurelo::InstanceChannel::handedOverMessage(heldFolder)));
        return 0;
    }

    QQmlApplicationEngine engine;
    aurelo::Session::configureEngine(engine);
    engine.load(aurelo::Session::rootUrl());
    if (engine.rootObjects().isEmpty())
        return 1;
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());

    // The desktop session is ending: the data must reach the disk before it
    // does, or else a recovery folder outside the data folder.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&session](QSessionManager&) {
        if (!session.storage().flush(3000))
            session.storage().keepUnsavedForRecovery();
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&session] {
        if (!session.storage().flush(5000)) {
            session.storage().keepUnsavedForRecovery();
            session.storage().discardUnsaved();
        }
    });
    return app.exec();
}
