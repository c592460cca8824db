/*
 * Puts a selection made by the window model into the X primary selection. Empty text and platforms
 * without a primary selection are skipped.
 */
#include "window/PrimarySelection.h"

#include <QApplication>
#include <QClipboard>

namespace complexcalc::window {

void OfferAsPrimarySelection(const QString& selected) {
    QClipboard* clipboard = QApplication::clipboard();
    if (selected.isEmpty() || !clipboard->supportsSelection()) return;
    clipboard->setText(selected, QClipboard::Selection);
}

}  // namespace complexcalc::window
