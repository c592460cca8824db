// Where the focus is at start, after another window was active and after the error dialog.
#include <windows.h>

#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"

namespace complexcalc::win32test {

namespace {

// A window of the driver's own that takes the activation away from the program.
HWND OtherWindow() {
    static const wchar_t kClass[] = L"ComplexCalcDriverOther";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, kClass, L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                           nullptr, nullptr, windowClass.hInstance, nullptr);
}

}  // namespace

void Focus() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    // At start the first field of the tab order takes what is typed, in place of its text.
    CheckFocus(p, "numAbs1", "at start");
    p.Type(L"5");
    CheckShows(p, "numAbs1", "5", "typing at start");

    // Another window active, then the program again: the focus is where it was.
    p.Click(p.Control("numN"));
    HWND other = OtherWindow();
    SetForegroundWindow(other);
    TProgram::WaitFor([&] { return GetForegroundWindow() == other; }, 2000);
    p.Click(p.Window());
    CheckFocus(p, "numN", "back from another window");
    DestroyWindow(other);

    // After OK in the error dialog the pressed button has it, and Space presses it again.
    p.TypeInto("numAbs1", L"1");
    HWND dialog = DivideByZero(p, L"1");
    if (!CHECK(dialog != nullptr, "1 / 0 opened no dialog")) return;
    p.Key(VK_RETURN);
    TProgram::WaitFor([&] { return !IsWindow(dialog); });
    CheckFocus(p, "btnRes1", "after OK");
    p.Key(VK_SPACE);
    HWND again = p.WaitForDialog();
    CHECK(again != nullptr, "Space after OK pressed nothing");
    if (again != nullptr) {
        p.Key(VK_RETURN);
        TProgram::WaitFor([&] { return !IsWindow(again); });
    }
}

}  // namespace complexcalc::win32test
