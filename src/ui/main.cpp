#include "instance_channel.h"
#include "native_folder_picker.h"
#include "quit_signals.h"
#include "session.h"

#include <QApplication>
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

    aurelo::NativeFolderPicker picker;
    aurelo::Session session(std::make_unique<aurelo::SettingsPreferences>(), &picker);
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
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());

    const auto toFront = [window] {
        if (!window)
            return;
        window->show();
        window->raise();
        window->requestActivate();
    };
    QObject::connect(&session.instanceChannel(), &aurelo::InstanceChannel::raiseRequested, toFront);

    // Termination signals quit as closing the window does: after the last save.
    aurelo::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &aurelo::QuitSignals::quitRequested, [&session, toFront] {
        if (session.quitFlow().requestQuit())
            QCoreApplication::quit();
        else
            toFront(); // the window shows "Saving…" and, if saving fails, the question
    });
    // The desktop session is ending: the data must reach the disk before it does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest,
                     [&session](QSessionManager&) { session.storage().flush(3000); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&session] {
        if (!session.storage().flush(5000)) {
            qWarning("AURELO save error: quitting without the changes that could not be saved");
            session.storage().discardUnsaved();
        }
    });
    return app.exec();
}
