#pragma once

// The driver's groups of checks, each in a file of its own subject; DriverMain.cpp runs them
// by name.
namespace complexcalc::win32test {

// The examples of the operations in this run's separator, and of the roots (Commands.cpp).
void Operations();
void Roots();
// The rows of the field table in this run's separators (FieldCases.cpp).
void FieldCases();
// Alt, a value read through a command, pastes of several lines and beyond a field's length.
void FieldRules();
// The tab order round the window; Return and Space on the buttons.
void Keyboard();
// The error dialog's texts and buttons; OK, Cancel, Escape and its close button.
void ErrorDialog();
// Settings, a DPI change and presses that arrive while the error dialog is open.
void EventsDuringErrorDialog();
// The user's decimal separator changed while the program runs (SeparatorChange.cpp).
void SeparatorChange();
// A settings broadcast while the user types.
void SettingsChangeWhileTyping();
// The focus at start, back from another window, and after the error dialog.
void Focus();
// The version resource's strings.
void FileProperties();
// The window without the DPI functions of Windows 10 1607 (Dpi.cpp).
void OlderWindows();
// The window moved to a monitor of 144 DPI.
void DpiChange();
// The window opened on a monitor of 144 DPI.
void MonitorDpi();
// Ctrl+C on a button and after a drag, and the result line's menu.
void Copying();
// A value too wide for its field: the ellipsis and the tooltip.
void CutText();
// What a screen reader reads through MSAA, and the live region's events.
void ScreenReader();
// Each hostile regional setting set inside the program's process.
void HostileSeparators();
// A clipboard held by another program, without text, or of 100 MB.
void HostileClipboards();

// The window as it opens against the layout's test data: every control's place, size, caption,
// font and start text, each field's range and step.
void StartState();
// What is selected as the focus comes into a field, shown by what typing then gives: at start,
// after Tab and Shift+Tab, after a click; and the selection given back when the window returns.
void EnteringFields();
// Return and the keypad's Enter in a panel's field and in the closed list press the panel's
// button; a held key presses once, and its repeats leave the error dialog open.
void EnterKey();
// The page keys, the arrows with a modifier and the wheel over the fields and the list.
void StepsAndWheel();
// A double-click on a result line selects its number; "Копировать" copies the selection.
void LineSelection();
// A window larger than the screen's work area at its DPI is made as large as the area.
void FitOnScreen();

// A larger text size set before the program starts: every place, size and font grown by the
// text scale, every text whole, no two controls over each other.
void LargerText();
// The text size made larger and set back while the program runs: laid out again each time.
void TextSizeChange();
// The error dialog's font and size grow with the text size, its texts whole.
void LargerErrorDialog();
// A field's digits stand in the middle of its box at 96, 144 and 192 DPI.
void FieldDigits();
// "Выделить всё" keeps line 1 where it is; the root's line leaves the button's border above it.
void ResultLineLooks();

// What reaches a field's text: a paste's line without its blanks, or refused with a beep and
// the balloon tip when the field would hold no number; a character typed with Alt or Ctrl.
void InputRules();
// What Ctrl+C copies: the latest selection, a result line's made since the focus came first,
// else the focused control's, else on a panel's button its line.
void CopyRule();

}  // namespace complexcalc::win32test
