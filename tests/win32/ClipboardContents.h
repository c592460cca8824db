#pragma once

#include <cstddef>
#include <string_view>

namespace complexcalc::win32test {

// What the driver puts on the clipboard in place of everything there, as another program
// would. Each returns whether the clipboard took it.

// `text` as Unicode text.
bool PutClipboardText(std::wstring_view text);
// `units` copies of `unit` as Unicode text, written straight into the clipboard's memory.
bool PutClipboardRepeated(wchar_t unit, std::size_t units);
// A bitmap and nothing else: no text format, none that Windows would make one from.
bool PutClipboardBitmap();
// Digits in a format of the driver's own, and nothing else.
bool PutClipboardPrivateFormat();

}  // namespace complexcalc::win32test
