/*
 * Runs the UI tests without a display, with the QML plugin linked in statically and a fixed clock,
 * then returns the test result.
 */
#include "session.h"
#include "view_harness.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(AureloPlugin)

int main(int argc, char** argv)
{
    // Set before the QApplication is built, so the windows open offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    aurelo::prepareApplication();
    aurelo::useFixtureClock();
    return RUN_ALL_TESTS();
}
