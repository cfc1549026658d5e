// One multiply-add and one frame's transformation (three points through one matrix) with
// the hardware and the MPFR backend. Goals: a frame under 0.5 us with the hardware, under
// 10 us with MPFR.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "program/PointTimesMatrix.h"
#include "numeric/HardwareExtended.h"
#include "numeric/MpfrExtended.h"

namespace {

// Each template is timed once per arithmetic backend, and the registered names carry the results
// onward: the reporter stores each time under its name, and once the runs are over looks the names
// up in pairs to print ratios and the frame's cost.
template <class E>
void MultiplyAdd(benchmark::State& state) {
    E a(1.0000001), b(0.9999999), c(0.5);
    for (auto _ : state) {
        c = c + a * b;
        benchmark::DoNotOptimize(c);
        // Starting again from 0.5 keeps the sum at about 1.5 in each pass instead of growing; this
        // reset is timed too.
        c = E(0.5);
    }
}

template <class E>
void TransformTriangle(benchmark::State& state) {
    // A rotation by about 7.2 degrees: the two values are its cosine and sine.
    const TMatrix3 m{
        {0.9921147013144779, 0.12533323356430426, 0, -0.12533323356430426, 0.9921147013144779, 0, 0, 0, 1}};
    THomPoint a{6, 2, 1}, b{2, 1, 1}, c{3, 4, 1};
    for (auto _ : state) {
        THomPoint a2 = PointTimesMatrix<E>(a, m), b2 = PointTimesMatrix<E>(b, m), c2 = PointTimesMatrix<E>(c, m);
        benchmark::DoNotOptimize(a2);
        benchmark::DoNotOptimize(b2);
        benchmark::DoNotOptimize(c2);
    }
}

}  // namespace

// Finalize looks up these exact names, so a renamed benchmark would read as zero there.
BENCHMARK(MultiplyAdd<numeric::HardwareExtended>)->Name("MultiplyAdd/hardware");
BENCHMARK(MultiplyAdd<numeric::MpfrExtended>)->Name("MultiplyAdd/mpfr");
BENCHMARK(TransformTriangle<numeric::HardwareExtended>)->Name("TransformTriangle/hardware");
BENCHMARK(TransformTriangle<numeric::MpfrExtended>)->Name("TransformTriangle/mpfr");

namespace {

// Prints as usual, then the MPFR to hardware ratios and the frame goals.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Time per iteration in the benchmark's unit, nanoseconds by default; a later run of the
        // same name replaces the earlier.
        for (const Run& run : runs) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* what : {"MultiplyAdd", "TransformTriangle"}) {
            const double hw = nanoseconds_[std::string(what) + "/hardware"];
            const double mp = nanoseconds_[std::string(what) + "/mpfr"];
            // A benchmark filtered out on the command line reads as 0 from the map, so this test
            // avoids dividing by it.
            if (hw > 0) std::printf("%-18s mpfr / hardware = %.1f\n", what, mp / hw);
        }
        // Nanoseconds over 1000 give microseconds: 450 prints as 0.450.
        std::printf("one frame (TransformTriangle): hardware %.3f us (goal < 0.5), mpfr %.3f us (goal < 10)\n",
                    nanoseconds_["TransformTriangle/hardware"] / 1000, nanoseconds_["TransformTriangle/mpfr"] / 1000);
    }

private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
