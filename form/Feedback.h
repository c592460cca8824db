#pragma once

#include <string_view>

namespace complexcalc::form {

// What the user is told on the spot of an input the window refused: a beep and a short tip
// beside the control (a tooltip, a balloon tip), gone with the next input.
struct Feedback {
    bool beep = false;
    std::string_view tip{};

    friend bool operator==(const Feedback&, const Feedback&) = default;
};

// A paste that would leave a field with no number in it.
inline constexpr Feedback kPasteRefused{.beep = true, .tip = "Не число: вставка отменена"};

}  // namespace complexcalc::form
