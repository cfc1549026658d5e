// The chosen backend takes the hardware backend's walk and observes the same at every step,
// against the hardware's recording (GEOMOVIES_HARDWARE_TRACE, written by extended_trace).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ExtendedWalk.h"
#include "HardwareTrace.h"
#include "numeric/Extended.h"

TEST(ExtendedAgainstHardware, EveryBlockOfTheWalkMatchesTheHardwareRecording) {
    const char* path = std::getenv("GEOMOVIES_HARDWARE_TRACE");
#ifdef GEOMOVIES_HARDWARE_TRACE_FILE
    // Under Node.js a WebAssembly program sees no environment: the build names the file.
    if (!path) path = GEOMOVIES_HARDWARE_TRACE_FILE;
#endif
    ASSERT_NE(path, nullptr) << "GEOMOVIES_HARDWARE_TRACE names no recording";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::vector<std::uint64_t> hardware;
    for (std::string line; std::getline(file, line);) hardware.push_back(std::stoull(line, nullptr, 16));

    walk::TBlockHashes blocks;
    walk::Walk(walk::DoubleEdges<numeric::Extended>(), walk::kTraceSeed, walk::kTraceSteps,
               [&](const std::string& line) { blocks.Add(line); });
    const std::vector<std::uint64_t> here = blocks.Finish();
    ASSERT_EQ(here.size(), hardware.size());
    for (std::size_t i = 0; i < here.size(); ++i)
        EXPECT_EQ(here[i], hardware[i]) << "block " << i << " (steps " << i * walk::TBlockHashes::kStepsPerBlock
                                        << " on)";
}
