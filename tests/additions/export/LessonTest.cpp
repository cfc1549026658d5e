// A lesson's length on the desktop: two hundred runs of the movies in a row, headless, in one
// program. Its resident memory after the last run is within 5 % of what it was after the
// first: nothing a run makes outlives it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "export/HeadlessRun.h"
#include "export/RecordMovies.h"
#include "program/ControlPanel.h"
#include <forms/Application.h>

namespace {

constexpr int kRuns = 200;
constexpr double kGrowth = 1.05;

// The address sanitizer keeps freed memory aside, by design, up to a quarantine's size.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

TEST(Lesson, TwoHundredHeadlessRunsKeepTheResidentMemoryOfTheFirst) {
    if (kSanitized) GTEST_SKIP() << "the address sanitizer's quarantine holds freed memory";
    forms::Application.CreateForm(Control_Panel);
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
    int waits = 0;
    run.Triangle();
    run.Movies([&] { ++waits; });
    const long first = ResidentBytes();
    for (int i = 1; i < kRuns; ++i) run.Movies([&] { ++waits; });
    const long last = ResidentBytes();
    EXPECT_EQ(waits, kRuns * additions::exporting::kWaitsInARun);
    EXPECT_LE(last, first * kGrowth) << "resident " << first << " bytes after the first run, " << last
                                     << " after the last";
    RecordProperty("resident_after_first", std::to_string(first));
    RecordProperty("resident_after_last", std::to_string(last));
    forms::Application.FreeForms();
}
