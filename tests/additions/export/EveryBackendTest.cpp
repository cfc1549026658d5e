// The additions' cores on every forms backend give the desktop program's files: the GIF of
// the movies and the table of their numbers, byte for byte. The same test runs on the Qt
// backend and on the browser's, here on its headless page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/GifWriter.h"
#include "export/HeadlessRun.h"
#include "export/RecordMovies.h"
#include "numbers/NumbersTable.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "support/DesktopProgram.h"
#include "support/ProgramForms.h"
#include <forms/Application.h>

namespace {

class EveryBackend : public testprogram::TProgramForms {
protected:
    // What geomovies writes with these arguments and the file's name after them.
    static std::vector<std::uint8_t> DesktopFile(const std::string& arguments, const std::string& name) {
        testprogram::TScratch scratch;
        const std::string file = (scratch / name).string();
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                    std::string(GEOMOVIES_EXE) + " " + arguments + " " + file;
        if (std::system(command.c_str()) != 0) return {};
        return testprogram::FileBytes(file);
    }
};

}  // namespace

TEST_F(EveryBackend, TheMoviesRecordAsTheDesktopsGifAtEachPace) {
    for (const int frameTimeMs : {50, 500}) {
        SCOPED_TRACE(frameTimeMs);
        const std::vector<std::uint8_t> desktop =
            DesktopFile("--frame-time " + std::to_string(frameTimeMs) + " --movies", "movies.gif");
        ASSERT_FALSE(desktop.empty());
        additions::exporting::THeadlessRun run(std::nullopt, frameTimeMs);
        int waits = 0;
        const additions::exporting::TMovieRecording recording =
            additions::exporting::RecordMovies(run, frameTimeMs, [&](int n) { waits = n; });
        std::string error;
        EXPECT_EQ(additions::exporting::GifBytes(recording, error), desktop);
        EXPECT_EQ(error, "");
        EXPECT_EQ(waits, additions::exporting::kWaitsInARun);
        forms::Application.FreeForms();
        forms::Application.CreateForm(Control_Panel);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The views are drawn by the same core on every backend: the recording with all of them is
// the desktop's --show GIF.
TEST_F(EveryBackend, WithEveryViewTheMoviesRecordAsTheDesktopsGif) {
    const std::vector<std::uint8_t> desktop = DesktopFile("--show vectors,square,names,paths --movies", "views.gif");
    ASSERT_FALSE(desktop.empty());
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep, additions::views::TViewSet::All());
    const additions::exporting::TMovieRecording recording =
        additions::exporting::RecordMovies(run, kMillisecondsPerSliderStep);
    std::string error;
    EXPECT_EQ(additions::exporting::GifBytes(recording, error), desktop);
    EXPECT_EQ(error, "");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(EveryBackend, TheNumbersOfEveryFrameAreTheDesktopsTable) {
    const std::vector<std::uint8_t> desktop = DesktopFile("--numbers", "numbers.csv");
    ASSERT_FALSE(desktop.empty());
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
    std::string table = additions::numbers::CsvHeader();
    Control_Panel->OnFrame = [&](const TMovieFrame& frame) {
        table += additions::numbers::CsvRow(frame, additions::numbers::PixelsOf(frame, *Draw2D));
    };
    run.Triangle();
    run.Movies(nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(table.begin(), table.end()), desktop);
    EXPECT_EQ(errors, std::vector<std::string>{});
}
