#pragma once

#include <string_view>

// What Ctrl+C copies, with a line shown in each panel: the selection the user made last, a result
// line's made since the focus came before the focused control's own; without a selection, on a
// panel's button, that panel's line.
namespace complexcalc::cases {

// What the user does in the upper result line, lbRes1, once the focus is where the case puts it.
enum class LineAct {
    kNothing,
    kDragOverStart,  // a drag with the mouse over the first third of it
    kSelectAll,      // its menu's "Выделить всё"
};

enum class Copied {
    kUpperLine,       // the whole of lbRes1
    kUpperLineStart,  // a part of lbRes1 from its start, not all of it
    kLowerLine,       // the whole of lbRes2
    kFocusedField,    // the text of the field with the focus
};

struct CopyCase {
    std::string_view name;
    // In this order: a drag comes before any "Выделить всё", which leaves the Windows line
    // scrolled by a character.
    std::string_view focused;  // given the focus by Tab, which selects a field's whole text
    LineAct act = LineAct::kNothing;
    bool tabAfter = false;  // Tab pressed after the act, before Ctrl+C
    Copied copied;
};

inline constexpr CopyCase kCopyCases[] = {
    {.name = "button, nothing selected", .focused = "btnRes2", .copied = Copied::kLowerLine},
    {.name = "field with its text selected", .focused = "numAbs3", .copied = Copied::kFocusedField},
    {.name = "drag, field with its text selected",
     .focused = "numAbs3",
     .act = LineAct::kDragOverStart,
     .copied = Copied::kUpperLineStart},
    {.name = "select all, other panel's button focused",
     .focused = "btnRes2",
     .act = LineAct::kSelectAll,
     .copied = Copied::kUpperLine},
    // The focus moved after the line's selection: the field's own is the latest.
    {.name = "select all, then Tab into a field",
     .focused = "btnRes1",
     .act = LineAct::kSelectAll,
     .tabAfter = true,
     .copied = Copied::kFocusedField},
};

}  // namespace complexcalc::cases
