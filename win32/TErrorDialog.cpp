/*
 * Runs the modal error dialog built from the IDD_ERROR template. Ask beeps, keeps a held-Return
 * filter alive for the dialog's whole life, and passes the widened text as the dialog's init
 * parameter. On WM_INITDIALOG, Proc sets the caption, text, button labels and icon, then calls
 * GrowWithText before FitToText. That order matters, because the fitting measures the label in the
 * already scaled font and places. The scaled font is kept in DWLP_USER until WM_DESTROY deletes
 * it.
 */
#include "win32/TErrorDialog.h"

#include <algorithm>

#include "win32/TDpi.h"
#include "win32/THeldReturnFilter.h"
#include "win32/TScale.h"
#include "win32/Utf.h"
#include "win32/WindowText.h"
#include "win32/resources/resource.h"

namespace complexcalc::win32 {

// GetModuleFileNameW returns the buffer's size when the path was cut short, so only a length below
// the size means the whole path arrived. A 300-unit path returns 260 into the first buffer, which
// doubles to 520 and then fits.
std::wstring TErrorDialog::Title() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return Widen(form::ErrorDialogCaption(Narrow(path)));
}

form::ErrorChoice TErrorDialog::Ask(HWND owner, const std::string& text) {
    const std::wstring shown = Widen(text);
    MessageBeep(MB_ICONHAND);
    // Lives until Ask returns, so the filter covers the whole modal loop of DialogBoxParamW.
    const THeldReturnFilter heldReturn;
    // `shown` must outlive this call, since only its pointer reaches WM_INITDIALOG.
    const INT_PTR choice = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ERROR),
                                           owner, Proc, reinterpret_cast<LPARAM>(shown.c_str()));
    // Only OK goes on; IDCANCEL and the failure results of DialogBoxParamW all end the program.
    return choice == IDOK ? form::ErrorChoice::goOn : form::ErrorChoice::endProgram;
}

form::AskAboutError TErrorDialog::AskOver(HWND owner) {
    // The lambda keeps a copy of the owner's handle, so each error it is asked about opens a new
    // dialog over that window.
    return [owner](const std::string& text) { return Ask(owner, text); };
}

void TErrorDialog::FitToText(HWND dialog) {
    HWND label = GetDlgItem(dialog, IDC_ERROR_TEXT);
    HWND ok = GetDlgItem(dialog, IDOK);
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    RECT labelRect{}, okRect{}, cancelRect{}, client{};
    GetWindowRect(label, &labelRect);
    // Turns the screen rectangle into the dialog's client coordinates, treating it as two points.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&labelRect), 2);
    GetWindowRect(ok, &okRect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&okRect), 2);
    GetWindowRect(cancel, &cancelRect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&cancelRect), 2);
    GetClientRect(dialog, &client);

    const std::wstring text = WindowText(label);
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, 0, 0};
    // DT_CALCRECT with an empty rectangle and no DT_WORDBREAK widens it to the longest line, so
    // the text breaks only at its own line feeds.
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(label, dc);

    // The label's left offset serves as the margin on every side.
    const int margin = labelRect.left;
    // The label grows to its text but never shrinks below the template's size.
    const int labelWidth = std::max<int>(needed.right, labelRect.right - labelRect.left);
    const int labelHeight = std::max<int>(needed.bottom, labelRect.bottom - labelRect.top);
    SetWindowPos(label, nullptr, labelRect.left, labelRect.top, labelWidth, labelHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const int buttonGap = okRect.top - labelRect.bottom;
    // The buttons keep the template's gap below the label, but no less than half a margin.
    const int buttonsTop = labelRect.top + labelHeight + std::max(buttonGap, margin / 2);
    const int buttonWidth = okRect.right - okRect.left;
    const int buttonHeight = okRect.bottom - okRect.top;
    const int spacing = cancelRect.left - okRect.right;
    // With the label at left 10 and 300 wide, the width is 320; buttons 75 wide, 6 apart, need
    // only 176. Cancel then goes to 235 and OK to 154.
    const int width =
        std::max<int>(labelRect.left + labelWidth + margin, 2 * buttonWidth + spacing + 2 * margin);
    const int cancelLeft = width - margin - buttonWidth;
    SetWindowPos(cancel, nullptr, cancelLeft, buttonsTop, 0, 0,
                 SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(ok, nullptr, cancelLeft - spacing - buttonWidth, buttonsTop, 0, 0,
                 SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);

    RECT frame{0, 0, width, buttonsTop + buttonHeight + margin};
    TDpi::AdjustFrame(frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)),
                      static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)),
                      TDpi::OfWindow(dialog));
    // Centred over the owner, as a message box is.
    RECT ownerRect{};
    HWND owner = GetWindow(dialog, GW_OWNER);
    // Without an owner or its rectangle, the dialog is centred on the work area.
    if (owner == nullptr || !GetWindowRect(owner, &ownerRect)) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &ownerRect, 0);
    }
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, (ownerRect.left + ownerRect.right - frameWidth) / 2,
                 (ownerRect.top + ownerRect.bottom - frameHeight) / 2, frameWidth, frameHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TErrorDialog::GrowWithText(HWND dialog) {
    // The template's font and places are those of the default text size: both grow by the
    // user's text scale, and the dialog's own font is deleted with it.
    const TScale scale = TScale::WithSystemTextAt(TDpi::OfWindow(dialog));
    const int grown = static_cast<int>(scale.LayoutDpi());
    const int standard = static_cast<int>(scale.Dpi());
    // When the two DPIs are equal nothing changes; no font is made, and the template's font and
    // places stay.
    if (grown == standard) return;
    LOGFONTW logFont{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof logFont,
               &logFont);
    // For example, -12 at a ratio of 120/96 becomes -15; a width of 0 lets the font mapper choose
    // a width to match.
    logFont.lfHeight = MulDiv(logFont.lfHeight, grown, standard);
    logFont.lfWidth = 0;
    HFONT font = CreateFontIndirectW(&logFont);
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(font));
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        // Places and sizes scale by the same ratio as the font, before FitToText reads the label's
        // rectangle.
        SetWindowPos(child, nullptr, MulDiv(r.left, grown, standard),
                     MulDiv(r.top, grown, standard), MulDiv(r.right - r.left, grown, standard),
                     MulDiv(r.bottom - r.top, grown, standard), SWP_NOZORDER | SWP_NOACTIVATE);
        // FALSE asks for no redraw, since the dialog is not shown yet during WM_INITDIALOG.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

INT_PTR CALLBACK TErrorDialog::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowTextW(dialog, Title().c_str());
            SetDlgItemTextW(dialog, IDC_ERROR_TEXT, reinterpret_cast<const wchar_t*>(lParam));
            SetDlgItemTextW(dialog, IDOK, Widen(form::kErrorDialogOk).c_str());
            SetDlgItemTextW(dialog, IDCANCEL, Widen(form::kErrorDialogCancel).c_str());
            SendDlgItemMessageW(dialog, IDC_ERROR_ICON, STM_SETICON,
                                reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
            GrowWithText(dialog);
            FitToText(dialog);
            return TRUE;  // the default button takes the focus
        case WM_COMMAND:
            // Escape and the close button arrive as IDCANCEL.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return TRUE;
            }
            break;
        case WM_DESTROY:
            DeleteObject(reinterpret_cast<HFONT>(GetWindowLongPtrW(dialog, DWLP_USER)));
            return FALSE;
        default:
            break;
    }
    return FALSE;
}

}  // namespace complexcalc::win32
