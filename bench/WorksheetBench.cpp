// A worksheet of six moments with its answers, written by the real executable with no
// display, as a teacher's script would: its wall and processor time (median of 7) and the
// PDF's size, beside their goals; then the same sheet to true scale. It prints figures and
// fails on no machine speed.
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

namespace {

constexpr int kRuns = 7;
constexpr double kWallGoalSeconds = 2.0;
constexpr long kPdfGoalBytes = 1000 * 1000;
constexpr char kSixMoments[] = "rotation:25,flip:10,flip:21,flip:30,scaling:20,map:60";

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

Cost RunProgram(const std::vector<std::string>& arguments) {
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
        std::fprintf(stderr, "the worksheet was not written\n");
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

void Measure(const char* title, const std::string& pdf, std::vector<std::string> more) {
    std::vector<std::string> arguments{"--worksheet", pdf,      "--moments",
                                       kSixMoments,   "--map",  "1,2,0,1",
                                       "--answers",   "--show", "vectors,square,names,paths"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::vector<double> cpu, wall;
    for (int i = 0; i < kRuns; ++i) {
        const Cost c = RunProgram(arguments);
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
