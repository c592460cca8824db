#include "win32/TNumberField.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form/ErrorGuard.h"
#include "form/Layout.h"
#include "form/FieldArrows.h"
#include "form/FieldTextMargin.h"
#include "form/StepKey.h"
#include "win32/Clipboard.h"
#include "win32/ControlIds.h"
#include "win32/TErrorDialog.h"
#include "win32/TFonts.h"
#include "win32/Utf.h"
#include "win32/WindowText.h"

namespace complexcalc::win32 {

namespace {

// The key of the edit's step keys; none for another key.
std::optional<form::StepKey> StepKeyOf(WPARAM key) noexcept {
    switch (key) {
        case VK_UP:
            return form::StepKey::up;
        case VK_DOWN:
            return form::StepKey::down;
        case VK_PRIOR:
            return form::StepKey::pageUp;
        case VK_NEXT:
            return form::StepKey::pageDown;
        default:
            return std::nullopt;
    }
}

}  // namespace

TNumberField::TNumberField(HWND parent, form::WindowModel& window, std::size_t row,
                           const TScale& scale)
    : window_(window),
      index_(row),
      row_(form::kControls[row]),
      model_(window.Field(row)),
      margin_(scale(form::kTextMargin)) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    // A one-pixel border and no margins leave the digits the most room. The border is the
    // field's own frame, drawn around the line of digits, which sits in the middle.
    const RECT edit = EditBounds(scale);
    edit_ = CreateWindowExW(0, WC_EDITW, Widen(model_.Text()).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, edit.left,
                            edit.top, edit.right - edit.left, edit.bottom - edit.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row_))),
                            instance, nullptr);
    // The arrows are no tab stop and have no buddy: their clicks reach the model, which
    // rewrites the text itself.
    const RECT arrows = ArrowsBounds(scale);
    upDown_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, arrows.left,
                              arrows.top, arrows.right - arrows.left, arrows.bottom - arrows.top,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ArrowsId(row_))),
                              instance, nullptr);
    // The up-down control adjusts the width it is made at (Wine's widens an odd one by a
    // pixel); it keeps the one it is moved to.
    SetWindowPos(upDown_, nullptr, arrows.left, arrows.top, arrows.right - arrows.left,
                 arrows.bottom - arrows.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // One step per notification, however long an arrow is held.
    UDACCEL accel{0, 1};
    SendMessageW(upDown_, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    // Up adds: a range whose minimum is below its maximum makes the up arrow's delta +1.
    SendMessageW(upDown_, UDM_SETRANGE32, 0, 100);
    // Its own wheel handling would step once for every message, whatever its delta.
    SetWindowLongPtrW(upDown_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    upDownProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(upDown_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ArrowsProc)));
    // The model limits the length; the edit itself never cuts a text.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
    // Subclassed through the window's own procedure and data, which Wine keeps in the process:
    // a comctl32 subclass looks itself up in a window property, a server call per message.
    SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    editProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc)));
    SetMargins();
    refusal_ = std::make_unique<TBalloonTip>(edit_);
}

TOOLINFOW TNumberField::Tool() const {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(edit_);
    tool.uId = reinterpret_cast<UINT_PTR>(edit_);
    tool.lpszText = const_cast<wchar_t*>(toolTipText_.c_str());
    return tool;
}

form::FieldCut TNumberField::Cut() const {
    const std::wstring text = WindowText(edit_);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(edit_, WM_GETFONT, 0, 0));
    const std::vector<int> units = UnitExtents(font, text);
    // The model counts characters: a surrogate pair's width is the one after its second unit.
    std::vector<int> characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IS_HIGH_SURROGATE(text[i]) || i + 1 == text.size()) characters.push_back(units[i]);
    }
    return form::CutOf(characters, static_cast<int>(TextExtent(font, L"\u2026").cx), TextWidth(),
                       GetFocus() == edit_);
}

void TNumberField::UpdateToolTip() {
    // With the focus the text scrolls and shows whole; without it a cut text has its tooltip.
    const bool cut = Cut().cut;
    // Made when first needed: a window that opens with every value whole makes none.
    if (toolTip_ == nullptr) {
        if (!cut) return;
        toolTip_ =
            CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            GetParent(edit_), nullptr, GetModuleHandleW(nullptr), nullptr);
        TOOLINFOW tool = Tool();
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    toolTipText_ = cut ? WindowText(edit_) : std::wstring();
    TOOLINFOW tool = Tool();
    SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TNumberField::MarkCut() {
    // Drawn over the edit's own painting: from the first character that the model cuts, the
    // background and an ellipsis instead.
    const form::FieldCut cut = Cut();
    if (!cut.cut) return;
    const std::wstring text = WindowText(edit_);
    HDC dc = GetDC(edit_);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit_, WM_GETFONT, 0, 0)));
    RECT area{};
    SendMessageW(edit_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    SIZE kept{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(UnitsOf(text, cut.kept)), &kept);
    RECT cover{area.left + kept.cx, area.top, area.right, area.bottom};
    RECT client{};
    GetClientRect(edit_, &client);
    cover.right = client.right;
    FillRect(dc, &cover, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TextOutW(dc, cover.left, area.top, L"\u2026", 1);
    SelectObject(dc, old);
    ReleaseDC(edit_, dc);
}

TNumberField::~TNumberField() {
    SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
    SetWindowLongPtrW(edit_, GWLP_USERDATA, 0);
    SetWindowLongPtrW(upDown_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(upDownProc_));
    SetWindowLongPtrW(upDown_, GWLP_USERDATA, 0);
}

RECT TNumberField::EditBounds(const TScale& scale) const {
    const form::Bounds& b = row_.bounds;
    return {scale(b.left), scale(b.top), scale(b.left) + scale(b.width) - scale(form::kArrowsWidth),
            scale(b.top) + scale(b.height)};
}

RECT TNumberField::ArrowsBounds(const TScale& scale) const {
    const form::Bounds& b = row_.bounds;
    return {scale(b.left) + scale(b.width) - scale(form::kArrowsWidth), scale(b.top),
            scale(b.left) + scale(b.width), scale(b.top) + scale(b.height)};
}

void TNumberField::SetMargins() const {
    // The left margin keeps the first digit off the border; on the right the caret's pixel.
    SendMessageW(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin_, 0));
}

