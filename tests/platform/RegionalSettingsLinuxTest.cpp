#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <string>

#include "RegionalSettings.h"

namespace complexcalc::platform {
namespace {

struct Environment {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
};

struct SeparatorCase {
    const char* name;
    Environment environment;
    std::string decimal;
    std::string thousands;
};

bool LocaleInstalled(const char* name) {
    locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return false;
    freelocale(locale);
    return true;
}

void Set(const char* variable, const char* value) {
    if (value == nullptr) {
        unsetenv(variable);
    } else {
        setenv(variable, value, 1);
    }
}

class RegionalSettingsLinuxTest : public testing::TestWithParam<SeparatorCase> {
  protected:
    void TearDown() override {
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
    }
};

TEST_P(RegionalSettingsLinuxTest, ReadsTheUserLocale) {
    const SeparatorCase& c = GetParam();
    for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8"}) {
        if (!LocaleInstalled(name)) GTEST_SKIP() << name << " is not installed (tools/setup.sh)";
    }
    Set("LC_ALL", c.environment.lcAll);
    Set("LC_NUMERIC", c.environment.lcNumeric);
    Set("LANG", c.environment.lang);
    const std::unique_ptr<RegionalSettings> settings = CreateRegionalSettings();
    settings->Initialise();
    const NumberSeparators separators = settings->Read();
    EXPECT_EQ(separators.decimal.text(), c.decimal);
    EXPECT_EQ(separators.thousands, c.thousands);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionalSettingsLinuxTest,
    testing::Values(SeparatorCase{"german_from_lang", {nullptr, nullptr, "de_DE.UTF-8"}, ",", "."},
                    // glibc groups Russian digits with a narrow no-break space (U+202F).
                    SeparatorCase{
                        "russian_from_lang", {nullptr, nullptr, "ru_RU.UTF-8"}, ",", "\u202f"},
                    SeparatorCase{"lc_numeric_over_lang", {nullptr, "de_DE.UTF-8", "C"}, ",", "."},
                    SeparatorCase{"lc_all_over_all", {"C", "de_DE.UTF-8", "de_DE.UTF-8"}, ".", ""},
                    SeparatorCase{"empty_lc_all_skipped", {"", "ru_RU.UTF-8", "C"}, ",", "\u202f"},
                    SeparatorCase{"nothing_set", {nullptr, nullptr, nullptr}, ".", ""},
                    SeparatorCase{"unknown_locale", {"xx_YY.UTF-8", nullptr, nullptr}, ".", ""}),
    [](const testing::TestParamInfo<SeparatorCase>& info) { return std::string(info.param.name); });

TEST(RegionalSettingsLinux, LeavesTheGlobalLocaleAlone) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const std::string before = setlocale(LC_NUMERIC, nullptr);
    CreateRegionalSettings()->Read();
    EXPECT_EQ(setlocale(LC_NUMERIC, nullptr), before);
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace complexcalc::platform
