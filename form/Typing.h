#pragma once

#include "form/KeyModifiers.h"

namespace complexcalc::form {

// What a key that brings a printable character is, by the modifiers held with it.
enum class Typing {
    types,     // a character typed into the focused field, through the field's filter
    shortcut,  // Ctrl with or without Shift: the toolkit's shortcut (select all, copy, undo)
    noTyping,  // Alt or the Windows key: a mnemonic or the system's, never a character typed
};

// AltGr, which is Ctrl with Alt on Windows and a level of its own on X11, types; Alt alone
// never does, as Windows sends it as a system character.
constexpr Typing TypingOf(const KeyModifiers& held) noexcept {
    if (held.meta) return Typing::noTyping;
    if (held.control && held.alt) return Typing::types;
    if (held.alt) return Typing::noTyping;
    if (held.control) return Typing::shortcut;
    return Typing::types;
}

}  // namespace complexcalc::form
