#pragma once

#include <string>

namespace complexcalc::window {

// The Qt platform plugins to try, in QT_QPA_PLATFORM's form ("xcb;wayland": the first that
// starts), from the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY (nullptr: unset;
// empty counts as unset). The user's own choice stands. Otherwise X11 comes first wherever an X
// display is named, since only there the window opens at its designed place (a Wayland client
// cannot place itself), and native Wayland after it, or alone when no X display is named.
std::string DisplayPlatforms(const char* chosen, const char* display, const char* waylandDisplay);

}  // namespace complexcalc::window
