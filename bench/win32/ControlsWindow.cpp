// The yardstick of the program's own start-up logic: the calculator's window with the controls
// of its layout table, made with the same classes, styles, fonts, texts and places, the same
// manifest and common controls, and nothing else: no window model, no subclassing, no
// accessibility objects or live regions, no font fitted to the fields. Every control has its
// text when the window maps, as in the program.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <map>
#include <string>

#include "form/Layout.h"

namespace {

namespace form = complexcalc::form;

// Width in pixels of the up-down arrows, taken from a field's designed width and placed at its
// right edge.
constexpr int kArrowsWidth = 10;

std::wstring Widen(std::string_view text) {
    // The first call, with no output buffer, returns the length in UTF-16 units; the second fills
    // a string of exactly that length. An empty text, or a failing conversion, gives an empty
    // string.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

// The start text of a field: its start value with its decimals.
std::wstring StartText(const form::FieldRange& range) {
    wchar_t text[32] = {};
    // The precision comes from the field's decimals, so decimals 3 and a start value of 1.5 give
    // "1.500"; the text is cut at 31 characters.
    std::swprintf(text, 32, L"%.*f", range.decimals, range.initial);
    return text;
}

// The message font and fonts of the layout's heights in its family, at 96 DPI.
class Fonts {
  public:
    // The system's message font from the non-client metrics; its LOGFONT is the template that
    // every other height copies.
    Fonts() {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        message_ = metrics.lfMessageFont;
    }
    HFONT OfHeight(int height) {
        // Height 0 stands for the message font's own height. Fonts are cached by height, so each
        // height is created once; operator[] inserts a null handle for a height not seen before.
        const LONG wanted = height == 0 ? message_.lfHeight : height;
        auto& font = fonts_[wanted];
        if (font == nullptr) {
            LOGFONTW made = message_;
            made.lfHeight = wanted;
            font = CreateFontIndirectW(&made);
        }
        return font;
    }

  private:
    LOGFONTW message_{};
    std::map<LONG, HFONT> fonts_;
};

SIZE TextExtent(HDC dc, HFONT font, const std::wstring& text) {
    SIZE size{0, 0};
    // The font is selected into the memory DC before measuring, because the extent depends on the
    // selected font.
    SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// The closed list as high as designed, through the height of its selection field.
void FitClosedHeight(HWND list, int height) {
    RECT closed{};
    GetWindowRect(list, &closed);
    // Index -1 asks for the height of the selection field, which sets the closed height of a
    // drop-down list.
    const LRESULT field = SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    const LRESULT difference = height - (closed.bottom - closed.top);
    // The shortfall between the designed and the actual closed height is added to the field's
    // height; for example, designed 21, actual 23 and field 17 set the field to 15. Nothing is set
    // when the query fails or the result would not be positive.
    if (field != CB_ERR && field + difference > 0) {
        SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field + difference);
    }
}

void CreateControls(HWND window, HINSTANCE instance) {
    static Fonts fonts;
    // One memory DC compatible with the screen serves to measure every label and is deleted after
    // the loop.
    HDC dc = CreateCompatibleDC(nullptr);
    for (const form::ControlRow& row : form::kControls) {
        const form::Bounds& b = row.bounds;
        // A control's id is 100 plus its row's index in kControls; the arrows of a field take that
        // id plus 1000.
        const int id = 100 + static_cast<int>(&row - form::kControls);
        const HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
        const std::wstring caption = Widen(row.caption);
        HFONT font = fonts.OfHeight(row.fontHeight);
        HWND control = nullptr;
        switch (row.kind) {
            case form::ControlKind::label: {
                // A label is sized to its caption's extent in its own font, not to the row's width
                // and height.
                const SIZE size = TextExtent(dc, font, caption);
                control =
                    CreateWindowExW(0, WC_STATICW, caption.c_str(),
                                    WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, b.left,
                                    b.top, size.cx, size.cy, window, menu, instance, nullptr);
                break;
            }
            case form::ControlKind::resultLabel:
                // A result label is a read-only edit that starts empty at 1 by 1 pixels, with its
                // margins set to zero.
                control = CreateWindowExW(
                    0, WC_EDITW, L"",
                    WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL | ES_NOHIDESEL, b.left,
                    b.top, 1, 1, window, menu, instance, nullptr);
                SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
                break;
            case form::ControlKind::realField:
            case form::ControlKind::integerField: {
                // The edit starts with the field's start text and leaves kArrowsWidth of the
                // designed width to the arrows beside it.
                control = CreateWindowExW(0, WC_EDITW, StartText(row.range).c_str(),
                                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                                          b.left, b.top, b.width - kArrowsWidth, b.height, window,
                                          menu, instance, nullptr);
                SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
                HWND arrows = CreateWindowExW(
                    0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE,
                    b.left + b.width - kArrowsWidth, b.top, kArrowsWidth, b.height, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + 1000)), instance, nullptr);
                // The arrows get a range of 0 to 100 and are not attached to the edit.
                SendMessageW(arrows, UDM_SETRANGE32, 0, 100);
                break;
            }
            case form::ControlKind::list:
                // The height given to a drop-down list covers its dropped part too: the closed
                // height plus every item's height plus 4, so the open list shows all items.
                control = CreateWindowExW(
                    0, WC_COMBOBOXW, L"",
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, b.left,
                    b.top, b.width,
                    b.height + static_cast<int>(row.items.size()) * row.itemHeight + 4, window,
                    menu, instance, nullptr);
                for (std::string_view item : row.items) {
                    SendMessageW(control, CB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(Widen(item).c_str()));
                }
                // The items are added in the layout's order and the first is selected, so the list
                // shows text when the window maps.
                SendMessageW(control, CB_SETCURSEL, 0, 0);
                SendMessageW(control, CB_SETITEMHEIGHT, 0, row.itemHeight);
                // Runs after the item height is set, so it measures the closed height as it now
                // stands.
                FitClosedHeight(control, b.height);
                break;
            case form::ControlKind::button:
                control =
                    CreateWindowExW(0, WC_BUTTONW, caption.c_str(),
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, b.left,
                                    b.top, b.width, b.height, window, menu, instance, nullptr);
                break;
        }
        // FALSE asks for no redraw, as the window is not shown yet.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    DeleteDC(dc);
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // Controls are made during WM_CREATE, before CreateWindowExW returns and so before
            // ShowWindow, which is why every control has its text when the window maps.
            CreateControls(window,
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // The up-down class must be registered here before any field's arrows can be created; the tab
    // classes are registered as well.
    INITCOMMONCONTROLSEX classes{sizeof classes,
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"ControlsWindow";
    RegisterClassExW(&windowClass);
    const form::Bounds& b = form::kWindow.bounds;
    // The layout gives the client rectangle; AdjustWindowRectEx, with the same style as the
    // window, grows it to the frame's rectangle.
    RECT frame{b.left, b.top, b.left + b.width, b.top + b.height};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, FALSE, 0);
    HWND window = CreateWindowExW(0, L"ControlsWindow", Widen(form::kWindow.caption).c_str(),
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, frame.left, frame.top,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    ShowWindow(window, show);
    // UpdateWindow paints at once instead of waiting for the message loop.
    UpdateWindow(window);
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on failure, so the test against zero ends the loop
    // in both cases.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
