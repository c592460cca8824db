#include "win32/TResultLine.h"

#include <commctrl.h>
#include <windowsx.h>

#include "form/ErrorGuard.h"
#include "form/Layout.h"
#include "form/NumberInLine.h"
#include "win32/Clipboard.h"
#include "win32/TErrorDialog.h"
#include "win32/Utf.h"
#include "win32/WindowText.h"

namespace complexcalc::win32 {

namespace {

enum MenuItem : UINT { kCopy = 1, kSelectAll = 2 };

}  // namespace

TResultLine::TResultLine(HWND parent, int id, const form::WindowModel& model, std::size_t row)
    : model_(model), row_(row) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    // A selection stays shown when the focus moves on, as the Qt window shows it. It draws
    // nothing over the controls above it, a button whose bottom its designed top overlaps.
    edit_ = CreateWindowExW(
        0, WC_EDITW, L"",
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_READONLY | ES_AUTOHSCROLL | ES_NOHIDESEL, 0, 0,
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

void TResultLine::SetFont(HFONT font) {
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // A new font gives the edit the font's margins: the text, sized to fit the line with its
    // caret, would be cut, and a caret at its end scroll it.
    SendMessageW(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(0, 0));
}

std::wstring TResultLine::Selected() const {
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WindowText(edit_);
    if (start >= end || start >= text.size()) return {};
    return text.substr(start, end - start);
}

void TResultLine::Selecting() {
    selectedWithFocus_ = Selected().empty() ? nullptr : GetFocus();
}

std::string TResultLine::SelectedSinceFocus() const {
    if (selectedWithFocus_ == nullptr || GetFocus() != selectedWithFocus_) return {};
    return Narrow(Selected());
}

void TResultLine::ShowMenu(POINT at) {
    const bool empty = GetWindowTextLengthW(edit_) == 0;
    HMENU menu = CreatePopupMenu();
    const UINT state = empty ? MF_GRAYED : MF_ENABLED;
    AppendMenuW(menu, MF_STRING | state, kCopy, Widen(form::kCopyItem).c_str());
    AppendMenuW(menu, MF_STRING | state, kSelectAll, Widen(form::kSelectAllItem).c_str());
    if (at.x == -1 && at.y == -1) {  // from the keyboard: at the line itself
        at = {0, 0};
        ClientToScreen(edit_, &at);
    }
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, edit_, nullptr));
    DestroyMenu(menu);
    if (chosen == kCopy) {
        CopyToClipboard(edit_, Widen(model_.CopiedFrom(row_, Narrow(Selected()))));
    }
    if (chosen == kSelectAll) {
        SendMessageW(edit_, EM_SETSEL, 0, -1);
        Selecting();
    }
}

std::optional<std::size_t> TResultLine::CharacterUnder(int x) const {
    const std::size_t length = static_cast<std::size_t>(GetWindowTextLengthW(edit_));
    if (length == 0) return std::nullopt;
    // The edit gives the boundary between two characters nearest the point: the character under
    // the point is the one that starts there, or the one before when it starts right of it.
    std::size_t unit = LOWORD(SendMessageW(edit_, EM_CHARFROMPOS, 0, MAKELPARAM(x, 0)));
    if (unit >= length) unit = length - 1;
    const LRESULT at = SendMessageW(edit_, EM_POSFROMCHAR, unit, 0);
    if (unit > 0 && static_cast<short>(LOWORD(at)) > x) --unit;
    return unit;
}

LRESULT TResultLine::OnDoubleClick(WPARAM wParam, LPARAM lParam) {
    const std::wstring text = WindowText(edit_);
    if (const std::optional<std::size_t> unit = CharacterUnder(GET_X_LPARAM(lParam))) {
        const std::optional<form::TextSpan> number =
            form::NumberAt(Narrow(text), CharactersIn(text, *unit), model_.Separators().decimal);
        if (number) {
            SendMessageW(edit_, EM_SETSEL, UnitsOf(text, number->start),
                         static_cast<LPARAM>(UnitsOf(text, number->start + number->length)));
            Selecting();
            return 0;
        }
    }
    return CallWindowProcW(editProc_, edit_, WM_LBUTTONDBLCLK, wParam, lParam);
}

LRESULT TResultLine::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDBLCLK:
            return OnDoubleClick(wParam, lParam);
        case WM_LBUTTONUP: {
            // The end of a drag, or of a click, which leaves no selection.
            const LRESULT result = CallWindowProcW(editProc_, edit_, message, wParam, lParam);
            Selecting();
            return result;
        }
        case WM_CONTEXTMENU:
            ShowMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_MOUSEWHEEL:
            return SendMessageW(GetParent(edit_), message, wParam, lParam);
        default:
            return CallWindowProcW(editProc_, edit_, message, wParam, lParam);
    }
}

LRESULT CALLBACK TResultLine::Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* line = reinterpret_cast<TResultLine*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
    if (line == nullptr) return DefWindowProcW(edit, message, wParam, lParam);
    LRESULT result = 0;
    // No error unwinds through the edit control's frames: it goes to the error dialog.
    form::Guard([&] { result = line->OnMessage(message, wParam, lParam); },
                TErrorDialog::AskOver(GetParent(edit)));
    return result;
}

}  // namespace complexcalc::win32
