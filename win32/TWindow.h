#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "form/ControlRow.h"
#include "form/WindowModel.h"
#include "platform/RegionalSettings.h"
#include "win32/TControlAccessibility.h"
#include "win32/TFonts.h"
#include "win32/TLiveRegion.h"
#include "win32/TNumberField.h"
#include "win32/TOperationList.h"
#include "win32/TResultLine.h"
#include "win32/TScale.h"

namespace complexcalc::win32 {

// The calculator window on Win32: every control made by walking the form's layout table, at
// its designed place scaled from 96 DPI, and kept by its row, over the form's window model,
// which holds every field, the operation and the lines. The window forwards messages to the
// model and shows what it holds; of its own it keeps only the toolkit's: handles, fonts, scale.
class TWindow {
  public:
    TWindow(HINSTANCE instance, platform::RegionalSettings& settings,
            const platform::NumberSeparators& separators);
    ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    HWND Handle() const noexcept { return window_; }

    // The handlers bound to the buttons' click events, as their rows name them: each runs the
    // command of the row of `Sender`, the button that raised the event.
    void btnRes1Click(HWND Sender);
    void btnRes2Click(HWND Sender);

    // The keyboard of the message loop: Return or Enter in a panel's field or closed list
    // presses the panel's button, on a focused button that button, once for a held key; Ctrl+C
    // on a button copies its panel's line; Tab, Shift+Tab and the rest as in a dialog. True when
    // the message was handled.
    bool TranslateKeyboard(MSG& message);

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    // Every control again at its place and in its font for the current scale.
    void PlaceControls();
    void OrderTabStops();
    void SetControlFont(std::size_t row, HFONT font);
    void FitFieldFont();
    void ShowCaption(std::size_t row, std::wstring_view text);
    // The click event of the button `Sender`: the model runs its row's command, and its line
    // goes into the row's result label.
    void Press(HWND Sender);
    // The row of a control of the window, a field's arrows counted as the field.
    std::optional<std::size_t> RowOfControl(HWND control) const;

    void OnCommand(int id, int code);
    void OnActivate(WORD state);
    // The wheel turned over the window or any of its controls: the control under the pointer.
    void OnWheel(WPARAM wParam, LPARAM lParam);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    // The system's text size changed: the layout of the new text scale, as at start.
    void HandleTextSizeChange();
    // The frame at `frame`, and every control at its place and in its font for the scale.
    void LayOutAgain(const form::Bounds& frame);
    // Return or Enter: true when a control of a panel had the focus and took it.
    bool OnReturn(const MSG& message);
    // Ctrl+C, as the window model says of the selections; false when it is the focused control's.
    bool OnCopy();

    // The members go in the reverse of this order, and only after ~TWindow has destroyed the
    // window and every control with it: while the controls go, their subclass procedures still
    // run on whole objects, which reach the model and the fonts; afterwards each subclass object
    // only hands its procedure back to a control that is gone.
    platform::RegionalSettings& settings_;
    // Before the fields, which refer to it up to their end.
    form::WindowModel model_;
    TScale scale_;
    // Before the controls, which show its fonts until they are destroyed.
    std::unique_ptr<TFonts> fonts_;
    HWND window_ = nullptr;
    HFONT fieldFont_ = nullptr;
    HWND focus_ = nullptr;  // the control that had the focus when the window was last left
    // Where the start's rule last put the frame; none once it has gone to another DPI.
    std::optional<form::Bounds> placedFrame_;
    std::vector<HWND> controls_;                         // by row of the table
    std::vector<std::unique_ptr<TNumberField>> fields_;  // by row; empty for other kinds
    std::vector<std::unique_ptr<TResultLine>> lines_;    // by row; empty for other kinds
    std::unique_ptr<TOperationList> list_;
    std::size_t listRow_ = 0;
    // After the fields, the lines and the list: it subclasses their controls over their own
    // subclasses, so it must go first wherever a control outlives them, or a procedure handed
    // back under it would cut it off.
    std::vector<std::unique_ptr<TControlAccessibility>> accessibility_;  // by row
    std::vector<std::unique_ptr<TLiveRegion>> liveRegions_;  // by row; the result lines only
};

}  // namespace complexcalc::win32
