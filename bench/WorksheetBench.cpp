// A worksheet of six moments with its answers, written by the real executable with no
// display, as a teacher's script would: its wall and processor time (median of 7) and the
// PDF's size, beside their goals; then the same sheet to true scale. It prints figures and
// fails on no machine speed.
#include "ProgramRun.h"

namespace {

constexpr int kRuns = 7;
constexpr double kWallGoalSeconds = 2.0;
constexpr long kPdfGoalBytes = 1000 * 1000;
constexpr char kSixMoments[] = "rotation:25,flip:10,flip:21,flip:30,scaling:20,map:60";

void Measure(const char* title, const std::string& pdf, std::vector<std::string> more) {
    std::vector<std::string> arguments{"--worksheet", pdf,      "--moments",
                                       kSixMoments,   "--map",  "1,2,0,1",
                                       "--answers",   "--show", "vectors,square,names,paths"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::vector<double> cpu, wall;
    for (int i = 0; i < kRuns; ++i) {
        const Cost c = RunProgram(arguments, "the worksheet was not written");
        cpu.push_back(c.cpuSeconds);
        wall.push_back(c.wallSeconds);
    }
    std::printf("%s, whole process, median of %d:\n", title, kRuns);
    std::printf("  wall time       %.3f s   (goal <= %.1f s; min %.3f, max %.3f)\n", Median(wall), kWallGoalSeconds,
                *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()));
    std::printf("  processor time  %.3f s\n", Median(cpu));
    std::printf("  PDF size        %ld bytes   (goal <= %ld)\n", FileSize(pdf), kPdfGoalBytes);
    std::remove(pdf.c_str());
}

}  // namespace

int main() {
    char folder[] = "/tmp/geomovies-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string pdf = std::string(folder) + "/worksheet.pdf";
    Measure("--worksheet, six moments with the answers and every view", pdf, {});
    Measure("the same to true scale, a moment a page", pdf, {"--true-scale"});
    rmdir(folder);
    return 0;
}
