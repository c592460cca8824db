#pragma once

#include <QString>

namespace complexcalc::window {

// Makes `selected`, a selection that the window model made (a whole number in a result line, a
// field's text as the focus comes in), the X selection, which a middle click pastes, as a
// selection by the mouse is; nothing where the platform has none (Windows, some Wayland
// compositors) or nothing is selected.
void OfferAsPrimarySelection(const QString& selected);

}  // namespace complexcalc::window
