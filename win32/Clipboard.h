#pragma once

#include <windows.h>

#include <string_view>

namespace complexcalc::win32 {

// Puts `text` on the clipboard as Unicode text, on behalf of `owner`. False when the clipboard
// could not be had (another program holding it open); nothing changes then.
bool CopyToClipboard(HWND owner, std::wstring_view text);

}  // namespace complexcalc::win32
