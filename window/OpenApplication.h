#pragma once

#include <memory>

#include "window/TApplication.h"

namespace complexcalc::window {

// Makes the application object, on the display platform that DisplayPlatforms chooses. When it
// cannot open a window (no X or Wayland display, or a dead one), prints one line saying what it
// looked for and ends the process with status 1, instead of Qt's abort(); Qt's own lines about
// the failure are not shown (Wayland's library writes its own when the runtime folder is not
// set). Other messages Qt gives while it starts are passed on once it has started.
std::unique_ptr<TApplication> OpenApplication(int& argc, char** argv);

}  // namespace complexcalc::window
