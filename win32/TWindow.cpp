#include "win32/TWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "form/ErrorGuard.h"
#include "form/Layout.h"
#include "form/WindowPlacement.h"
#include "win32/Clipboard.h"
#include "win32/ControlIds.h"
#include "win32/TDpi.h"
#include "win32/TErrorDialog.h"
#include "win32/THeldReturnFilter.h"
#include "win32/Utf.h"
#include "win32/WindowText.h"

namespace complexcalc::win32 {

namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

bool IsLabel(form::ControlKind kind) noexcept {
    return kind == form::ControlKind::label || kind == form::ControlKind::resultLabel;
}

HICON MainIcon(HINSTANCE instance, int metric) {
    const int size = GetSystemMetrics(metric);
    return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, size, size, 0));
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = instance;
    windowClass.hIcon = MainIcon(instance, SM_CXICON);
    windowClass.hIconSm = MainIcon(instance, SM_CXSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
}

// The work area of `monitor`: the screen less the task bar; the whole primary screen when the
// system tells nothing of the monitor.
form::Bounds WorkArea(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (GetMonitorInfoW(monitor, &info)) work = info.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

// The frame at the form's place for the designed client area on the monitor under it, within
// that monitor's work area.
form::Bounds Placement(const TScale& scale) {
    const form::Bounds& b = form::kWindow.bounds;
    RECT frame{0, 0, scale(b.width), scale(b.height)};
    TDpi::AdjustFrame(frame, kWindowStyle, 0, scale.Dpi());
    const form::FrameMargins margins{.left = -frame.left,
                                     .top = -frame.top,
                                     .right = frame.right - scale(b.width),
                                     .bottom = frame.bottom - scale(b.height)};
    const HMONITOR monitor =
        MonitorFromPoint({scale(b.left), scale(b.top)}, MONITOR_DEFAULTTONEAREST);
    return form::PlaceWindow(WorkArea(monitor), margins, static_cast<int>(scale.LayoutDpi()));
}

// The size of the frame around the designed client area at `scale`.
SIZE FrameSize(const TScale& scale) {
    const form::Bounds& b = form::kWindow.bounds;
    RECT frame{0, 0, scale(b.width), scale(b.height)};
    TDpi::AdjustFrame(frame, kWindowStyle, 0, scale.Dpi());
    return {frame.right - frame.left, frame.bottom - frame.top};
}

form::Bounds FrameOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The DPI of the monitor under the window's designed place, where it is going to open.
UINT DesignedMonitorDpi() {
    const TScale system = TScale::WithSystemTextAt(TDpi::System());
    const form::Bounds& b = form::kWindow.bounds;
    return TDpi::OfMonitor(
        MonitorFromPoint({system(b.left), system(b.top)}, MONITOR_DEFAULTTONEAREST));
}

}  // namespace

