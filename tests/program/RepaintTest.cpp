// Repainting only what changed: what the drawing window's backing store holds after every
// frame, after "Triangle", after row writes and after a resize is what a repaint of the
// whole picture would show; and a frame repaints only a small part of the picture.
#include <QPaintEvent>
#include <memory>

#include "ProgramFixture.h"
#include "forms/BitmapImage.h"

namespace {

constexpr int kWaitAfterTheRotation = 101;

// What the screen holds of the image: each repaint Qt makes of the image is rendered again,
// by the image's own painting and for exactly the region of that repaint, onto a copy of
// what the repaints before left. (The offscreen platform gives no way to read its backing
// store back.)
class Screen : public QObject {
public:
    explicit Screen(QWidget& image) : image_(image), shown_(500, 500, QImage::Format_RGB32) {
        shown_.fill(Qt::black);
        image.installEventFilter(this);
    }
    // Once the program has gone to wait and the repaints it asked for are done.
    QImage Now() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        return shown_;
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || rendering_) return false;
        rendering_ = true;
        // render places the region's bounding box at the given point.
        const QRegion& region = static_cast<QPaintEvent*>(event)->region();
        image_.render(&shown_, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        rendering_ = false;
        return false;
    }

private:
    QWidget& image_;
    QImage shown_;
    bool rendering_ = false;
};

QImage Held() { return forms::AsImage(*Draw2D->Image1->Bitmap()).convertToFormat(QImage::Format_RGB32); }

// Counts the pixels that paint events of a widget cover.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget& widget) { widget.installEventFilter(this); }
    long pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += long(r.width()) * r.height();
        return false;
    }
};

}  // namespace

class RepaintTest : public ProgramTest {
protected:
    std::unique_ptr<Screen> screen;
    void SetUp() override {
        ProgramTest::SetUp();
        // Until the window is on the screen Qt paints nothing of it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Draw2D));
        screen = std::make_unique<Screen>(*Draw2D->Image1);
    }
    void TearDown() override {
        screen.reset();
        ProgramTest::TearDown();
    }
    QImage OnScreen() { return screen->Now(); }
};

TEST_F(RepaintTest, AfterEveryFrameTheScreenShowsWhatAWholeRepaintWould) {
    ClickTriangle();
    EXPECT_EQ(OnScreen(), Held()) << "after \"Triangle\"";
    FastTicks ticks;
    QImage beforeRowWrites;
    std::vector<int> wrong;
    ticks.OnTick = [&](int n) {
        // The pause after the rotation follows only the row writes of its last frame, which
        // no repaint has fetched yet; the flip's first drawing fetches them.
        const QImage expected = n == kWaitAfterTheRotation ? beforeRowWrites : Held();
        if (OnScreen() != expected) wrong.push_back(n);
        if (n == kWaitAfterTheRotation - 1) beforeRowWrites = Held();
    };
    ClickMovies();
    EXPECT_EQ(ticks.waits, 183);
    EXPECT_EQ(wrong, std::vector<int>{});
    EXPECT_NE(beforeRowWrites, Held());
    EXPECT_EQ(OnScreen(), Held()) << "after the run";
}

TEST_F(RepaintTest, RowWritesShowWithTheNextDrawingWhereverItIs) {
    ClickTriangle();
    OnScreen();
    const QImage before = Held();
    // A direct line in the lower left, then a canvas line in the upper right.
    Draw2D->RasterLine({20, 400}, {120, 470}, 0, 0, 255);
    EXPECT_EQ(OnScreen(), before) << "row writes alone ask for no repaint";
    Draw2D->CanvasLine({7, 7, 1}, {7.5, 7.5, 1}, 0, 0, 0);
    EXPECT_EQ(OnScreen(), Held());
    EXPECT_EQ(OnScreen().pixel(20, 400) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(RepaintTest, AResizeLeavesThePictureAsItWas) {
    ClickTriangle();
    Draw2D->RasterLine({300, 300}, {310, 350}, 0, 128, 0);
    Draw2D->CanvasLine({-6, -6, 1}, {-5, -6, 1}, 0, 0, 0);
    for (const QSize size : {QSize(900, 700), QSize(300, 200), QSize(508, 527)}) {
        Draw2D->SetBounds(Draw2D->Left(), Draw2D->Top(), size.width(), size.height());
        QApplication::processEvents();
        const QImage shown = OnScreen();
        const QRect visible(0, 0, std::min(500, Draw2D->width()), std::min(500, Draw2D->height()));
        EXPECT_EQ(shown.copy(visible), Held().copy(visible)) << size.width();
    }
}

TEST_F(RepaintTest, AFrameRepaintsOnlyASmallPartOfThePicture) {
    ClickTriangle();
    OnScreen();
    PaintedArea painted(*Draw2D->Image1);
    FastTicks ticks;
    ClickMovies();
    // The triangle spans some 130 x 110 pixels; a whole repaint per frame would be 250,000.
    EXPECT_LT(painted.pixels / ticks.waits, 250000 / 10);
}
