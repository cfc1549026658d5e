// The exports of the real executable, with no display: the processor time to record a whole
// run at the design size, the size of that GIF, and the size of the triangle's PNG. It
// prints figures beside their goals and fails on no machine speed.
#include "ProgramRun.h"
#include "ShortForm.h"

namespace {

constexpr int kRuns = 7;
constexpr double kCpuGoalSeconds = 0.5;
constexpr long kGifGoalBytes = 200 * 1000;

}  // namespace

int main(int argc, char** argv) {
    const int runs = ShortForm(argc, argv) ? 1 : kRuns;
    char folder[] = "/tmp/geomovies-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string gif = std::string(folder) + "/movies.gif", png = std::string(folder) + "/triangle.png";

    std::vector<double> cpu, wall;
    for (int i = 0; i < runs; ++i) {
        const Cost c = RunProgram({"--movies", gif}, "the export failed");
        cpu.push_back(c.cpuSeconds);
        wall.push_back(c.wallSeconds);
    }
    const Cost triangle = RunProgram({"--triangle", png}, "the export failed");
    std::printf("--movies at 508x527, whole process, median of %d:\n", runs);
    std::printf("  processor time  %.3f s   (goal < %.1f s; min %.3f, max %.3f)\n", Median(cpu), kCpuGoalSeconds,
                *std::min_element(cpu.begin(), cpu.end()), *std::max_element(cpu.begin(), cpu.end()));
    std::printf("  wall time       %.3f s\n", Median(wall));
    std::printf("  GIF size        %ld bytes   (goal < %ld)\n", FileSize(gif), kGifGoalBytes);
    std::printf("--triangle at 508x527:\n");
    std::printf("  processor time  %.3f s\n", triangle.cpuSeconds);
    std::printf("  PNG size        %ld bytes\n", FileSize(png));
    std::remove(gif.c_str());
    std::remove(png.c_str());
    rmdir(folder);
    return 0;
}
