// The exports of the real executable, with no display: the processor time to record a whole
// run at the design size, the size of that GIF, and the size of the triangle's PNG. It
// prints figures beside their goals and fails on no machine speed.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ShortForm.h"

namespace {

constexpr int kRuns = 7;
constexpr double kCpuGoalSeconds = 0.5;
constexpr long kGifGoalBytes = 200 * 1000;

struct Cost {
    double cpuSeconds;
    double wallSeconds;
};

double Seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Runs the executable as a script would, with no display, and measures it as the kernel
// accounts it.
Cost RunExport(const std::vector<std::string>& arguments) {
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        std::vector<char*> argv{const_cast<char*>(GEOMOVIES_EXE)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(GEOMOVIES_EXE, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the export failed\n");
        std::exit(1);
    }
    return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), Now() - start};
}

long FileSize(const std::string& path) {
    struct stat s {};
    return stat(path.c_str(), &s) == 0 ? static_cast<long>(s.st_size) : -1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = ShortForm(argc, argv) ? 1 : kRuns;
    char folder[] = "/tmp/geomovies-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string gif = std::string(folder) + "/movies.gif", png = std::string(folder) + "/triangle.png";

    std::vector<double> cpu, wall;
    for (int i = 0; i < runs; ++i) {
        const Cost c = RunExport({"--movies", gif});
        cpu.push_back(c.cpuSeconds);
        wall.push_back(c.wallSeconds);
    }
    const Cost triangle = RunExport({"--triangle", png});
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
