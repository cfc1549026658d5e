// The numbers' text through printf, which the browser build uses, must read back exactly and
// look as the standard library's shortest form does: compared here with std::to_chars.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "numbers/NumberText.h"

namespace {

std::string ByTheLibrary(double value) {
    char text[40];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

TEST(NumberText, WritesWhatTheLibrarysShortestFormWrites) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // Fixed against scientific on either side of a tie, carries into a new digit, the ends of
    // the range, and the values the movies' numbers hold.
    const double cases[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.5,
                            9.5,
                            99.5,
                            1e-5,
                            1e-4,
                            0.001,
                            1234.5,
                            1e15,
                            1e16,
                            1e17,
                            1e21,
                            1e22,
                            123456789012.0,
                            1.5e300,
                            5e-324,
                            kMax,
                            -kMax,
                            0.1 + 0.2,
                            1.0 / 3.0,
                            2.0 / 3.0,
                            4.440892098500626e-16,
                            0.12566370614354128,
                            -0.1253332335642542,
                            100.0,
                            1e100,
                            12e-7};
    for (const double v : cases) EXPECT_EQ(additions::numbers::ShortestByPrintf(v), ByTheLibrary(v)) << "for " << v;
    EXPECT_EQ(additions::numbers::ShortestByPrintf(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(additions::numbers::ShortestByPrintf(std::nan("")), "nan");
}

TEST(NumberText, AgreesWithTheLibraryOnRandomDoubles) {
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> small(-10.0, 10.0);
    for (int i = 0; i < 200000; ++i) {
        double v;
        if (i % 2 == 0) {
            const std::uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
        } else {
            v = small(rng);
        }
        ASSERT_EQ(additions::numbers::ShortestByPrintf(v), ByTheLibrary(v)) << "for bits of " << v;
    }
}

}  // namespace
