#pragma once

#include <span>
#include <string_view>

#include "form/Bounds.h"
#include "form/FieldRange.h"

namespace complexcalc::form {

enum class ControlKind { label, resultLabel, realField, integerField, list, button };

// The click handler bound to a button's click event, by its name: the window of each
// front-end has one of each name, and the window model runs the command of that name.
enum class Click { none, btnRes1Click, btnRes2Click };

// The member of `Owner` that `click` names, a `Handler`: how a front-end binds a button's click
// event to its window's handler. nullptr for Click::none.
template <typename Owner, typename Handler>
constexpr Handler Owner::*ClickHandler(Click click) noexcept {
    switch (click) {
        case Click::btnRes1Click:
            return &Owner::btnRes1Click;
        case Click::btnRes2Click:
            return &Owner::btnRes2Click;
        case Click::none:
            break;
    }
    return nullptr;
}

// The panel a control belongs to: Return or Enter in one of its fields or its list raises the
// click event of its button.
enum class Panel { none, binary, root };

// One control of the window's layout, as every front-end builds it. Texts are UTF-8.
struct ControlRow {
    static constexpr int kDefaultFont = 0;
    static constexpr int kNoTabStop = -1;

    ControlKind kind = ControlKind::label;
    std::string_view name{};
    // Labels size themselves to their caption: theirs are the caption's designed size.
    Bounds bounds{};
    std::string_view caption{};
    std::span<const std::string_view> items{};  // a list's fixed items, the first one selected
    int itemHeight = 0;                         // a list's item height in pixels
    // A positive height is the character cell, a negative one the characters themselves.
    int fontHeight = kDefaultFont;
    FieldRange range{};  // numeric fields only
    int tabOrder = kNoTabStop;
    std::string_view accessibleName{};  // empty: the toolkit's own (a label's caption)
    std::string_view accessibleDescription{};
    // The caption above the control that names it where a toolkit names a control by its label
    // (Qt on Linux names a list after its current item).
    std::string_view labelledBy{};
    Panel panel = Panel::none;
    Click onClick = Click::none;
    std::string_view shows{};  // a button's result label, which its command writes
};

}  // namespace complexcalc::form
