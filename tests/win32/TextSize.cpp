// The system's text size larger than its default: the message font 17 pixels high instead of
// the 12 of 9 points at 96 DPI, so a text scale of 17/12, set before the program starts and
// while it runs; every place, size and font of the window and of its error dialog grows by it,
// every text stays whole and no two controls overlap. The places come from the layout's test
// data, not from the program's table.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/cases/LayoutCases.h"
#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "win32/Utf.h"
#include "win32/resources/resource.h"

namespace complexcalc::win32test {

namespace {

namespace cases = complexcalc::cases;

constexpr int kLargerFont = -17;
// The message font of Wine's prefix, which the run-time setter gives back.
constexpr int kPrefixFont = -11;
// 9 points at 96 DPI: the default that the text scale is measured against.
constexpr int kDefaultFont = 12;

// The system's message font set to `height` for the programs started from now on, and given
// back when the setter goes. Wine overwrote the driver's stack when this structure lived
// there, so it has static storage.
class TMessageFont {
  public:
    explicit TMessageFont(int height) {
        metrics_.cbSize = sizeof metrics_;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics_, &metrics_, 0);
        original_ = metrics_.lfMessageFont.lfHeight;
        metrics_.lfMessageFont.lfHeight = height;
        set_ = SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics_, &metrics_,
                                     SPIF_UPDATEINIFILE) != FALSE;
    }
    ~TMessageFont() {
        metrics_.lfMessageFont.lfHeight = original_;
        SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics_, &metrics_,
                              SPIF_UPDATEINIFILE);
    }
    TMessageFont(const TMessageFont&) = delete;
    TMessageFont& operator=(const TMessageFont&) = delete;

    bool Set() const noexcept { return set_; }
    LONG Original() const noexcept { return original_; }

  private:
    static inline NONCLIENTMETRICSW metrics_{};
    LONG original_ = 0;
    bool set_ = false;
};

// A designed length at the text scale of `fontHeight` (never below the default size).
int Scaled(int designed, int fontHeight) {
    return MulDiv(designed, std::max(std::abs(fontHeight), kDefaultFont), kDefaultFont);
}

bool IsField(cases::Kind kind) {
    return kind == cases::Kind::kRealField || kind == cases::Kind::kIntegerField;
}

