// The picture's bitmap as Qt sees it when the program saves, copies or paints it: its rows of
// blue, green and red bytes read as the colours they are, and a part converted for painting
// holds the same pixels.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include "forms/BitmapImage.h"

TEST(BitmapImage, QtReadsTheBitmapsBytesAsTheirColoursWholeAndInPart) {
    picture::TBitmap bitmap(9, 8, picture::clWhite);
    std::uint8_t* row = bitmap.ScanLine(7);
    row[3 * 4] = 0;        // blue
    row[3 * 4 + 1] = 0;    // green
    row[3 * 4 + 2] = 255;  // red
    EXPECT_EQ(forms::AsImage(bitmap).pixelColor(4, 7), QColor(255, 0, 0));
    EXPECT_EQ(forms::AsImage(bitmap).pixelColor(5, 7), QColor(255, 255, 255));
    const QImage part = forms::Converted(bitmap, QRect(3, 6, 4, 2));
    EXPECT_EQ(part.size(), QSize(4, 2));
    EXPECT_EQ(part.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(part.pixelColor(0, 0), QColor(255, 255, 255));
}
