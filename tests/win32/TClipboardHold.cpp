/*
 * Holds the clipboard open from construction, trying 20 times 50 ms apart, until destruction.
 */
#include "tests/win32/TClipboardHold.h"

namespace complexcalc::win32test {

TClipboardHold::TClipboardHold() {
    for (int attempt = 0; attempt < 20 && !(held_ = OpenClipboard(nullptr)); ++attempt) Sleep(50);
}

TClipboardHold::~TClipboardHold() {
    if (held_) CloseClipboard();
}

}  // namespace complexcalc::win32test