// The extent of `text` in `face` at `height`: the font a control is to show it in, made here,
// since a font of another process cannot be read.
SIZE ExtentIn(const wchar_t* face, LONG height, const std::wstring& text) {
    LOGFONTW description{};
    description.lfHeight = height;
    description.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(description.lfFaceName, face, LF_FACESIZE);
    HFONT font = CreateFontIndirectW(&description);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT needed{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return {needed.right, needed.bottom};
}

// The face of the system's message font, which the window's texts are shown in.
std::wstring MessageFace() {
    static NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont.lfFaceName;
}

// The control of `name` where the layout puts it at the text scale of `fontHeight`: its left
// and top, a field's edit with its arrows, a button's and the list's width and height.
bool AtScaledPlace(TProgram& p, const cases::DesignedControl& c, int fontHeight) {
    const RECT r = p.Bounds(p.Control(c.name));
    const auto s = [&](int designed) { return Scaled(designed, fontHeight); };
    bool at = r.left == s(c.left) && r.top == s(c.top);
    if (c.kind == cases::Kind::kButton) {
        at = at && r.right - r.left == s(c.width) && r.bottom - r.top == s(c.height);
    }
    if (c.kind == cases::Kind::kList) at = at && r.right - r.left == s(c.width);
    if (IsField(c.kind)) {
        const RECT a = p.Bounds(p.Arrows(c.name));
        at = at && r.bottom - r.top == s(c.height) && a.left == r.right && a.top == r.top &&
             a.right == s(c.left) + s(c.width) && a.bottom == r.bottom;
    }
    return at;
}

// Every control at its place for the text scale of `fontHeight`, every text whole, no two
// controls over each other, and the client area as large as the scale makes it.
void CheckLayout(TProgram& p, int fontHeight, const char* when) {
    TProgram::WaitFor(
        [&] {
            return std::all_of(std::begin(cases::kDesignedControls),
                               std::end(cases::kDesignedControls),
                               [&](const auto& c) { return AtScaledPlace(p, c, fontHeight); });
        },
        5000);
    RECT client{};
    GetClientRect(p.Window(), &client);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    GetWindowRect(p.Window(), &frame);
    // Within a screen that holds it, the client area keeps the scaled size whole.
    CHECK(client.right == Scaled(cases::kDesignedWindow.clientWidth, fontHeight) &&
              client.bottom == Scaled(cases::kDesignedWindow.clientHeight, fontHeight),
          "%s: the client area is %ld x %ld", when, client.right, client.bottom);
    POINT origin{0, 0};
    ClientToScreen(p.Window(), &origin);
    // At the designed place scaled, moved left and up only as far as the work area needs.
    const LONG left = std::max(
        work.left,
        std::min<LONG>(Scaled(cases::kDesignedWindow.left, fontHeight) - (origin.x - frame.left),
                       work.right - (frame.right - frame.left)));
    const LONG top = std::max(
        work.top,
        std::min<LONG>(Scaled(cases::kDesignedWindow.top, fontHeight) - (origin.y - frame.top),
                       work.bottom - (frame.bottom - frame.top)));
    CHECK(frame.left == left && frame.top == top, "%s: the frame at %ld,%ld, not %ld,%ld", when,
          frame.left, frame.top, left, top);

    const std::wstring face = MessageFace();
    std::vector<std::pair<std::string_view, RECT>> placed;
    for (const cases::DesignedControl& c : cases::kDesignedControls) {
        HWND control = p.Control(c.name);
        const RECT r = p.Bounds(control);
        CHECK(AtScaledPlace(p, c, fontHeight), "%s: %.*s is at %ld,%ld to %ld,%ld", when,
              static_cast<int>(c.name.size()), c.name.data(), r.left, r.top, r.right, r.bottom);
        placed.emplace_back(c.name, r);
        if (IsField(c.kind)) placed.emplace_back(c.name, p.Bounds(p.Arrows(c.name)));
        // A label's text fits its window, a button's caption its face within its edges, in the
        // message font or the control's own height grown by the scale. A field fits its font to
        // its digits.
        const std::wstring text = complexcalc::win32::Widen(TProgram::Text(control));
        if (text.empty() || c.kind == cases::Kind::kList || IsField(c.kind)) continue;
        const LONG height =
            c.fontHeight == cases::kWindowFont ? fontHeight : Scaled(c.fontHeight, fontHeight);
        const SIZE needed = ExtentIn(face.c_str(), height, text);
        RECT inside{};
        GetClientRect(control, &inside);
        const int edges = c.kind == cases::Kind::kButton ? 2 * 3 : 0;
        CHECK(needed.cx + edges <= inside.right && needed.cy <= inside.bottom,
              "%s: %.*s needs %ld x %ld for \"%s\" and has %ld x %ld", when,
              static_cast<int>(c.name.size()), c.name.data(), needed.cx, needed.cy,
              TProgram::Text(control).c_str(), inside.right, inside.bottom);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            RECT both{};
            const bool overlap = IntersectRect(&both, &placed[i].second, &placed[j].second);
            CHECK(!overlap, "%s: %.*s and %.*s overlap in %ld,%ld to %ld,%ld", when,
                  static_cast<int>(placed[i].first.size()), placed[i].first.data(),
                  static_cast<int>(placed[j].first.size()), placed[j].first.data(), both.left,
                  both.top, both.right, both.bottom);
        }
    }
}

// The error dialog's template font: 8 points of the dialogs' shell font, 11 pixels at 96 DPI.
constexpr wchar_t kDialogFace[] = L"MS Shell Dlg";
constexpr int kDialogFont = -11;

// The error dialog of 1 / 0: its client size and its text's height; it is answered OK.
struct DialogReading {
    RECT client{};
    LONG text = 0;
};

