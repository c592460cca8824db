#pragma once

namespace complexcalc::form {

// The modifier keys held with a key or a typed character.
struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;  // the Windows key, Super on X11
};

}  // namespace complexcalc::form