TWindow::TWindow(HINSTANCE instance, platform::RegionalSettings& settings,
                 const platform::NumberSeparators& separators)
    : settings_(settings),
      model_(separators),
      scale_(TScale::WithSystemTextAt(DesignedMonitorDpi())) {
    RegisterWindowClass(instance, Proc);
    const UINT placedAt = scale_.LayoutDpi();
    const form::Bounds placed = Placement(scale_);
    CreateWindowExW(0, kWindowClass, Widen(form::kWindow.caption).c_str(), kWindowStyle,
                    placed.left, placed.top, placed.width, placed.height, nullptr, nullptr,
                    instance, this);
    if (window_ == nullptr) throw std::runtime_error("the window could not be created");
    // The system put the window on a monitor of another DPI: its frame goes where that
    // monitor's scale places it.
    if (scale_.LayoutDpi() != placedAt) {
        const form::Bounds again = Placement(scale_);
        SetWindowPos(window_, nullptr, again.left, again.top, again.width, again.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    placedFrame_ = FrameOf(window_);
}

TWindow::~TWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

void TWindow::CreateControls() {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    const std::size_t count = std::size(form::kControls);
    controls_.assign(count, nullptr);
    fields_.clear();
    fields_.resize(count);
    lines_.clear();
    lines_.resize(count);
    fonts_ = std::make_unique<TFonts>(scale_);
    // Each control is made at its place, in its font and with its text: none is moved or
    // redrawn before the window first shows.
    for (std::size_t i = 0; i < count; ++i) {
        const form::ControlRow& row = form::kControls[i];
        const form::Bounds& b = row.bounds;
        const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row)));
        const std::wstring caption = Widen(row.caption);
        HFONT font = fonts_->OfHeight(row.fontHeight);
        switch (row.kind) {
            case form::ControlKind::resultLabel:
                lines_[i] = std::make_unique<TResultLine>(window_, ControlId(row), model_, i);
                controls_[i] = lines_[i]->Handle();
                break;
            case form::ControlKind::label: {
                const SIZE size = TextExtent(font, caption);
                controls_[i] = CreateWindowExW(
                    0, WC_STATICW, caption.c_str(),
                    WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, scale_(b.left),
                    scale_(b.top), size.cx, size.cy, window_, id, instance, nullptr);
                break;
            }
            case form::ControlKind::realField:
            case form::ControlKind::integerField:
                fields_[i] = std::make_unique<TNumberField>(window_, model_, i, scale_);
                controls_[i] = fields_[i]->Edit();
                break;
            case form::ControlKind::list:
                list_ = std::make_unique<TOperationList>(window_, row, scale_, font);
                listRow_ = i;
                controls_[i] = list_->Handle();
                break;
            case form::ControlKind::button:
                controls_[i] = CreateWindowExW(0, WC_BUTTONW, caption.c_str(),
                                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                               scale_(b.left), scale_(b.top), scale_(b.width),
                                               scale_(b.height), window_, id, instance, nullptr);
                break;
        }
        if (fields_[i] || row.kind == form::ControlKind::list) continue;
        SetControlFont(i, font);
        if (row.kind == form::ControlKind::resultLabel) ShowCaption(i, L"");
    }
    accessibility_.clear();
    liveRegions_.clear();
    liveRegions_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        accessibility_.push_back(
            std::make_unique<TControlAccessibility>(controls_[i], form::kControls[i]));
        if (lines_[i]) liveRegions_[i] = std::make_unique<TLiveRegion>(controls_[i]);
    }
    FitFieldFont();
    OrderTabStops();
    // Beneath every other control, as a label drawn on the window itself is: a button that the
    // line's designed top overlaps by a pixel or two keeps its border.
    for (const auto& line : lines_) {
        if (line) {
            SetWindowPos(line->Handle(), HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

void TWindow::PlaceControls() {
    // The fonts the controls still show are deleted only once each control has its new one.
    const std::unique_ptr<TFonts> previous = std::move(fonts_);
    fonts_ = std::make_unique<TFonts>(scale_);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const form::ControlRow& row = form::kControls[i];
        const form::Bounds& b = row.bounds;
        if (fields_[i]) {
            fields_[i]->Place(scale_);
            continue;
        }
        HFONT font = fonts_->OfHeight(row.fontHeight);
        if (row.kind == form::ControlKind::list) {
            list_->Place(scale_, font);
            continue;
        }
        SetControlFont(i, font);
        if (!IsLabel(row.kind)) {
            SetWindowPos(controls_[i], nullptr, scale_(b.left), scale_(b.top), scale_(b.width),
                         scale_(b.height), SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    FitFieldFont();
}

void TWindow::SetControlFont(std::size_t row, HFONT font) {
    if (lines_[row]) {
        lines_[row]->SetFont(font);
        return;
    }
    SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void TWindow::FitFieldFont() {
    // One font for every field: the largest of the default family in which each field's
    // widest texts, in the current separator, show whole.
    int width = 0;
    std::vector<std::wstring> samples;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!fields_[i]) continue;
        width = width == 0 ? fields_[i]->TextWidth() : std::min(width, fields_[i]->TextWidth());
        for (const std::string& text : model_.Field(i).WidestTexts())
            samples.push_back(Widen(text));
    }
    fieldFont_ = fonts_->Fitting(samples, width);
    for (const auto& field : fields_) {
        if (field) field->SetFont(fieldFont_);
    }
}

void TWindow::OrderTabStops() {
    // The dialog keyboard follows the z-order: put the focusable controls in tab order. The
    // controls are made in the table's order, already the tab order where the table lists its
    // tab stops so: then no control is moved.
    const std::vector<std::size_t> order = form::TabOrder();
    if (std::is_sorted(order.begin(), order.end())) return;
    HWND previous = HWND_TOP;
    for (std::size_t row : order) {
        SetWindowPos(controls_[row], previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = controls_[row];
    }
}

void TWindow::ShowCaption(std::size_t row, std::wstring_view text) {
    // A label sizes itself to its single-line text in its font; an empty one is 1 x 1.
    HWND label = controls_[row];
    const form::Bounds& b = form::kControls[row].bounds;
    SetWindowTextW(label, std::wstring(text).c_str());
    SIZE size{1, 1};
    if (!text.empty()) {
        size = TextExtent(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), text);
        // A result line is an edit, which keeps room for its caret after the text.
        if (lines_[row]) size.cx += 2;
    }
    SetWindowPos(label, nullptr, scale_(b.left), scale_(b.top), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(label, nullptr, TRUE);
}

void TWindow::btnRes1Click(HWND Sender) {
    Press(Sender);
}

void TWindow::btnRes2Click(HWND Sender) {
    Press(Sender);
}

void TWindow::Press(HWND Sender) {
    // The row of the control that raised the event, which the model refuses if it runs no
    // command.
    const std::optional<std::size_t> row = RowOfControl(Sender);
    if (!row) throw std::out_of_range("the sender is no control of the window");
    // An arithmetic error leaves through here to the guard, the label unchanged.
    const form::ShownLine shown = model_.Press(*row);
    for (const std::unique_ptr<TResultLine>& line : lines_) {
        if (line) line->ForgetSelection();
    }
    ShowCaption(shown.row, Widen(shown.line));
    // Spoken while the focus stays on the button, the same line again too.
    if (liveRegions_[shown.row]) liveRegions_[shown.row]->Announce();
}

std::optional<std::size_t> TWindow::RowOfControl(HWND control) const {
    if (control == nullptr) return std::nullopt;
    for (std::size_t row = 0; row < controls_.size(); ++row) {
        if (controls_[row] == control || (fields_[row] && fields_[row]->UpDown() == control)) {
            return row;
        }
    }
    return std::nullopt;
}

void TWindow::OnCommand(int id, int code) {
    const int row = id - ControlId(form::kControls[0]);
    if (row < 0 || row >= static_cast<int>(controls_.size())) return;
    const form::ControlRow& control = form::kControls[row];
    if (fields_[row] && code == EN_CHANGE) {
        fields_[row]->TextChanged();
    } else if (control.kind == form::ControlKind::list &&
               (code == CBN_SELCHANGE || code == CBN_SELENDCANCEL || code == CBN_CLOSEUP)) {
        // A drop-down closed with Escape goes back to its earlier item without a change
        // notification: the operation is read again whenever the list closes.
        const int selected = list_->Selected();
        if (selected != CB_ERR) model_.SelectOperation(selected);
    } else if (control.kind == form::ControlKind::button && code == BN_CLICKED) {
        // A press that arrives while the error dialog is open (another program's BM_CLICK, a
        // screen reader's default action) would compute under it, or open another.
        if (!model_.PressRequested(static_cast<std::size_t>(row)).press) return;
        if (const auto handler = form::ClickHandler<TWindow, void(HWND)>(control.onClick)) {
            (this->*handler)(controls_[row]);
        }
    }
}

bool TWindow::OnReturn(const MSG& message) {
    const std::optional<std::size_t> row = RowOfControl(GetFocus());
    // Elsewhere the dialog keyboard has it, as before; the open drop-down takes its item.
    if (!row || !form::PanelButtonOf(*row)) return false;
    if (*row == listRow_ && list_->Dropped()) return false;
    // Taken, a repeat too: the edit would beep at the character a Return makes.
    form::Guard(
        [&] {
            const std::optional<std::size_t> button =
                model_.EnterPressed(*row, THeldReturnFilter::IsRepeatedReturn(message));
            if (!button) return;
            if (fields_[*row]) {
                fields_[*row]->Show();
                fields_[*row]->Entered(form::FocusEntry::afterEnter);
            }
            HWND pressed = controls_[*button];
            if (*button == *row) {
                // A focused button goes down and up, as under Space.
                SendMessageW(pressed, BM_CLICK, 0, 0);
                return;
            }
            // The click event through the window's own path, its guard and its dialog; the
            // focus stays where it is.
            SendMessageW(window_, WM_COMMAND,
                         MAKEWPARAM(ControlId(form::kControls[*button]), BN_CLICKED),
                         reinterpret_cast<LPARAM>(pressed));
        },
        TErrorDialog::AskOver(window_));
    return true;
}

void TWindow::OnActivate(WORD state) {
    // The focus stays with the control that had it, as in a dialog, when the window goes and
    // comes back (another window, the error dialog); at first the first field.
    if (state == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) focus_ = focus;
        return;
    }
    const bool first = focus_ == nullptr;
    HWND focus = first ? controls_[form::TabOrder().front()] : focus_;
    SetFocus(focus);
    const std::optional<std::size_t> row = RowOfControl(focus);
    if (row && fields_[*row]) {
        fields_[*row]->Entered(first ? form::FocusEntry::atStart : form::FocusEntry::byWindowBack);
    }
}

void TWindow::OnWheel(WPARAM wParam, LPARAM lParam) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window_, &point);
    const std::optional<std::size_t> row =
        RowOfControl(ChildWindowFromPointEx(window_, point, CWP_SKIPINVISIBLE));
    if (!row || (*row == listRow_ && list_->Dropped())) return;
    if (model_.Wheel(*row, GET_WHEEL_DELTA_WPARAM(wParam)) == 0) return;
    if (fields_[*row]) fields_[*row]->Show();
    if (*row == listRow_) list_->Select(model_.Operation());
}

void TWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
    scale_ = TScale::WithSystemTextAt(dpi);
    placedFrame_.reset();
    // Where the system suggests, as large as the scale makes it, within the work area.
    LayOutAgain(form::FitOnScreen({suggested.left, suggested.top, suggested.right - suggested.left,
                                   suggested.bottom - suggested.top},
                                  WorkArea(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST))));
}

