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

// The clipboard's Unicode text up to its terminating zero, the end of its memory, or its first
// `longest` units, whichever comes first, opened on behalf of `owner`: the units beyond are
// never copied. None when the clipboard has no text or cannot be had.
std::optional<std::wstring> ClipboardText(HWND owner, std::size_t longest);

}  // namespace complexcalc::win32
