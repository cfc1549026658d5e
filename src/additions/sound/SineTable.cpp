#include "SineTable.h"

#include <cmath>
#include <numbers>

#include "numeric/SineCosine.h"

namespace additions::sound {

namespace {

std::array<std::int16_t, kSineTableLength> MakeTable() {
    std::array<std::int16_t, kSineTableLength> table{};
    for (int k = 0; k < kSineTableLength; ++k) {
        // 2πk/n is exact but for π's own rounding, the same double everywhere.
        const double angle = 2.0 * std::numbers::pi * k / kSineTableLength;
        table[k] = static_cast<std::int16_t>(std::lround(32767.0 * numeric::SineCosine(angle).sine));
    }
    return table;
}

}  // namespace

const std::array<std::int16_t, kSineTableLength>& SineTable() {
    static const std::array<std::int16_t, kSineTableLength> table = MakeTable();
    return table;
}

}  // namespace additions::sound
