#include "tests/win32/DriverSteps.h"

#include <commctrl.h>

#include <cstdlib>

#include "form/Layout.h"
#include "tests/win32/Check.h"
#include "tests/win32/MenuItems.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

std::wstring program;
std::string decimal;

// `text` with every "." replaced by this run's separator.
std::string Local(std::string_view text) {
    std::string local;
    for (char c : text) {
        if (c == '.') {
            local += decimal;
        } else {
            local += c;
        }
    }
    return local;
}

bool Shows(HWND control, const std::string& expected) {
    return TProgram::WaitFor([&] { return TProgram::Text(control) == expected; }, 2000);
}

void CheckShows(TProgram& p, std::string_view name, const std::string& expected, const char* when) {
    HWND control = p.Control(name);
    Shows(control, expected);
    const std::string shown = TProgram::Text(control);
    Check(shown == expected, "%s: %.*s shows \"%s\", not \"%s\"", when,
          static_cast<int>(name.size()), name.data(), shown.c_str(), expected.c_str());
}

// A line that starts with "=" is only the end of the shown one.
bool LineMatches(std::string_view shown, std::string_view expected) {
    if (!expected.empty() && expected.front() == '=') {
        return shown.size() > expected.size() && shown.ends_with(expected) &&
               shown[shown.size() - expected.size() - 1] == ' ';
    }
    return shown == expected;
}

void Select(TProgram& p, int index) {
    // The list opens on a click; the arrow keys move its selection and Return takes it.
    HWND list = p.Control("cmbOp");
    p.Click(list);
    for (int i = 0; i < 4; ++i) p.Key(VK_UP);
    for (int i = 0; i < index; ++i) p.Key(VK_DOWN);
    p.Key(VK_RETURN);
    TProgram::WaitFor([&] { return SendMessageW(list, CB_GETCURSEL, 0, 0) == index; }, 2000);
}

void CheckFocus(TProgram& p, std::string_view name, const char* when) {
    HWND expected = p.Control(name);
    TProgram::WaitFor([&] { return p.Focus() == expected; }, 2000);
    Check(p.Focus() == expected, "%s: the focus is not on %.*s", when,
          static_cast<int>(name.size()), name.data());
}

// Empties the clipboard, so that a copy that does not happen shows.
void ClearClipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// The program's open pop-up menu, or nullptr when none opens in time.
HWND WaitForMenu(TProgram& p) {
    HWND menu = nullptr;
    TProgram::WaitFor(
        [&] {
            menu = FindWindowW(L"#32768", nullptr);
            DWORD owner = 0;
            GetWindowThreadProcessId(menu, &owner);
            return menu != nullptr && IsWindowVisible(menu) && owner == p.ProcessId();
        },
        2000);
    return menu;
}

std::vector<std::string> OpenMenuItems(TProgram& p) {
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(MenuItems), kMenuItemsName);
    if (mapping == nullptr) return {};
    std::vector<std::string> texts;
    const auto* items = static_cast<const MenuItems*>(
        MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(MenuItems)));
    if (items != nullptr && p.LoadInto(TProgram::BesideThisProgram(L"win32_menu-reader.dll"))) {
        for (int i = 0; i < items->count; ++i) texts.push_back(win32::Narrow(items->texts[i]));
    }
    if (items != nullptr) UnmapViewOfFile(items);
    CloseHandle(mapping);
    return texts;
}

// The height of the font a control shows its text in.
LONG FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font.lfHeight;
}

// Moves the focus with Tab, as a user does, until it reaches `name`; whether it did.
bool TabTo(TProgram& p, std::string_view name) {
    for (int i = 0; i < 12 && p.Focus() != p.Control(name); ++i) p.Key(VK_TAB);
    return p.Focus() == p.Control(name);
}

// The number of error dialogs open in the program.
int OpenDialogs(const TProgram& p) {
    struct Count {
        DWORD process;
        int dialogs;
    } count{p.ProcessId(), 0};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* c = reinterpret_cast<Count*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (owner == c->process && lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window)) {
                ++c->dialogs;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.dialogs;
}

// a / b with b's modulus 0; the dialog that opens, or nullptr.
HWND DivideByZero(TProgram& p, const wchar_t* dividend) {
    p.TypeInto("numAbs1", dividend);
    Select(p, 3);
    p.Click(p.Control("btnRes1"));
    return p.WaitForDialog();
}

// Every control of `p` at its designed place scaled to `dpi`, and every font grown with it
// against the same control at 96 DPI in `at96`; checked once the program has moved them all or
// the time is up, as it moves them one after another.
void CheckPlacedAt(TProgram& p, TProgram& at96, int dpi, const char* when) {
    const auto scaled = [dpi](int designed) { return MulDiv(designed, dpi, 96); };
    // A label sizes itself to its text; a field's edit leaves room for its arrows; a list's
    // height is its own.
    const auto placed = [&](const form::ControlRow& row) {
        const RECT r = p.Bounds(p.Control(row.name));
        const form::Bounds& b = row.bounds;
        const bool label =
            row.kind == form::ControlKind::label || row.kind == form::ControlKind::resultLabel;
        const bool field =
            row.kind == form::ControlKind::realField || row.kind == form::ControlKind::integerField;
        const bool list = row.kind == form::ControlKind::list;
        bool at = r.left == scaled(b.left) && r.top == scaled(b.top);
        if (!label && !field) at = at && r.right - r.left == scaled(b.width);
        if (!label && !list) at = at && r.bottom - r.top == scaled(b.height);
        if (field) {
            at = at && p.Bounds(p.Arrows(row.name)).right == scaled(b.left) + scaled(b.width);
        }
        return at;
    };
    TProgram::WaitFor(
        [&] {
            for (const form::ControlRow& row : form::kControls) {
                if (!placed(row)) return false;
            }
            return true;
        },
        5000);
    for (const form::ControlRow& row : form::kControls) {
        const RECT r = p.Bounds(p.Control(row.name));
        const RECT a = p.Arrows(row.name) != nullptr ? p.Bounds(p.Arrows(row.name)) : RECT{};
        Check(placed(row), "%s: %.*s at %d DPI is at %ld,%ld to %ld,%ld (arrows to %ld,%ld)", when,
              static_cast<int>(row.name.size()), row.name.data(), dpi, r.left, r.top, r.right,
              r.bottom, a.right, a.bottom);
        // At 144 DPI at least 1.4 times as high, at 192 DPI 1.87 times, whole pixels.
        const LONG before = FontHeight(at96.Control(row.name));
        const LONG after = FontHeight(p.Control(row.name));
        Check(std::abs(after) >= std::abs(before) * dpi * 14 / (96 * 15),
              "%s: %.*s's font is %ld high at %d DPI and %ld at 96", when,
              static_cast<int>(row.name.size()), row.name.data(), after, dpi, before);
    }
}

EditSelection SelectionOf(HWND edit) {
    EditSelection selection;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

}  // namespace complexcalc::win32test