void TWindow::HandleTextSizeChange() {
    const form::Bounds frame = FrameOf(window_);
    scale_ = TScale::WithSystemTextAt(TDpi::OfWindow(window_));
    const SIZE size = FrameSize(scale_);
    const form::PlacedAgain again = form::PlaceAgain(
        frame, placedFrame_, Placement(scale_), size.cx, size.cy,
        WorkArea(MonitorFromPoint({frame.left, frame.top}, MONITOR_DEFAULTTONEAREST)));
    LayOutAgain(again.frame);
    if (again.byStartRule) placedFrame_ = FrameOf(window_);
}

void TWindow::LayOutAgain(const form::Bounds& frame) {
    SetWindowPos(window_, nullptr, frame.left, frame.top, frame.width, frame.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceControls();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (IsLabel(form::kControls[i].kind)) ShowCaption(i, WindowText(controls_[i]));
    }
}

bool TWindow::OnCopy() {
    const std::optional<std::size_t> focused = RowOfControl(GetFocus());
    if (!focused) return false;
    form::CopySources sources{.focused = *focused};
    if (fields_[*focused] || lines_[*focused]) {
        DWORD start = 0, end = 0;
        SendMessageW(controls_[*focused], EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        const std::wstring text = WindowText(controls_[*focused]);
        if (start < end && start < text.size()) {
            sources.focusedSelection = Narrow(text.substr(start, end - start));
        }
    }
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        if (!lines_[row]) continue;
        std::string selected = lines_[row]->SelectedSinceFocus();
        if (selected.empty()) continue;
        sources.line = row;
        sources.lineSelection = std::move(selected);
    }
    const form::Effect effect = model_.CopyRequested(sources);
    if (effect.kind == form::Effect::Kind::toolkitDefault) return false;
    if (effect.copied) CopyToClipboard(window_, Widen(*effect.copied));
    return true;
}

