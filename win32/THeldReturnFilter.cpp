#include "win32/THeldReturnFilter.h"

namespace complexcalc::win32 {

THeldReturnFilter::THeldReturnFilter()
    : hook_(SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId())) {}

THeldReturnFilter::~THeldReturnFilter() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
}

bool THeldReturnFilter::IsRepeatedReturn(const MSG& message) noexcept {
    constexpr LPARAM kPreviouslyDown = LPARAM{1} << 30;
    return message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
           (message.lParam & kPreviouslyDown) != 0;
}

LRESULT CALLBACK THeldReturnFilter::Filter(int code, WPARAM wParam, LPARAM lParam) {
    // The dialog manager asks before it handles a message; a non-zero answer takes it away.
    if (code == MSGF_DIALOGBOX && IsRepeatedReturn(*reinterpret_cast<const MSG*>(lParam))) {
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace complexcalc::win32
