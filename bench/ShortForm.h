#pragma once
// The benchmarks' short form, --short: each runs briefly, with its figures printed as ever,
// so that the tests' run notices a benchmark that broke. Its figures mean nothing.
#include <cstring>

inline bool ShortForm(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--short") == 0) return true;
    return false;
}
