#pragma once

namespace complexcalc::form {

// The keys that step a focused numeric field.
enum class StepKey { up, down, pageUp, pageDown };

// The steps a key adds to the value, whatever modifier is held with it: one for the arrows,
// ten for the page keys.
constexpr int StepsOf(StepKey key) noexcept {
    switch (key) {
        case StepKey::up:
            return 1;
        case StepKey::down:
            return -1;
        case StepKey::pageUp:
            return 10;
        case StepKey::pageDown:
            break;
    }
    return -10;
}

}  // namespace complexcalc::form
