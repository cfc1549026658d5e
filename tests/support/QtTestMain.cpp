// Starts a Qt application on the offscreen platform, so that no test depends on a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "Offscreen.h"

int main(int argc, char** argv) {
    UseOffscreenPlatform();
    // The tests that make the desktop's additions find the program's modules where the build
    // put them, not beside the test's program.
    qputenv("GEOMOVIES_MODULE_DIR", GEOMOVIES_MODULE_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests run a fresh copy of this program, never a fork of a running Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
