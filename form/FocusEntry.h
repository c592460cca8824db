#pragma once

namespace complexcalc::form {

// How the keyboard focus came into a numeric field.
enum class FocusEntry {
    atStart,       // the window's first focus, as it opens
    byTab,         // Tab or Shift+Tab
    byClick,       // a mouse click into its text
    afterEnter,    // Return or Enter computed while it kept the focus
    byWindowBack,  // the window became active again, or a menu or dialog closed over it
};

// What of the field's text is selected as the focus comes in.
enum class EntrySelection {
    wholeText,     // so that the first character typed replaces the text
    whereClicked,  // no selection: the caret where the click landed
    asBefore,      // the selection or caret it had when the focus went
};

// Entering by the keyboard selects the whole text, so that what is typed first is what is
// computed; a click places the caret; coming back to the window changes nothing.
constexpr EntrySelection SelectionOnEntry(FocusEntry entry) noexcept {
    switch (entry) {
        case FocusEntry::atStart:
        case FocusEntry::byTab:
        case FocusEntry::afterEnter:
            return EntrySelection::wholeText;
        case FocusEntry::byClick:
            return EntrySelection::whereClicked;
        case FocusEntry::byWindowBack:
            break;
    }
    return EntrySelection::asBefore;
}

}  // namespace complexcalc::form
