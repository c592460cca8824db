#pragma once

#include <string_view>

#include "form/Bounds.h"

namespace complexcalc::form {

// The main window: caption, designed screen position and client size, default font height.
struct WindowRow {
    std::string_view name{};
    std::string_view caption{};
    Bounds bounds{};
    int fontHeight = 0;
};

}  // namespace complexcalc::form
