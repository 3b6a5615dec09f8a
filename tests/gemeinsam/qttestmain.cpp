// Test entry for everything that needs a Qt application: the same set-up as the program
// (style, font), under whatever platform QT_QPA_PLATFORM names (CTest sets offscreen).
#include <gtest/gtest.h>

#include <QApplication>

#include "plattform/anwendung.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing and running the tests needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    plattform::anwendungeinrichten(app);
    return RUN_ALL_TESTS();
}
