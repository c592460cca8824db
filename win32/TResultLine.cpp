#include "win32/TResultLine.h"

#include <commctrl.h>
#include <windowsx.h>

#include "form/ErrorGuard.h"
#include "win32/Clipboard.h"
#include "win32/TErrorDialog.h"
#include "win32/Utf.h"

namespace complexcalc::win32 {

namespace {

enum MenuItem : UINT { kCopy = 1, kSelectAll = 2 };

}  // namespace

TResultLine::TResultLine(HWND parent, int id, std::function<std::string()> copied)
    : copied_(std::move(copied)) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    // A selection stays shown when the focus moves on, as the Qt window shows it.
    edit_ = CreateWindowExW(
        0, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL | ES_NOHIDESEL, 0, 0,
        0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(0, 0));
    // Subclassed through the window's own procedure and data, as the fields are.
    SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    editProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
}

TResultLine::~TResultLine() {
    SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
    SetWindowLongPtrW(edit_, GWLP_USERDATA, 0);
}

void TResultLine::ShowMenu(POINT at) {
    const bool empty = GetWindowTextLengthW(edit_) == 0;
    HMENU menu = CreatePopupMenu();
    const UINT state = empty ? MF_GRAYED : MF_ENABLED;
    AppendMenuW(menu, MF_STRING | state, kCopy, L"Копировать");
    AppendMenuW(menu, MF_STRING | state, kSelectAll, L"Выделить всё");
    if (at.x == -1 && at.y == -1) {  // from the keyboard: at the line itself
        at = {0, 0};
        ClientToScreen(edit_, &at);
    }
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, edit_, nullptr));
    DestroyMenu(menu);
    if (chosen == kCopy) CopyToClipboard(edit_, Widen(copied_()));
    if (chosen == kSelectAll) SendMessageW(edit_, EM_SETSEL, 0, -1);
}

LRESULT CALLBACK TResultLine::Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* line = reinterpret_cast<TResultLine*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
    if (line == nullptr) return DefWindowProcW(edit, message, wParam, lParam);
    if (message == WM_MOUSEWHEEL) return SendMessageW(GetParent(edit), message, wParam, lParam);
    if (message != WM_CONTEXTMENU)
        return CallWindowProcW(line->editProc_, edit, message, wParam, lParam);
    // No error unwinds through the edit control's frames: it goes to the error dialog.
    form::Guard(
        [&] {
            line->ShowMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        },
        TErrorDialog::AskOver(GetParent(edit)));
    return 0;
}

}  // namespace complexcalc::win32
