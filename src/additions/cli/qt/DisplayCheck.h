#pragma once

namespace additions::cli {

// Starting the windows where there is no display: instead of Qt's abort with a page of
// text, one line on stderr says that a display is needed and how to export without one,
// and the program ends with status 1.

// Initialises the application object for the windows, or ends the program as above.
void InitializeWindowsOrExit(int& argc, char** argv);

}  // namespace additions::cli
