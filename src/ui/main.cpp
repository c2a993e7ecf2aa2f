#include "native_folder_picker.h"
#include "session.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AureloPlugin)

int main(int argc, char* argv[])
{
    // Widgets only for the platform's folder dialog.
    QApplication app(argc, argv);
    aurelo::prepareApplication();

    aurelo::NativeFolderPicker picker;
    aurelo::Session session(std::make_unique<aurelo::SettingsPreferences>(), &picker);
    session.start();

    QQmlApplicationEngine engine;
    aurelo::Session::configureEngine(engine);
    engine.load(aurelo::Session::rootUrl());
    if (engine.rootObjects().isEmpty())
        return 1;

    // A change made just before closing the window must reach the disk.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&session] {
        if (!session.storage().flush(5000))
            qWarning("AURELO save error: the last save did not finish before exit");
    });
    return app.exec();
}
