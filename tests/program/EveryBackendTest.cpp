// The program's units on every forms backend give the desktop program's pictures: the same
// test runs on the Qt backend and on the browser's, here on its headless page.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "export/HeadlessRun.h"
#include "program/ControlPanel.h"
#include "support/DesktopProgram.h"
#include "support/PictureHash.h"
#include <forms/Application.h>

namespace {

class EveryBackend : public ::testing::Test {
protected:
    void SetUp() override { forms::Application.CreateForm(Control_Panel); }
    void TearDown() override { forms::Application.FreeForms(); }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST_F(EveryBackend, ARunAtMaxShowsTheDesktopsPictureAtEveryOneOfItsWaits) {
    testprogram::TScratch scratch;
    const std::vector<std::string> desktop =
        Lines(testprogram::OutputOf(std::string(REFERENCE_EXE) + " " + (scratch / "final.png").string()));
    ASSERT_EQ(desktop.size(), 183u);

    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
    run.Triangle();
    std::vector<std::string> waits;
    run.Movies([&] { waits.push_back(testpictures::PictureHash(run.Picture())); });
    EXPECT_EQ(waits, desktop);
    EXPECT_EQ(Control_Panel->Pause.WaitsEnded(), 183);
}
