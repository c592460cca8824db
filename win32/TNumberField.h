#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "form/ControlRow.h"
#include "form/Effect.h"
#include "form/FieldCut.h"
#include "form/FocusEntry.h"
#include "form/NumberField.h"
#include "form/TextSelection.h"
#include "form/WindowModel.h"
#include "win32/TBalloonTip.h"
#include "win32/TFonts.h"
#include "win32/TScale.h"

namespace complexcalc::win32 {

// A numeric field: an edit control with an up-down control at its right edge, both inside
// the designed bounds. Every rule is the window model's and its field model's of the field's
// row; this class forwards the edit's typed characters, pastes, text changes, the step keys and
// focus loss to them, and the arrows' clicks, and shows the model's text and effects. A wheel
// turned over the edit or its arrows goes to the window, which steps the field under the pointer.
// Without the focus, a text wider than the edit ends in an ellipsis, and its tooltip shows it
// whole.
class TNumberField {
  public:
    TNumberField(HWND parent, form::WindowModel& window, std::size_t row, const TScale& scale);
    ~TNumberField();
    TNumberField(const TNumberField&) = delete;
    TNumberField& operator=(const TNumberField&) = delete;

    HWND Edit() const noexcept { return edit_; }
    HWND UpDown() const noexcept { return upDown_; }
    const form::NumberField& Model() const noexcept { return model_; }

    // The width in pixels that the edit has for its text.
    int TextWidth() const;
    void SetFont(HFONT font);
    // The edit and its arrows at their places for `scale`.
    void Place(const TScale& scale);

    // The edit's EN_CHANGE: the user's edit reaches the model.
    void TextChanged();
    // Adds `steps` steps, as the arrows (+1 up, -1 down) and the wheel do, and shows the text.
    void Step(int steps);
    // Shows the model's text, rewritten by the model.
    void Show();
    // The focus came into the edit `how`: what of its text is selected then.
    void Entered(form::FocusEntry how);

  private:
    void SetMargins() const;
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ArrowsProc(HWND arrows, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(WPARAM key, LPARAM lParam);
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
    // The client area within the border, one line of the font high, its digits in the middle.
    void HandleNcCalcSize(RECT& area) const;
    void HandleNcPaint() const;
    RECT EditBounds(const TScale& scale) const;
    RECT ArrowsBounds(const TScale& scale) const;
    // A character typed, with Alt held when it came as WM_SYSCHAR; whether it was the model's.
    bool Typed(wchar_t unit, bool system);
    void Paste();
    form::TextSelection SelectionInCharacters() const;
    // The beep and the balloon tip of an input the model refused.
    void Tell(const form::Feedback& feedback);
    // Whether the whole text fits the edit in its font.
    // How the model cuts the text in the edit's font and width, with the focus where it is.
    form::FieldCut Cut() const;
    // Without the focus, a text that does not fit ends in an ellipsis and has its tooltip.
    void MarkCut();
    void UpdateToolTip();
    TOOLINFOW Tool() const;

    form::WindowModel& window_;
    std::size_t index_;  // the row of the layout
    const form::ControlRow& row_;
    form::NumberField& model_;
    HWND edit_ = nullptr;
    std::unique_ptr<TBalloonTip> refusal_;  // under the edit, so made after it
    WNDPROC editProc_ = nullptr;            // the edit control's own procedure
    HWND upDown_ = nullptr;
    WNDPROC upDownProc_ = nullptr;  // the up-down control's own procedure
    HWND toolTip_ = nullptr;
    std::wstring toolTipText_;
    // The selection when the focus last went, in UTF-16 units, given back when the window does.
    DWORD leftStart_ = 0;
    DWORD leftEnd_ = 0;
    DigitLine line_{};  // of the edit's font
    int margin_ = 0;    // left of the text, in pixels
    wchar_t highSurrogate_ = 0;
    bool rewriting_ = false;
};

}  // namespace complexcalc::win32
