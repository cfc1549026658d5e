#pragma once
// The sine and cosine of a double, each correctly rounded to double. The C libraries round
// them their own way in the last bit now and then (the browser's does for a few of the
// rotation's angles); these are the same on every platform, so that a frame's numbers are.
namespace numeric {

struct TSineCosine {
    double sine = 0.0;
    double cosine = 1.0;
};

TSineCosine SineCosine(double angle);

}  // namespace numeric
