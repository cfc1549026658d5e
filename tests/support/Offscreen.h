#pragma once
// Tests, benchmarks and fuzzers run the program's windows as its exports do.
#include "forms/Offscreen.h"

using forms::UseOffscreenPlatform;
