#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/RegionalSettings.h"

namespace complexcalc::platform {

namespace {

// The user's numeric locale as the C library would pick it, without touching the global one.
std::string LocaleNameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

// `text` from the locale's character set to UTF-8; empty when it cannot be converted.
std::string ToUtf8(std::string_view text, const char* codeset) {
    if (text.empty()) return {};
    iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string in(text);
    char utf8[64];
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = utf8;
    std::size_t outLeft = sizeof utf8;
    const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return {};
    return std::string(utf8, static_cast<std::size_t>(outPointer - utf8));
}

class LinuxRegionalSettings final : public RegionalSettings {
  public:
    void Initialise() override {}

    NumberSeparators Read() override {
        const std::string name = LocaleNameFromEnvironment();
        // The character set comes with the locale's own LC_CTYPE: its texts are written in it.
        locale_t locale =
            newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(0));
        if (locale == static_cast<locale_t>(0)) return {};
        const char* codeset = nl_langinfo_l(CODESET, locale);
        const char* radix = nl_langinfo_l(RADIXCHAR, locale);
        const char* thousands = nl_langinfo_l(THOUSEP, locale);
        const std::string decimal = radix != nullptr ? ToUtf8(radix, codeset) : std::string();
        std::string grouping = thousands != nullptr ? ToUtf8(thousands, codeset) : std::string();
        freelocale(locale);
        return MakeNumberSeparators(
            decimal.empty() ? complex::DecimalSeparator() : complex::DecimalSeparator(decimal),
            std::move(grouping));
    }
};

}  // namespace

std::unique_ptr<RegionalSettings> CreateRegionalSettings() {
    return std::make_unique<LinuxRegionalSettings>();
}

}  // namespace complexcalc::platform