void TNumberField::Place(const TScale& scale) {
    margin_ = scale(form::kTextMargin);
    const RECT edit = EditBounds(scale);
    const RECT arrows = ArrowsBounds(scale);
    SetWindowPos(edit_, nullptr, edit.left, edit.top, edit.right - edit.left,
                 edit.bottom - edit.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(upDown_, nullptr, arrows.left, arrows.top, arrows.right - arrows.left,
                 arrows.bottom - arrows.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetMargins();
}

int TNumberField::TextWidth() const {
    // Within the one-pixel border, whatever the client area is before the font's line is
    // known; the caret at the end.
    RECT frame{};
    GetWindowRect(edit_, &frame);
    return frame.right - frame.left - 2 - margin_ - 1;
}

void TNumberField::SetFont(HFONT font) {
    line_ = MeasureDigitLine(font);
    // The client area follows the font's line before the edit lays its text out in it.
    SetWindowPos(edit_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetMargins();
    UpdateToolTip();
}

void TNumberField::HandleNcCalcSize(RECT& area) const {
    // Within the border, a client area one line high whose digits stand in the middle; the
    // edit of one line draws its text at the top of its client area.
    InflateRect(&area, -1, -1);
    const int inner = static_cast<int>(area.bottom - area.top);
    if (line_.height <= 0 || inner <= line_.height) return;
    const int ink = line_.inkBottom - line_.inkTop;
    const int offset = std::clamp((inner - ink) / 2 - line_.inkTop, 0, inner - line_.height);
    area.top += offset;
    area.bottom = area.top + line_.height;
}

void TNumberField::HandleNcPaint() const {
    // The border, and the field's background above and below its line.
    HDC dc = GetWindowDC(edit_);
    RECT frame{};
    GetWindowRect(edit_, &frame);
    RECT client{};
    GetClientRect(edit_, &client);
    MapWindowPoints(edit_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -frame.left, -frame.top);
    OffsetRect(&frame, -frame.left, -frame.top);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &frame, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    ReleaseDC(edit_, dc);
}

void TNumberField::Show() {
    rewriting_ = true;
    SetWindowTextW(edit_, Widen(model_.Text()).c_str());
    rewriting_ = false;
    // A text wider than the box shows its leading digits.
    if (GetFocus() != edit_) SendMessageW(edit_, EM_SETSEL, 0, 0);
    UpdateToolTip();
}

void TNumberField::TextChanged() {
    if (!rewriting_) model_.TextChanged(Narrow(WindowText(edit_)));
}

void TNumberField::Step(int steps) {
    model_.Step(steps);
    Show();
}

void TNumberField::Entered(form::FocusEntry how) {
    switch (form::SelectionOnEntry(how)) {
        case form::EntrySelection::wholeText:
            SendMessageW(edit_, EM_SETSEL, 0, -1);
            break;
        case form::EntrySelection::asBefore:
            SendMessageW(edit_, EM_SETSEL, leftStart_, leftEnd_);
            break;
        case form::EntrySelection::whereClicked:
            break;  // the edit put the caret there itself
    }
}

bool TNumberField::Typed(wchar_t unit, bool system) {
    std::wstring character;
    if (IS_HIGH_SURROGATE(unit)) {
        highSurrogate_ = unit;
        return true;
    }
    if (IS_LOW_SURROGATE(unit)) {
        if (highSurrogate_ == 0) return true;
        character = {highSurrogate_, unit};
    } else {
        character = {unit};
    }
    highSurrogate_ = 0;
    const form::KeyModifiers held{.shift = GetKeyState(VK_SHIFT) < 0,
                                  .control = GetKeyState(VK_CONTROL) < 0,
                                  .alt = system || GetKeyState(VK_MENU) < 0,
                                  .meta = GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0};
    const form::Effect effect =
        window_.CharacterTyped(index_, Narrow(character), held, SelectionInCharacters());
    // Shortcuts reach the edit as keys and control characters, never as a printable one, which
    // the edit would type past the filter: only a system character goes on to it.
    if (effect.kind != form::Effect::Kind::applied) return !system;
    if (effect.inserted) {
        SendMessageW(edit_, EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(Widen(*effect.inserted).c_str()));
    }
    return true;
}

form::TextSelection TNumberField::SelectionInCharacters() const {
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WindowText(edit_);
    const std::size_t from = CharactersIn(text, start);
    return {.start = from, .length = CharactersIn(text, end) - from};
}

void TNumberField::Tell(const form::Feedback& feedback) {
    if (feedback.beep) MessageBeep(MB_OK);
    if (!feedback.tip.empty()) refusal_->Show(feedback.tip);
}

void TNumberField::Paste() {
    // A character takes two units at most, so that a first line this long is longer than the
    // field takes: no more of a text is copied, the model refuses it just the same.
    const std::optional<std::wstring> clipboard =
        ClipboardText(edit_, 2 * (form::NumberField::kMaxLength + 1));
    if (!clipboard) return;
    const form::Effect effect = window_.Pasted(index_, Narrow(*clipboard), SelectionInCharacters());
    Tell(effect.feedback);
    if (!effect.text || !effect.selection) return;
    Show();
    const auto units = static_cast<WPARAM>(UnitsOf(WindowText(edit_), effect.selection->start));
    SendMessageW(edit_, EM_SETSEL, units, static_cast<LPARAM>(units));
}

LRESULT TNumberField::OnKeyDown(WPARAM key, LPARAM lParam) {
    // The step keys step whatever modifier is held.
    if (const std::optional<form::StepKey> step = StepKeyOf(key)) {
        Step(form::StepsOf(*step));
        return 0;
    }
    // Shift+Insert pastes too: the edit would paste by itself, past the field's rules.
    if (key == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0) {
        Paste();
        return 0;
    }
    return CallWindowProcW(editProc_, edit_, WM_KEYDOWN, key, lParam);
}

LRESULT TNumberField::OnKillFocus(WPARAM wParam, LPARAM lParam) {
    refusal_->Hide();
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&leftStart_),
                 reinterpret_cast<LPARAM>(&leftEnd_));
    if (model_.FocusLost()) Show();
    SendMessageW(edit_, EM_SETSEL, 0, 0);
    const LRESULT result = CallWindowProcW(editProc_, edit_, WM_KILLFOCUS, wParam, lParam);
    UpdateToolTip();
    InvalidateRect(edit_, nullptr, TRUE);
    return result;
}

LRESULT TNumberField::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR:
        case WM_SYSCHAR:
            refusal_->Hide();
            // Backspace, Tab, Return, Escape and the control keys' characters keep their meaning.
            if (wParam < 0x20 || wParam == 0x7F) break;
            if (Typed(static_cast<wchar_t>(wParam), message == WM_SYSCHAR)) return 0;
            break;
        case WM_KEYDOWN:
            refusal_->Hide();
            return OnKeyDown(wParam, lParam);
        case WM_LBUTTONDOWN:
            refusal_->Hide();
            break;
        case WM_PASTE:
            Paste();
            return 0;
        case WM_MOUSEWHEEL:
            return SendMessageW(GetParent(edit_), message, wParam, lParam);
        case WM_KILLFOCUS:
            return OnKillFocus(wParam, lParam);
        case WM_SETFOCUS: {
            const LRESULT result = CallWindowProcW(editProc_, edit_, message, wParam, lParam);
            UpdateToolTip();
            InvalidateRect(edit_, nullptr, TRUE);
            return result;
        }
        case WM_PAINT: {
            const LRESULT result = CallWindowProcW(editProc_, edit_, message, wParam, lParam);
            MarkCut();
            return result;
        }
        case WM_NCCALCSIZE:
            HandleNcCalcSize(wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                    : *reinterpret_cast<RECT*>(lParam));
            return 0;
        case WM_NCPAINT:
            HandleNcPaint();
            return 0;
        case WM_NCHITTEST:
            // Above and below the line is the field too: a click there places the caret.
            return HTCLIENT;
        default:
            break;
    }
    return CallWindowProcW(editProc_, edit_, message, wParam, lParam);
}

LRESULT CALLBACK TNumberField::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* field = reinterpret_cast<TNumberField*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
    if (field == nullptr) return DefWindowProcW(edit, message, wParam, lParam);
    LRESULT result = 0;
    // No error unwinds through the edit control's frames: it goes to the error dialog.
    form::Guard([&] { result = field->OnEditMessage(message, wParam, lParam); },
                TErrorDialog::AskOver(GetParent(edit)));
    return result;
}

LRESULT CALLBACK TNumberField::ArrowsProc(HWND arrows, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* field = reinterpret_cast<TNumberField*>(GetWindowLongPtrW(arrows, GWLP_USERDATA));
    if (field == nullptr) return DefWindowProcW(arrows, message, wParam, lParam);
    if (message == WM_MOUSEWHEEL) return SendMessageW(GetParent(arrows), message, wParam, lParam);
    return CallWindowProcW(field->upDownProc_, arrows, message, wParam, lParam);
}

}  // namespace complexcalc::win32
