/*
 * Tests that the Linux regional settings take the numeric separators from LC_ALL, then LC_NUMERIC,
 * then LANG, and fall back to a point with no thousands separator when none names a usable locale.
 * The parameterised suite sets the three variables for each case and clears them in TearDown, so
 * no case inherits another's environment. The own-locale suite compiles two locales with localedef
 * into a per-process temporary folder once. It reads them in a forked child with LOCPATH set,
 * which sends back "decimal\nthousands" through a pipe. A last test checks that reading leaves the
 * process's global LC_NUMERIC locale unchanged.
 */
#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/RegionalSettings.h"

namespace complexcalc::platform {
namespace {

// A null field means the variable is unset, while an empty string sets it empty; the
// empty_lc_all_skipped case expects an empty LC_ALL to be passed over in favour of LC_NUMERIC.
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

// Test names carry the printed case: its name, never the struct's bytes.
void PrintTo(const SeparatorCase& c, std::ostream* out) {
    *out << c.name;
}

// Loads only the numeric category and frees it at once; a null handle means the name cannot be
// loaded on this machine.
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
        // Both locales are checked before any case runs, so a machine missing either one skips
        // every case rather than failing some of them.
        if (!LocaleInstalled(name)) GTEST_SKIP() << name << " is not installed (tools/setup.sh)";
    }
    Set("LC_ALL", c.environment.lcAll);
    Set("LC_NUMERIC", c.environment.lcNumeric);
    Set("LANG", c.environment.lang);
    // Initialise is called before Read, as the interface is used elsewhere.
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

// Locales of our own, compiled into a scratch folder that LOCPATH points to: one in a
// single-byte character set whose separators are not ASCII, one that groups digits with its
// decimal separator.
class RegionalSettingsLinuxOwnLocales : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id in the folder name keeps concurrent test runs from sharing or deleting
        // each other's compiled locales.
        folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("complexcalc-locales-" + std::to_string(getpid())));
        std::filesystem::create_directories(*folder_);
        // The names are in the form that localedef expects: <U00B7> is the middle dot, used as the
        // decimal separator, and <U00A0> is the no-break space, used as the thousands separator.
        Compile("xx_XX.ISO-8859-1", "ISO-8859-1", "<U00B7>", "<U00A0>");
        Compile("yy_YY.UTF-8", "UTF-8", "<U002C>", "<U002C>");
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*folder_);
        delete folder_;
    }
    void TearDown() override {
        for (const char* variable : {"LC_ALL", "LOCPATH"}) unsetenv(variable);
    }

    // The separators as a child process reads them: glibc keeps what it loads from LOCPATH
    // for the rest of the process, which a leak checker would report at this one's end.
    static NumberSeparators ReadIn(const char* locale) {
        int channel[2];
        // If the pipe cannot be made, default separators come back and the expectations of the
        // calling test fail.
        if (pipe(channel) != 0) return {};
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            setenv("LOCPATH", folder_->c_str(), 1);
            setenv("LC_ALL", locale, 1);
            const NumberSeparators read = CreateRegionalSettings()->Read();
            const std::string message = std::string(read.decimal.text()) + '\n' + read.thousands;
            const bool written = write(channel[1], message.data(), message.size()) ==
                                 static_cast<ssize_t>(message.size());
            // _exit ends the child without running the parent's atexit handlers or test-framework
            // teardown on the copied state.
            _exit(written ? 0 : 1);
        }
        close(channel[1]);
        std::string message;
        char buffer[64];
        // Reads until end of file, when the child has exited and closed its end, or until read
        // reports an error.
        for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
            message.append(buffer, n);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reading child failed";
        const std::size_t newline = message.find('\n');
        // A message without a newline means the child wrote nothing usable; default separators
        // come back so the test fails on its expectations.
        if (newline == std::string::npos) return {};
        return {complex::DecimalSeparator(message.substr(0, newline)), message.substr(newline + 1)};
    }

  private:
    static void Compile(const std::string& name, const char* charset, const char* decimal,
                        const char* thousands) {
        const std::filesystem::path source = *folder_ / (name + ".def");
        std::ofstream out(source);
        for (const char* category : {"LC_IDENTIFICATION", "LC_CTYPE", "LC_COLLATE", "LC_MONETARY",
                                     "LC_TIME", "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS",
                                     "LC_TELEPHONE", "LC_MEASUREMENT"}) {
            // Every category except LC_NUMERIC is copied from de_DE, so only the separators under
            // test differ from an installed locale.
            out << category << "\ncopy \"de_DE\"\nEND " << category << "\n";
        }
        out << "LC_NUMERIC\ndecimal_point \"" << decimal << "\"\nthousands_sep \"" << thousands
            << "\"\ngrouping 3;3\nEND LC_NUMERIC\n";
        out.close();
        const std::string command = "localedef -i '" + source.string() + "' -f " + charset + " '" +
                                    (*folder_ / name).string() + "' >/dev/null 2>&1";
        // A failing ASSERT here returns only from Compile, so SetUpTestSuite goes on and the tests
        // then fail when they read the locale.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    static std::filesystem::path* folder_;
};

// Set in SetUpTestSuite and deleted in TearDownTestSuite; only the static member functions use it.
std::filesystem::path* RegionalSettingsLinuxOwnLocales::folder_ = nullptr;

TEST_F(RegionalSettingsLinuxOwnLocales, ConvertsASingleByteCharacterSetToUtf8) {
    // U+00B7 and U+00A0 are the single bytes B7 and A0 in ISO-8859-1.
    const NumberSeparators separators = ReadIn("xx_XX.ISO-8859-1");
    EXPECT_EQ(separators.decimal.text(), "\u00b7");
    EXPECT_EQ(separators.thousands, "\u00a0");
}

TEST_F(RegionalSettingsLinuxOwnLocales, AThousandsSeparatorEqualToTheDecimalOneIsAbsent) {
    // yy_YY defines ',' as both separators, so the thousands one must come back empty while the
    // decimal stays ','.
    const NumberSeparators separators = ReadIn("yy_YY.UTF-8");
    EXPECT_EQ(separators.decimal.text(), ",");
    EXPECT_EQ(separators.thousands, "");
}

TEST(RegionalSettingsLinux, LeavesTheGlobalLocaleAlone) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // that setlocale returns.
    const std::string before = setlocale(LC_NUMERIC, nullptr);
    CreateRegionalSettings()->Read();
    EXPECT_EQ(setlocale(LC_NUMERIC, nullptr), before);
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace complexcalc::platform
