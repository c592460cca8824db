#include "tests/win32/DriverSteps.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "tests/cases/LineMatches.h"
#include "tests/win32/Check.h"
#include "tests/win32/ControlFonts.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/MenuItems.h"
#include "tests/win32/TopLevelWindows.h"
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

void CheckShows(TProgram& p, std::string_view name, const std::string& expected, const char* when,
                std::source_location where) {
    HWND control = p.Control(name);
    Shows(control, expected);
    const std::string shown = TProgram::Text(control);
    CheckAt(where.file_name(), static_cast<int>(where.line()), shown == expected,
            "%s: %.*s shows \"%s\", not \"%s\"", when, static_cast<int>(name.size()), name.data(),
            shown.c_str(), expected.c_str());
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

void CheckFocus(TProgram& p, std::string_view name, const char* when, std::source_location where) {
    HWND expected = p.Control(name);
    TProgram::WaitFor([&] { return p.Focus() == expected; }, 2000);
    CheckAt(where.file_name(), static_cast<int>(where.line()), p.Focus() == expected,
            "%s: the focus is not on %.*s", when, static_cast<int>(name.size()), name.data());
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
            menu = FirstTopLevel({.process = p.ProcessId(), .className = L"#32768"});
            return menu != nullptr;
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

// Moves the focus with Tab, as a user does, until it reaches `name`; whether it did.
bool TabTo(TProgram& p, std::string_view name) {
    for (int i = 0; i < 12 && p.Focus() != p.Control(name); ++i) p.Key(VK_TAB);
    return p.Focus() == p.Control(name);
}

// The number of error dialogs open in the program.
int OpenDialogs(const TProgram& p) {
    return static_cast<int>(
        TopLevelWindows({.process = p.ProcessId(), .className = L"#32770"}).size());
}

void AnnounceSettingsChange() {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 3000, &result);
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
    const auto placed = [&](const cases::DesignedControl& c) {
        const RECT r = p.Bounds(p.Control(c.name));
        const bool field = IsField(c);
        const bool list = c.kind == cases::Kind::kList;
        bool at = r.left == scaled(c.left) && r.top == scaled(c.top);
        if (!IsLabel(c) && !field) at = at && r.right - r.left == scaled(c.width);
        if (!IsLabel(c) && !list) at = at && r.bottom - r.top == scaled(c.height);
        if (field) {
            at = at && p.Bounds(p.Arrows(c.name)).right == scaled(c.left) + scaled(c.width);
        }
        return at;
    };
    TProgram::WaitFor(
        [&] {
            for (const cases::DesignedControl& c : cases::kDesignedControls) {
                if (!placed(c)) return false;
            }
            return true;
        },
        5000);
    const TControlFonts before(at96);
    const TControlFonts after(p);
    CHECK(before.Read() && after.Read(), "%s: the controls' fonts could not be read", when);
    for (const cases::DesignedControl& c : cases::kDesignedControls) {
        const int n = static_cast<int>(c.name.size());
        const RECT r = p.Bounds(p.Control(c.name));
        const RECT a = p.Arrows(c.name) != nullptr ? p.Bounds(p.Arrows(c.name)) : RECT{};
        CHECK(placed(c), "%s: %.*s at %d DPI is at %ld,%ld to %ld,%ld (arrows to %ld,%ld)", when, n,
              c.name.data(), dpi, r.left, r.top, r.right, r.bottom, a.right, a.bottom);
        // At 144 DPI at least 1.4 times as high, at 192 DPI 1.87 times, whole pixels.
        const LONG at96Height = before.HeightOf(at96.Control(c.name));
        const LONG height = after.HeightOf(p.Control(c.name));
        CHECK(at96Height != 0 && std::abs(height) >= std::abs(at96Height) * dpi * 14 / (96 * 15),
              "%s: %.*s's font is %ld high at %d DPI and %ld at 96", when, n, c.name.data(), height,
              dpi, at96Height);
    }
}

EditSelection SelectionOf(HWND edit) {
    EditSelection selection;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

SIZE TextExtent(const LOGFONTW& font, std::string_view text) {
    const std::wstring wide = win32::Widen(text);
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT made = CreateFontIndirectW(&font);
    HGDIOBJ old = SelectObject(dc, made);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    DeleteObject(made);
    DeleteDC(dc);
    return size;
}

namespace {

// The case of `cases` to go next in `p`, or cases.end() when none can.
std::vector<SharedCase>::iterator NextShared(TProgram& p, std::vector<SharedCase>& cases,
                                             bool fresh) {
    if (fresh) {
        const auto atStart =
            std::find_if(cases.begin(), cases.end(), [](const SharedCase& c) { return c.atStart; });
        return atStart != cases.end() ? atStart : cases.begin();
    }
    const auto goes = [&](const SharedCase& c) {
        return !c.atStart && (c.line.empty() ||
                              !cases::LineMatches(TProgram::Text(p.Control(c.line)), c.expected));
    };
    // How many of those left are to show the same line: the most such go first, so that the
    // cases of one line are spread over as few programs as can be.
    const auto same = [&](const SharedCase& c) {
        if (c.line.empty()) return 0L;
        return static_cast<long>(std::count_if(cases.begin(), cases.end(), [&](const auto& o) {
            return o.line == c.line && o.expected == c.expected;
        }));
    };
    auto best = cases.end();
    for (auto c = cases.begin(); c != cases.end(); ++c) {
        if (!goes(*c)) continue;
        if (best == cases.end() || (best->last && !c->last) ||
            (best->last == c->last && same(*c) > same(*best))) {
            best = c;
        }
    }
    return best;
}

}  // namespace

void RunShared(std::vector<SharedCase> cases, const std::function<void(TProgram& p)>& started) {
    while (!cases.empty()) {
        TProgram p(program);
        if (!CHECK(p.Started(), "%s: the program showed no window", cases.front().name.c_str())) {
            return;
        }
        if (started) started(p);
        for (bool fresh = true;; fresh = false) {
            const auto next = NextShared(p, cases, fresh);
            if (next == cases.end()) break;
            // A case after another begins where a case in a program just started begins: with
            // the program running and answering, or it goes to a program of its own.
            if (!fresh && !CHECK(p.Responds() && p.WaitForExit(0) == STILL_ACTIVE,
                                 "%s: the program ended or hangs after the case before",
                                 next->name.c_str())) {
                break;
            }
            const SharedCase c = std::move(*next);
            cases.erase(next);
            c.run(p, fresh);
            if (c.last || cases.empty()) break;
        }
    }
}

void TTypedFields::TypeInto(TProgram& p, std::string_view field, std::wstring_view text) {
    p.TypeInto(field, text);
    typed_.emplace(field);
}

void TTypedFields::PutBack(TProgram& p, const std::vector<std::string_view>& kept,
                           const std::string& when) {
    for (auto field = typed_.begin(); field != typed_.end();) {
        if (std::find(kept.begin(), kept.end(), *field) != kept.end()) {
            ++field;
            continue;
        }
        const std::string start = StartText(Designed(*field));
        p.TypeInto(*field, win32::Widen(start));
        p.Key(VK_TAB);
        CheckShows(p, *field, start, (when + ", put back to its start text").c_str());
        field = typed_.erase(field);
    }
}

void SelectIfOther(TProgram& p, int index) {
    if (SendMessageW(p.Control("cmbOp"), CB_GETCURSEL, 0, 0) != index) Select(p, index);
}

}  // namespace complexcalc::win32test
