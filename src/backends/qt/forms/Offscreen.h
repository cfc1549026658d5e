#pragma once
// Runs the process's windows on Qt's offscreen platform: no display needed, nothing shown.
// Call it before the application object exists.
namespace forms {

// Also gives the process a private runtime folder where the session has none (over ssh,
// in scripts), without which Qt warns at every start.
void UseOffscreenPlatform();

}  // namespace forms
