#pragma once

// The driver's groups of checks that live in files of their own; DriverMain.cpp runs them by
// name with the rest.
namespace complexcalc::win32test {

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

}  // namespace complexcalc::win32test
