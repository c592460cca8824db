#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string>

#include "RegionalSettings.h"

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

class LinuxRegionalSettings final : public RegionalSettings {
  public:
    void Initialise() override {}

    NumberSeparators Read() override {
        NumberSeparators separators;
        const std::string name = LocaleNameFromEnvironment();
        locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0));
        if (locale == static_cast<locale_t>(0)) return separators;
        const char* radix = nl_langinfo_l(RADIXCHAR, locale);
        const char* thousands = nl_langinfo_l(THOUSEP, locale);
        if (radix != nullptr && *radix != '\0') separators.decimal = DecimalSeparator(radix);
        if (thousands != nullptr) separators.thousands = thousands;
        freelocale(locale);
        return separators;
    }
};

}  // namespace

std::unique_ptr<RegionalSettings> CreateRegionalSettings() {
    return std::make_unique<LinuxRegionalSettings>();
}

}  // namespace complexcalc::platform
