#pragma once

#include <cstddef>

namespace complexcalc::form {

// A selection in a control's text, counted in characters (code points); a length of 0 is the
// caret at `start`.
struct TextSelection {
    std::size_t start = 0;
    std::size_t length = 0;

    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

}  // namespace complexcalc::form
