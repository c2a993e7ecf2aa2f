#include "native_folder_picker.h"
#include "quit_signals.h"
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
    // The desktop matches the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(AURELO_APP_ID));

    // Termination signals are quit requests from the first moment: one that
    // arrives while the data or the views load is answered once they have.
    aurelo::QuitSignals quitSignals;
    aurelo::NativeFolderPicker picker;
    aurelo::Session session(std::make_unique<aurelo::SettingsPreferences>(), &picker);
    session.followQuitSignals(quitSignals);
    session.start();
    // A second start on an open folder hands over to the window that has it.
    if (session.handOverToRunningWindow())
        return 0;

    QQmlApplicationEngine engine;
    if (!session.loadViews(engine))
        return 1;
    session.followApplication(app);
    return app.exec();
}
