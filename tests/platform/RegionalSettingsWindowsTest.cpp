#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/RegionalSettings.h"

namespace complexcalc::platform {
namespace {

// The first character of a locale item through the wide query, as UTF-8: an independent
// reading of what the ANSI query with its code-page conversion must come to.
std::string WideItem(LCID locale, LCTYPE item) {
    wchar_t wide[16] = {};
    const int length = GetLocaleInfoW(locale, item, wide, 16);
    if (length <= 1) return {};
    const int units = IS_HIGH_SURROGATE(wide[0]) ? 2 : 1;
    char utf8[8];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8, sizeof utf8, nullptr, nullptr);
    return size > 0 ? std::string(utf8, size) : std::string();
}

// A variable of the environment as UTF-8: the ANSI getenv would hand a non-ASCII value over in
// the ANSI code page.
std::optional<std::string> Utf8Environment(const wchar_t* name) {
    wchar_t wide[64];
    const DWORD length = GetEnvironmentVariableW(name, wide, 64);
    if (length == 0 || length >= 64) return std::nullopt;
    char utf8[256];
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), utf8,
                                         sizeof utf8, nullptr, nullptr);
    return std::string(utf8, size > 0 ? size : 0);
}

// Restores the thread locale that a test changes.
class RegionalSettingsWindows : public testing::Test {
  protected:
    void SetUp() override { saved_ = GetThreadLocale(); }
    void TearDown() override { SetThreadLocale(saved_); }

  private:
    LCID saved_ = 0;
};

TEST_F(RegionalSettingsWindows, InitialiseMakesTheUserDefaultTheThreadLocale) {
    SetThreadLocale(MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT));
    auto settings = CreateRegionalSettings();
    settings->Initialise();
    EXPECT_EQ(GetThreadLocale(), GetUserDefaultLCID());
}

TEST_F(RegionalSettingsWindows, ReadsWhatTheSystemReportsForTheThreadLocale) {
    auto settings = CreateRegionalSettings();
    settings->Initialise();
    const NumberSeparators separators = settings->Read();
    const std::string decimal = WideItem(GetThreadLocale(), LOCALE_SDECIMAL);
    EXPECT_EQ(separators.decimal.text(), decimal.empty() ? "." : decimal);
    EXPECT_EQ(separators.thousands, WideItem(GetThreadLocale(), LOCALE_STHOUSAND));
}

// The stage that runs this suite in a chosen user locale names the separators it expects.
TEST_F(RegionalSettingsWindows, ReadsTheSeparatorsOfTheUserLocale) {
    const auto decimal = Utf8Environment(L"COMPLEXCALC_EXPECT_DECIMAL");
    const auto thousands = Utf8Environment(L"COMPLEXCALC_EXPECT_THOUSANDS");
    if (!decimal && !thousands) {
        GTEST_SKIP() << "no user locale expectation given";
    }
    auto settings = CreateRegionalSettings();
    settings->Initialise();
    const NumberSeparators separators = settings->Read();
    if (decimal) {
        EXPECT_EQ(separators.decimal.text(), *decimal);
    }
    if (thousands) {
        EXPECT_EQ(separators.thousands, *thousands);
    }
}

struct LocaleCase {
    const char* name;
    LANGID language;
    const char* decimal;
    const char* thousands;
};

// Test names carry the printed case: its name, never the struct's bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

// Locales whose items are ASCII, so that the expectation holds in every ANSI code page.
const LocaleCase kLocales[] = {
    {"English_US", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), ".", ","},
    {"German", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), ",", "."},
    {"Italian", MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN), ",", "."},
    {"Japanese", MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), ".", ","},
};

// The user's own setting of the thousands separator to the decimal one: the fields could read
// no fraction with it, so it is taken as absent. The user's setting is put back afterwards.
TEST_F(RegionalSettingsWindows, AThousandsSeparatorEqualToTheDecimalOneIsAbsent) {
    auto settings = CreateRegionalSettings();
    settings->Initialise();
    char decimal[8] = {}, thousands[8] = {};
    ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, sizeof decimal), 0);
    ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands, sizeof thousands),
              0);
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, decimal));
    const NumberSeparators separators = settings->Read();
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands);
    EXPECT_EQ(separators.decimal.text(), decimal);
    EXPECT_EQ(separators.thousands, "");
}

class RegionalSettingsWindowsLocales : public RegionalSettingsWindows,
                                       public testing::WithParamInterface<LocaleCase> {};

// Read takes the thread locale as it is now, not the user default that Initialise set.
TEST_P(RegionalSettingsWindowsLocales, ReadsTheThreadLocale) {
    auto settings = CreateRegionalSettings();
    settings->Initialise();
    ASSERT_TRUE(SetThreadLocale(MAKELCID(GetParam().language, SORT_DEFAULT)));
    const NumberSeparators separators = settings->Read();
    EXPECT_EQ(separators.decimal.text(), GetParam().decimal);
    EXPECT_EQ(separators.thousands, GetParam().thousands);
}

INSTANTIATE_TEST_SUITE_P(Locales, RegionalSettingsWindowsLocales, testing::ValuesIn(kLocales),
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace complexcalc::platform
