// The windows at --zoom 2, offscreen: Qt's own scaling doubles every device pixel, and the
// picture stays the program's 500 x 500 bitmap, each of its pixels a 2 x 2 block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Application.h"
#include "forms/Image.h"
#include "forms/Zoom.h"
#include "support/Offscreen.h"

namespace {
constexpr int kZoom = 2;
}

TEST(Zoom, TheDrawingWindowShowsEachPicturePixelAsATwoByTwoBlock) {
    forms::Application.CreateForm(Control_Panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Draw2D));
    EXPECT_EQ(Draw2D->devicePixelRatio(), kZoom);
    EXPECT_EQ(Draw2D->size() * Draw2D->devicePixelRatio(), QSize(1000, 1000)) << "the client area in device pixels";
    // The image has no bitmap until something is drawn, so this must come before the dereference
    // below.
    Control_Panel->Construct_Of_Triangle(nullptr);
    const picture::TBitmap& picture = *Draw2D->Image1->Bitmap();
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), QSize(500, 500));

    // The rectangle is in widget coordinates, the grabbed image in device pixels, hence 1000 x
    // 1000.
    const QImage shown = Draw2D->grab(QRect(0, 0, 500, 500)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1000, 1000));
    int wrong = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) {
            // Packed as QRgb with full alpha, as RGB32 pixels read back: pure red is 0xFFFF0000.
            const QRgb want = 0xFF000000u | (picture::RedOf(picture.Pixel(x, y)) << 16) |
                              (picture::GreenOf(picture.Pixel(x, y)) << 8) | picture::BlueOf(picture.Pixel(x, y));
            // Picture pixel (3, 5) must fill columns 6 and 7 of rows 10 and 11.
            for (int dy = 0; dy < kZoom; ++dy)
                for (int dx = 0; dx < kZoom; ++dx) wrong += shown.pixel(kZoom * x + dx, kZoom * y + dy) != want;
        }
    EXPECT_EQ(wrong, 0);
    // The windows must go while the QApplication in main still exists.
    forms::Application.FreeForms();
}

int main(int argc, char** argv) {
    // Qt settles its platform and scaling when the QApplication is constructed, so both calls come
    // first.
    UseOffscreenPlatform();
    forms::UseZoom(kZoom);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
