#pragma once
// The command line's exports: the program's windows are built on Qt's offscreen platform,
// so an export needs no display, and nothing is ever shown.
#include "cli/CommandLine.h"

namespace exporting {

// Exit status: 0 written, 1 failed (one line on stderr says why).
int RunExport(const cli::TCommand& command, int& argc, char** argv);

// How long the "Triangle" picture and the final picture of a recording stand.
constexpr int kTriangleHoldMs = 1000;
constexpr int kFinalHoldMs = 3000;

}  // namespace exporting
