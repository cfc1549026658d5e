// Starts a Qt application on the offscreen platform, so that no test depends on a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "Offscreen.h"

int main(int argc, char** argv) {
    UseOffscreenPlatform();
    // The tests that make the desktop's additions find the module of "Sound" where the build
    // put it, not beside the test's program.
    qputenv("GEOMOVIES_SOUND_MODULE_DIR", GEOMOVIES_SOUND_MODULE_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests run a fresh copy of this program, never a fork of a running Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
