// The exports of the real executable: failed writes, the PNG of "Triangle" and the GIF of
// a whole run, checked against the pictures of the program's own windows run offscreen.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include <gif_lib.h>

#include <set>

#include "program/ProgramFixture.h"
#include "support/RunProgram.h"
#include "forms/BitmapImage.h"

using testprogram::RunGeomovies;

namespace {

// Neither hold depends on the frame time: the first picture stands for this long and the last for
// at least kFinalHoldMs, at 50 ms a frame as at 200.
constexpr int kTriangleHoldMs = 1000;
constexpr int kFinalHoldMs = 3000;

// QImage's == finds pictures of different formats unequal, so both sides of a comparison are
// brought to this one format first.
QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What a GIF of a run must show: each picture with how long it stands.
struct Shown {
    QImage picture;
    int ms;
};

// Equal pictures in a row become one entry with their times added: three waits of 50 ms that show
// the same picture give one entry of 150 ms. Only the last entry is looked at, so a picture that
// comes back later gets an entry of its own.
void Append(std::vector<Shown>& shown, const QImage& picture, int ms) {
    if (!shown.empty() && shown.back().picture == picture) shown.back().ms += ms;
    else shown.push_back({picture, ms});
}

std::vector<Shown> Decode(const QString& path, int* loopCount) {
    QImageReader reader(path, "gif");
    *loopCount = reader.loopCount();
    std::vector<Shown> frames;
    // The delay is asked after the read, so it is the time of the picture just read. A null image
    // ends the loop at the end of the file and also at a frame that cannot be decoded; a damaged
    // file therefore gives too few entries.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames.push_back({Comparable(frame), reader.nextImageDelay()});
    return frames;
}

QStringList Entries(const QString& dir) { return QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

// The child may write no more than a kilobyte, and a longer write fails as on a full disk.
void SmallDisk() {
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    // By default this signal ends the process at the limit. Ignored, it lets the write fail with
    // EFBIG, the "File too large" the test looks for. Both the limit and the ignored signal
    // survive an exec.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

// The files come from the executable run as a child, the expected pictures from the program's
// windows in this process. The temporary folder, removed with the fixture, is where the child's
// files are found.
class ExportTest : public ProgramTest {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }

    // The program as it starts, for one more case in the same test.
    void Restart() {
        forms::Application.FreeForms();
        // The flag lives outside the forms, so freeing them does not reset it; it is cleared
        // before the new panel is made.
        TickFlag = false;
        forms::Application.CreateForm(Control_Panel);
    }

    // The picture of the drawing window of that outer size after "Triangle".
    QImage WindowPicture(QSize outer) {
        // The size is set before the click, so that "Triangle" draws in a window that already has
        // it. The position stays.
        Draw2D->SetBounds(Draw2D->Left(), Draw2D->Top(), outer.width(), outer.height());
        ClickTriangle();
        return Comparable(forms::AsImage(Picture()));
    }

    // The pictures of "Triangle" and "Movies" in the window, each as long as it stands.
    std::vector<Shown> WindowRun(int frameTimeMs) {
        std::vector<Shown> shown;
        ClickTriangle();
        Append(shown, Comparable(forms::AsImage(Picture())), kTriangleHoldMs);
        FastTicks ticks;
        ticks.OnTick = [&](int) { Append(shown, Comparable(forms::AsImage(Picture())), frameTimeMs); };
        ClickMovies();
        // The last wait has already added one frame time, which the final hold replaces: at 50 ms,
        // 50 + 2950 = 3000. If the last two waits show the same picture, the entry ends at 3050,
        // which is why the GIF test asks for at least kFinalHoldMs.
        shown.back().ms += kFinalHoldMs - frameTimeMs;
        return shown;
    }
};

TEST_F(ExportTest, AWriteThatFailsGivesStatusOneTheReasonAndNoFile) {
    // A folder that already has the file's name makes the write fail although its parent folder
    // exists.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.gif"));
    struct Case {
        QStringList arguments;
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {{"--triangle", Path("missing/t.png")}, Path("missing/t.png"), "No such file or directory"},
        {{"--movies", Path("missing/m.gif")}, Path("missing/m.gif"), "No such file or directory"},
        {{"--numbers", Path("missing/n.csv")}, Path("missing/n.csv"), "No such file or directory"},
        {{"--triangle", Path("folder.png")}, Path("folder.png"), "directory"},
        {{"--movies", Path("folder.gif")}, Path("folder.gif"), "directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const testprogram::TRun run = RunGeomovies(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith("geomovies: cannot write " + c.path + ": ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
        // The whole complaint is one line, ended by its newline.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_EQ(Entries(dir.path()), (QStringList{"folder.gif", "folder.png"}));
    }
}

TEST_F(ExportTest, AFailedWriteKeepsTheExistingFileByteForByte) {
    const QByteArray old(600, 'x');
    for (const QString& name : {QString("kept.png"), QString("kept.gif"), QString("kept.csv")}) {
        SCOPED_TRACE(name.toStdString());
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        const QString option = name.endsWith("png") ? "--triangle" : name.endsWith("gif") ? "--movies" : "--numbers";
        // SmallDisk is handed over to run in the child, so the limit does not bind this test,
        // which writes the old file itself. The case needs exports longer than 1024 bytes.
        const testprogram::TRun run = RunGeomovies({option, Path(name)}, testprogram::WithoutDisplay(), SmallDisk);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "geomovies: cannot write " + Path(name) + ": File too large\n");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
    }
    EXPECT_EQ(Entries(dir.path()), (QStringList{"kept.csv", "kept.gif", "kept.png"}));
}

TEST_F(ExportTest, TheTrianglePngHoldsThePictureOfTheWindowOfThatSize) {
    for (const QSize size : {QSize(508, 527), QSize(640, 400)}) {
        SCOPED_TRACE(size.width());
        const QString path = Path(QString("triangle-%1.png").arg(size.width()));
        QStringList arguments{"--triangle", path};
        // The first size is passed by leaving the option out, which checks that 508x527 is the
        // default.
        if (size != QSize(508, 527)) arguments << "--size" << QString("%1x%2").arg(size.width()).arg(size.height());
        const testprogram::TRun run = RunGeomovies(arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QImage written = Comparable(QImage(path, "png"));
        EXPECT_EQ(written.size(), QSize(500, 500));
        // The previous pass left its window size and its triangle behind; the expected picture
        // must come from a fresh start.
        Restart();
        EXPECT_EQ(written, WindowPicture(size));
    }
}

TEST_F(ExportTest, TheMoviesGifShowsEveryWaitsPictureForItsTimeAndLoops) {
    for (const int frameTimeMs : {50, 200}) {
        SCOPED_TRACE(frameTimeMs);
        const QString path = Path(QString("movies-%1.gif").arg(frameTimeMs));
        const testprogram::TRun run = RunGeomovies({"--movies", path, "--frame-time", QString::number(frameTimeMs)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

        int loopCount = 0;
        const std::vector<Shown> decoded = Decode(path, &loopCount);
        EXPECT_EQ(loopCount, -1) << "the animation loops forever";
        Restart();
        // A run has 183 waits, so with "Triangle" there are at most 184 pictures; the bound of 170
        // leaves room for those that Append merges.
        const std::vector<Shown> expected = WindowRun(frameTimeMs);
        // The "Triangle" picture, then one picture a wait, but for waits that changed nothing.
        EXPECT_GE(expected.size(), 170u);
        // The loop below indexes both lists, so a difference in length has to stop the test here.
        ASSERT_EQ(decoded.size(), expected.size());
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            EXPECT_EQ(decoded[i].picture, expected[i].picture) << "frame " << i;
            EXPECT_EQ(decoded[i].ms, expected[i].ms) << "frame " << i;
        }
        // An exact time here also means that the first wait already shows another picture: an
        // equal one would have been merged and made the first entry longer.
        EXPECT_EQ(decoded.front().ms, kTriangleHoldMs);
        // GIF counts delays in hundredths of a second.
        EXPECT_EQ(decoded.back().ms % 10, 0);
        EXPECT_GE(decoded.back().ms, kFinalHoldMs);
    }
}

namespace {

// The rectangle in which two pictures differ; empty if they are equal.
QRect Changed(const QImage& a, const QImage& b) {
    // Uniting with the null rectangle gives the other one, so the first differing pixel starts the
    // box. Differences at (3, 4) and (10, 6) give left 3, top 4, width 8, height 3. Both pictures
    // must have the same size.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST_F(ExportTest, TheGifHoldsExactlyTheColoursThatOccurAndEachFrameOnlyWhatChanged) {
    const QString path = Path("movies.gif");
    ASSERT_EQ(RunGeomovies({"--movies", path}).status, 0);
    int loopCount = 0;
    const std::vector<Shown> decoded = Decode(path, &loopCount);

    int error = 0;
    // QImageReader hands out whole composed pictures; the stored rectangles, the palette and the
    // disposal are seen only through giflib.
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    ASSERT_EQ(static_cast<std::size_t>(gif->ImageCount), decoded.size());

    std::set<QRgb> palette, used;
    // A GIF colour table has a power of two entries, so five colours take a table of eight. The
    // spare entries must repeat a colour that occurs, or the two sets differ.
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
        const GifColorType& c = gif->SColorMap->Colors[i];
        palette.insert(qRgb(c.Red, c.Green, c.Blue));
    }
    for (const Shown& frame : decoded)
        for (int y = 0; y < frame.picture.height(); ++y)
            for (int x = 0; x < frame.picture.width(); ++x) used.insert(frame.picture.pixel(x, y));
    EXPECT_EQ(palette, used);

    for (int i = 0; i < gif->ImageCount; ++i) {
        SCOPED_TRACE(i);
        const GifImageDesc& d = gif->SavedImages[i].ImageDesc;
        const QRect stored(d.Left, d.Top, d.Width, d.Height);
        // The first frame has nothing under it and covers the whole picture; each later one must
        // be the smallest box around its changes, not merely contain them.
        const QRect expected = i == 0 ? QRect(0, 0, 500, 500) : Changed(decoded[i - 1].picture, decoded[i].picture);
        EXPECT_EQ(stored, expected);
        EXPECT_EQ(d.ColorMap, nullptr) << "one palette for all frames";
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
        // A frame that stores only its changes needs the previous picture left in place beneath
        // it.
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
        EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR);
    }
    DGifCloseFile(gif, &error);
}
