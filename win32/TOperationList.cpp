/*
 * Builds the operation list as a drop-down combobox filled with its row's items, sizes it from the
 * row's designed bounds for a given scale and font, and subclasses it so that a wheel turned while
 * it is closed reaches the parent window instead. The constructor and Place both set the font
 * before FitHeight, which measures the closed list that the font shapes. The destructor puts the
 * combobox's own procedure back.
 */
#include "win32/TOperationList.h"

#include <commctrl.h>

#include "win32/ControlIds.h"
#include "win32/Utf.h"

namespace complexcalc::win32 {

TOperationList::TOperationList(HWND parent, const form::ControlRow& row, const TScale& scale,
                               HFONT font)
    : row_(row) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    const form::Bounds& b = row.bounds;
    // A combobox's window height includes its drop-down part, so it is made at OpenHeight, not at
    // the designed height.
    list_ = CreateWindowExW(
        0, WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
        scale(b.left), scale(b.top), scale(b.width), OpenHeight(scale), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row))), instance, nullptr);
    for (std::string_view item : row.items) {
        SendMessageW(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    }
    SendMessageW(list_, CB_SETCURSEL, 0, 0);
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    FitHeight(scale);
    // Subclassed through the window's own procedure and data, as the fields are.
    SetWindowLongPtrW(list_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The user data is set before the procedure is swapped, so the first message that reaches Proc
    // already finds this object.
    listProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(list_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
}

TOperationList::~TOperationList() {
    SetWindowLongPtrW(list_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProc_));
    // With the data cleared, a message that still reaches Proc goes to DefWindowProcW.
    SetWindowLongPtrW(list_, GWLP_USERDATA, 0);
}

// For example, at a scale that keeps each number, a designed height of 24 and five items of 18
// give 24 + 90 + 4 = 118.
int TOperationList::OpenHeight(const TScale& scale) const {
    // The closed list keeps its designed height; the drop-down part holds every item.
    return scale(row_.bounds.height) +
           static_cast<int>(row_.items.size()) * scale(row_.itemHeight) + scale(4);
}

void TOperationList::FitHeight(const TScale& scale) {
    SendMessageW(list_, CB_SETITEMHEIGHT, 0, scale(row_.itemHeight));
    RECT closed{};
    GetWindowRect(list_, &closed);
    const LRESULT field = SendMessageW(list_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    // For example, a designed 24 against a measured 26 turns a field of 20 into 18; a field that
    // would drop to zero or below is left as it is.
    const int difference = scale(row_.bounds.height) - (closed.bottom - closed.top);
    if (field != CB_ERR && field + difference > 0) {
        SendMessageW(list_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field + difference);
    }
}

void TOperationList::Place(const TScale& scale, HFONT font) {
    const form::Bounds& b = row_.bounds;
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(list_, nullptr, scale(b.left), scale(b.top), scale(b.width), OpenHeight(scale),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FitHeight(scale);
}

bool TOperationList::Dropped() const {
    return SendMessageW(list_, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

int TOperationList::Selected() const {
    return static_cast<int>(SendMessageW(list_, CB_GETCURSEL, 0, 0));
}

void TOperationList::Select(int index) {
    SendMessageW(list_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

LRESULT CALLBACK TOperationList::Proc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TOperationList*>(GetWindowLongPtrW(list, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(list, message, wParam, lParam);
    // The open drop-down scrolls as it does by itself.
    if (message == WM_MOUSEWHEEL && !self->Dropped()) {
        return SendMessageW(GetParent(list), message, wParam, lParam);
    }
    return CallWindowProcW(self->listProc_, list, message, wParam, lParam);
}

}  // namespace complexcalc::win32
