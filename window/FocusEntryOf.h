#pragma once

#include <Qt>

#include "form/FocusEntry.h"

namespace complexcalc::window {

// How the focus came into a field, from Qt's reason for it. Qt gives the window's first focus
// and the focus coming back to the window the same reason: `focusedBefore` (whether the field
// has had the focus before) tells the two apart.
form::FocusEntry FocusEntryOf(Qt::FocusReason reason, bool focusedBefore);

}  // namespace complexcalc::window
