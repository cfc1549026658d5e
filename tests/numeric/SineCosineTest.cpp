// The rotation's sine and cosine must be the same on every platform to the last bit: here
// in the browser's build too (numeric_in_wasm), whose C library rounds some of them the
// other way.
#include <gtest/gtest.h>

#include <numbers>

#include "numeric/SineCosine.h"

namespace {

struct TCase {
    double angle, sine, cosine;
};

TEST(SineCosine, IsCorrectlyRoundedWhereTheCLibrariesDisagree) {
    constexpr TCase kCases[] = {
        {0.0, 0.0, 1.0},
        // The rounded right angle's cosine is not 0, nor the rounded half turn's sine.
        {std::numbers::pi / 2, 1.0, 6.123233995736766e-17},
        {std::numbers::pi, 1.2246467991473532e-16, -1.0},
        // Frames 81, 82, 85 and 95 of the rotation: the browser's C library is a bit off here.
        {10.17876019772666, -0.684547105998473, -0.7289686273558796},
        {10.304423903871793, -0.7705132428377924, -0.6374239896737407},
        {10.681415022307192, -0.9510565163266409, -0.3090169942780396},
        {11.938052083758521, -0.58778525219757, 0.8090169944438985},
    };
    for (const TCase& c : kCases) {
        const numeric::TSineCosine sc = numeric::SineCosine(c.angle);
        EXPECT_EQ(sc.sine, c.sine) << "sine of " << c.angle;
        EXPECT_EQ(sc.cosine, c.cosine) << "cosine of " << c.angle;
    }
}

}  // namespace
