#pragma once
// Shows every window N times larger through Qt's own scaling: each picture pixel becomes an
// N x N block and the system draws the controls' texts at that scale. Call it before the
// application object exists.
namespace forms {

constexpr int kLargestZoom = 4;

void UseZoom(int factor);

}  // namespace forms
