// make_sine_table OUTPUT: writes the tones' sine table as C++, so that neither the desktop nor
// the page works out its 16 384 correctly rounded sines while a class waits (about 240 M
// instructions, a second's stall in the page at its first tone). It runs on the build
// machine, also when the program is built for the browser, and takes each sine from the
// program's own correctly rounded sine, so every target carries the same table.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

#include "numeric/SineCosine.h"
#include "sound/SineTable.h"

namespace {

using additions::sound::kSineTableLength;

// sin(2πk/n), correctly rounded to double, times the largest sample, to the nearest integer.
// 2πk/n is exact but for π's own rounding, the same double everywhere.
long Sample(int k) {
    const double angle = 2.0 * std::numbers::pi * k / kSineTableLength;
    return std::lround(32767.0 * numeric::SineCosine(angle).sine);
}

void WriteTable(std::ostream& out) {
    out << "// Made by make_sine_table (src/tools/MakeSineTable.cpp) while building: do not edit.\n"
           "#include \"sound/SineTable.h\"\n\n"
           "namespace additions::sound {\n\n"
           "const std::array<std::int16_t, kSineTableLength>& SineTable() {\n"
           "    static constexpr std::array<std::int16_t, kSineTableLength> table{\n";
    for (int k = 0; k < kSineTableLength; ++k)
        out << (k % 16 == 0 ? "        " : " ") << Sample(k) << ((k % 16 == 15) ? ",\n" : ",");
    out << "    };\n    return table;\n}\n\n}  // namespace additions::sound\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sine_table OUTPUT.cpp\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    WriteTable(out);
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_sine_table: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
