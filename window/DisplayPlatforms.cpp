#include "window/DisplayPlatforms.h"

namespace complexcalc::window {

namespace {

bool Named(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string DisplayPlatforms(const char* chosen, const char* display, const char* waylandDisplay) {
    if (Named(chosen)) return chosen;
    // Wayland only where its display is named: unnamed, Wayland's library connects to the
    // default one of the runtime folder, and a session without a display (ssh) would open the
    // window on the desktop of the user logged in at the machine.
    if (!Named(waylandDisplay)) return "xcb";
    // Without DISPLAY the X plugin cannot connect anywhere; tried, it would only warn.
    return Named(display) ? "xcb;wayland" : "wayland";
}

}  // namespace complexcalc::window
