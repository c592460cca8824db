// Each hostile regional setting of HostileSettings.h set inside the program's process.
#include <windows.h>

#include <string>

#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/HostileSettings.h"
#include "tests/win32/ReadableText.h"
#include "tests/win32/TProgram.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace cases = complexcalc::cases;
using complexcalc::win32::Widen;

// Each hostile regional setting, set in the program's process and announced: the program reads
// the settings again, keeps running, and a value typed, left and computed shows in the
// separator its rule decides on, readable in every field and line.
void HostileSeparators() {
    // The run's own settings, which each case puts back for the next program to start with.
    wchar_t ownDecimal[16] = {};
    wchar_t ownThousands[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, ownDecimal, 16);
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, ownThousands, 16);
    for (const HostileSetting& setting : kHostileSettings) {
        const std::string name(setting.name);
        const std::string separator = setting.decided != nullptr ? setting.decided : decimal;
        {
            TProgram p(program);
            if (!CHECK(p.Started(), "%s: the program showed no window", name.c_str())) return;
            // A setting that an earlier case left behind would show here.
            CheckShows(p, "numAbs1", Local("0.000"), (name + ", at start").c_str());
            const std::wstring setter = L"win32_setting-" + Widen(name) + L".dll";
            if (!CHECK(p.LoadInto(TProgram::BesideThisProgram(setter.c_str())), "%s: not set",
                       name.c_str())) {
                continue;
            }
            AnnounceSettingsChange();
            // A value that starts with its separator, as ".25" is typed.
            p.TypeInto("numAbs1", L".25");
            p.Key(VK_TAB);
            CheckShows(p, "numAbs1", "0" + separator + "250", (name + ", left").c_str());
            p.Click(p.Control("btnRes1"));
            CheckShows(p, "lbRes1",
                       "0" + separator + "25+0i = 0" + separator + "25*(cos(0) + sin(0))",
                       (name + ", computed").c_str());
            for (const cases::DesignedControl& c : cases::kDesignedControls) {
                if (!ShowsNumbers(c)) continue;
                const std::string shown = TProgram::Text(p.Control(c.name));
                CHECK(IsReadable(WideText(p.Control(c.name))), "%s: %.*s shows \"%s\"",
                      name.c_str(), static_cast<int>(c.name.size()), c.name.data(), shown.c_str());
            }
            CHECK(p.Responds() && p.WaitForExit(0) == STILL_ACTIVE,
                  "%s: the program ended or hangs", name.c_str());
        }
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, ownDecimal);
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, ownThousands);
    }
}

}  // namespace complexcalc::win32test