bool TWindow::TranslateKeyboard(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == 'C' && GetKeyState(VK_CONTROL) < 0 &&
        GetKeyState(VK_MENU) >= 0 && OnCopy()) {
        return true;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && OnReturn(message)) {
        return true;
    }
    return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT TWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // The controls are made at the DPI of the monitor the window opened on.
            scale_ = TScale::WithSystemTextAt(TDpi::OfWindow(window_));
            CreateControls();
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code != UDN_DELTAPOS) break;
            const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
            for (const auto& field : fields_) {
                if (field && field->UpDown() == header->hwndFrom) {
                    field->Step(change->iDelta > 0 ? 1 : -1);
                }
            }
            return TRUE;  // the arrows keep no position of their own
        }
        case WM_SETTINGCHANGE:
            // Every settings change reads the separators again; no text shown is rewritten.
            model_.SettingsChanged(settings_.Read());
            if (wParam == SPI_SETNONCLIENTMETRICS) {
                HandleTextSizeChange();
            } else {
                FitFieldFont();
            }
            return 0;
        case WM_MOUSEWHEEL:
            OnWheel(wParam, lParam);
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) != 0) break;  // minimized
            OnActivate(LOWORD(wParam));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    bool handled = false;
    // No error ever unwinds through the system's frames: it goes to the error dialog.
    form::Guard(
        [&] {
            result = self->OnMessage(message, wParam, lParam);
            handled = true;
        },
        TErrorDialog::AskOver(window));
    return handled ? result : 0;
}

}  // namespace complexcalc::win32