DialogReading ReadErrorDialog(TProgram& p, int fontHeight, const char* when) {
    DialogReading reading;
    HWND dialog = DivideByZero(p, L"1");
    if (!CHECK(dialog != nullptr, "%s: 1 / 0 opened no dialog", when)) return reading;
    GetClientRect(dialog, &reading.client);
    const RECT text = p.Bounds(GetDlgItem(dialog, IDC_ERROR_TEXT));
    reading.text = text.bottom - text.top;
    // Its text whole, its buttons' captions within their faces, nothing over anything.
    std::vector<RECT> parts;
    for (int id : {IDC_ERROR_ICON, IDC_ERROR_TEXT, IDOK, IDCANCEL}) {
        HWND part = GetDlgItem(dialog, id);
        RECT r{};
        GetWindowRect(part, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        parts.push_back(r);
        CHECK(r.left >= 0 && r.top >= 0 && r.right <= reading.client.right &&
                  r.bottom <= reading.client.bottom,
              "%s: the dialog's part %d at %ld,%ld to %ld,%ld is outside its %ld x %ld", when, id,
              r.left, r.top, r.right, r.bottom, reading.client.right, reading.client.bottom);
        if (id == IDC_ERROR_ICON) continue;
        const std::wstring caption = complexcalc::win32::Widen(TProgram::Text(part));
        const SIZE needed = ExtentIn(kDialogFace, Scaled(kDialogFont, fontHeight), caption);
        const int edges = id == IDC_ERROR_TEXT ? 0 : 2 * 3;
        CHECK(needed.cx + edges <= r.right - r.left && needed.cy <= r.bottom - r.top,
              "%s: the dialog's \"%s\" needs %ld x %ld and has %ld x %ld", when,
              TProgram::Text(part).c_str(), needed.cx, needed.cy, r.right - r.left,
              r.bottom - r.top);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            RECT both{};
            CHECK(!IntersectRect(&both, &parts[i], &parts[j]),
                  "%s: the dialog's parts %d and %d overlap", when, static_cast<int>(i),
                  static_cast<int>(j));
        }
    }
    p.Key(VK_RETURN);
    TProgram::WaitFor([&] { return !IsWindow(dialog); });
    return reading;
}

// The message-font setter next to this driver, loaded into the program's own process: Wine
// keeps a process's system parameters from its first read on.
bool SetInProgram(TProgram& p, int height) {
    const std::wstring setter =
        height == kLargerFont ? L"win32_message-font-17.dll" : L"win32_message-font-11.dll";
    if (!p.LoadInto(TProgram::BesideThisProgram(setter.c_str()))) return false;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS,
                        reinterpret_cast<LPARAM>(L"WindowMetrics"), SMTO_ABORTIFHUNG, 3000,
                        &result);
    return true;
}

}  // namespace

void LargerText() {
    const TMessageFont larger(kLargerFont);
    if (!CHECK(larger.Set(), "the message font could not be set")) return;
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    CheckLayout(p, kLargerFont, "a 17-pixel message font at start");
    p.TypeInto("numAbs1", L"2");
    p.Click(p.Control("btnRes1"));
    CHECK(Shows(p.Control("lbRes1"), "2+0i = 2*(cos(0) + sin(0))"),
          "2 + 0 with larger text: \"%s\"", TProgram::Text(p.Control("lbRes1")).c_str());
}

void TextSizeChange() {
    // Whatever the setter in the program left in the prefix goes when the group ends.
    const TMessageFont guard(kPrefixFont);
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    LOGFONTW message{};
    {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        message = metrics.lfMessageFont;
    }
    // The setter gives back Wine's default, which this prefix must have.
    if (!CHECK(message.lfHeight == kPrefixFont, "the prefix's message font is %ld high, not %d",
               message.lfHeight, kPrefixFont)) {
        return;
    }
    CheckLayout(p, kPrefixFont, "the default text size");
    if (!CHECK(SetInProgram(p, kLargerFont), "the larger message font could not be set")) return;
    CheckLayout(p, kLargerFont, "the text size made larger while running");
    if (!CHECK(SetInProgram(p, kPrefixFont), "the message font could not be set back")) return;
    CheckLayout(p, kPrefixFont, "the text size set back while running");
}

void LargerErrorDialog() {
    DialogReading standard;
    {
        TProgram p(program);
        if (!CHECK(p.Started(), "the program showed no window")) return;
        standard = ReadErrorDialog(p, kPrefixFont, "the default text size");
    }
    const TMessageFont larger(kLargerFont);
    if (!CHECK(larger.Set(), "the message font could not be set")) return;
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    const DialogReading grown = ReadErrorDialog(p, kLargerFont, "a 17-pixel message font");
    // Its lines, buttons and margins grow with its font, so the dialog does nearly as much.
    CHECK(grown.text * 12 >= standard.text * 16,
          "the dialog's text is %ld high, and %ld at the "
          "default text size",
          grown.text, standard.text);
    CHECK(grown.client.right * 12 >= standard.client.right * 16 &&
              grown.client.bottom * 12 >= standard.client.bottom * 16,
          "the dialog is %ld x %ld, and %ld x %ld at the default text size", grown.client.right,
          grown.client.bottom, standard.client.right, standard.client.bottom);
}

}  // namespace complexcalc::win32test
