#pragma once

#include <QFont>

class QWidget;

namespace complexcalc::window {

// Gives a control that was just made its own font. A list (QComboBox) answers a font change by
// making its popup, a list view in a window of its own, only to hand it the font; the popup
// takes the list's font by itself when the list first opens it, so a list is spared that answer.
void SetControlFont(QWidget* control, const QFont& font);

}  // namespace complexcalc::window
