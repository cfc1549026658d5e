#pragma once
// The command line's exports: the program's windows are built on Qt's offscreen platform,
// so an export needs no display, and nothing is ever shown.
#include "cli/qt/CommandLine.h"

namespace additions::exporting {

// Exit status: 0 written, 1 failed (one line on stderr says why).
int RunExport(const cli::TCommand& command, int& argc, char** argv);

}  // namespace additions::exporting
