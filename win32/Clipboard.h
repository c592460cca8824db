#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace complexcalc::win32 {

// Puts `text` on the clipboard as Unicode text, on behalf of `owner`. False when the clipboard
// could not be had (another program holding it open); nothing changes then.
bool CopyToClipboard(HWND owner, std::wstring_view text);

// The clipboard's Unicode text up to its terminating zero or the end of its memory, opened on
// behalf of `owner`. None when the clipboard has no text, cannot be had, or holds more than
// `longest` units, which are then never copied.
std::optional<std::wstring> ClipboardText(HWND owner, std::size_t longest);

}  // namespace complexcalc::win32
