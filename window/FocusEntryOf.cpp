#include "window/FocusEntryOf.h"

namespace complexcalc::window {

form::FocusEntry FocusEntryOf(Qt::FocusReason reason, bool focusedBefore) {
    switch (reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            return form::FocusEntry::byTab;
        case Qt::MouseFocusReason:
            return form::FocusEntry::byClick;
        case Qt::ActiveWindowFocusReason:
            return focusedBefore ? form::FocusEntry::byWindowBack : form::FocusEntry::atStart;
        default:
            // A menu or a dialog closed over the window, or the program set the focus itself.
            return form::FocusEntry::byWindowBack;
    }
}

}  // namespace complexcalc::window
