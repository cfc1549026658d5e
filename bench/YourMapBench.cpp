// Naming the class's map, as the window does after every key typed into an entry: the entry
// read, the map's kind, determinant and eigenvalues worked out exactly. Goal: at most 1 ms
// from the key to the name, for the hardest maps too (a surd's eigenvalues, a rotation by an
// angle that is not a whole number of degrees).
#include <benchmark/benchmark.h>

#include <string>

#include "yourmap/MapChoice.h"

namespace {

using additions::yourmap::TMapChoice;

// The maps typed entry by entry, the last entry's typing timed: what a pupil waits for.
const char* const kMaps[][4] = {
    {"1", "2", "0", "1"},           // a shear
    {"3/5", "-4/5", "4/5", "3/5"},  // a rotation by 53.13…°
    {"1", "2", "3", "4"},           // eigenvalues 5/2 ± √33/2
    {"1", "2", "2", "4"},           // a singular map onto a line
    {"-0.75", "1/3", "999", "-1/999999"},
};

void TypingTheLastEntryNamesTheMap(benchmark::State& state) {
    const auto& map = kMaps[state.range(0)];
    TMapChoice choice;
    for (int i = 0; i < 3; ++i) choice.Type(i, map[i]);
    for (auto _ : state) {
        choice.Type(3, map[3]);
        benchmark::DoNotOptimize(choice.Name());
    }
}
BENCHMARK(TypingTheLastEntryNamesTheMap)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
