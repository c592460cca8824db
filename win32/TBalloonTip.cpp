/*
 * Shows a balloon tooltip beneath one control and hides it on request or when a timer fires. Show
 * widens the text into text_, which the tool's lpszText points into, so that string must stay put
 * while the tooltip is in use. The first Show creates the tooltip window, stores this object in
 * its user data and registers the tool. Every Show then updates the text, places the stem, turns
 * tracking on and restarts the hide timer. HideLater finds the object through that user data and
 * calls Hide.
 */
#include "win32/TBalloonTip.h"

#include <commctrl.h>

#include "win32/Utf.h"

namespace complexcalc::win32 {

namespace {

constexpr UINT_PTR kHideTimer = 1;
constexpr UINT kShownFor = 4000;  // milliseconds, about as long as the system's own balloons

// The tool is known by the control's handle, and it is placed by TTM_TRACKPOSITION instead of
// following the mouse; lpszText points into `text`, so the caller's string must outlive every
// message that carries this tool.
TOOLINFOW ToolOf(HWND control, std::wstring& text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = control;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    return tool;
}

}  // namespace

TBalloonTip::~TBalloonTip() {
    if (tip_ != nullptr) DestroyWindow(tip_);
}

void TBalloonTip::Show(std::string_view text) {
    text_ = Widen(text);
    TOOLINFOW tool = ToolOf(control_, text_);
    if (tip_ == nullptr) {
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, control_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        // Without a tooltip window Show does nothing, and shown_ stays false, so a later Hide
        // returns before touching tip_.
        if (tip_ == nullptr) return;
        SetWindowLongPtrW(tip_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Its stem at the middle of the control's lower edge.
    RECT bounds{};
    GetWindowRect(control_, &bounds);
    // For a control spanning screen x 100 to 300 with its bottom at 50, the stem goes to (200,
    // 50).
    SendMessageW(tip_, TTM_TRACKPOSITION, 0,
                 MAKELPARAM((bounds.left + bounds.right) / 2, bounds.bottom));
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    shown_ = true;
    // A SetTimer call with the same id replaces the running timer, so a second Show restarts the
    // four seconds.
    SetTimer(tip_, kHideTimer, kShownFor, &HideLater);
}

void TBalloonTip::Hide() {
    if (!shown_) return;
    shown_ = false;
    KillTimer(tip_, kHideTimer);
    TOOLINFOW tool = ToolOf(control_, text_);
    SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

void CALLBACK TBalloonTip::HideLater(HWND tip, UINT, UINT_PTR, DWORD) {
    if (auto* self = reinterpret_cast<TBalloonTip*>(GetWindowLongPtrW(tip, GWLP_USERDATA))) {
        self->Hide();
    }
}

}  // namespace complexcalc::win32
