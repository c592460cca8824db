#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "form/Feedback.h"
#include "form/TextSelection.h"

namespace complexcalc::form {

// What the window model answers to an event of a front-end, for the front-end to apply.
struct Effect {
    enum class Kind {
        applied,         // the model took the event: apply what follows, nothing else
        passedOn,        // no input of the control's: the event goes on past it, never typed
        toolkitDefault,  // not the model's: the toolkit does with it what it does by itself
    };
    Kind kind = Kind::applied;
    // The control's text after the event as the model holds it now, none when it stays or when
    // the front-end's edit is still to give it (a typed character); and what replaces the
    // selection, which a front-end inserts so that its undo can take it back.
    std::optional<std::string> text{};
    std::optional<std::string> inserted{};
    std::optional<TextSelection> selection{};
    std::optional<std::string> copied{};  // the text to put on the clipboard
    std::optional<std::size_t> press{};   // the row of the button whose click event to raise
    Feedback feedback{};
};

}  // namespace complexcalc::form
