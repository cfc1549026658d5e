// Records the hardware backend's walk through the extended arithmetic as block hashes, one
// a line in hexadecimal, for the WebAssembly build's tests, which have no hardware backend
// to compare with in-process.
#include <cinttypes>
#include <cstdio>

#include "ExtendedWalk.h"
#include "HardwareTrace.h"
#include "numeric/HardwareExtended.h"

int main() {
    using numeric::HardwareExtended;
    walk::TBlockHashes blocks;
    walk::Walk(walk::DoubleEdges<HardwareExtended>(), walk::kTraceSeed, walk::kTraceSteps,
               [&](const std::string& line) { blocks.Add(line); });
    for (std::uint64_t h : blocks.Finish()) std::printf("%016" PRIx64 "\n", h);
    return 0;
}
