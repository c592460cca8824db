#include <windows.h>

#include <string>

#include "platform/RegionalSettings.h"

namespace complexcalc::platform {

namespace {

// The first character of an ANSI locale item, as UTF-8; empty when it cannot be converted.
std::string FirstCharacterAsUtf8(const char* ansi, int length) {
    if (length <= 0) return {};
    const unsigned char lead = static_cast<unsigned char>(ansi[0]);
    if (lead < 0x80) return std::string(1, ansi[0]);
    // A double-byte code page needs the trail byte too; a single-byte one converts alone.
    const int bytes = IsDBCSLeadByte(lead) && length > 1 ? 2 : 1;
    wchar_t wide[2];
    const int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi, bytes, wide, 2);
    if (units <= 0) return {};
    char utf8[8];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8, sizeof utf8, nullptr, nullptr);
    if (size <= 0) return {};
    return std::string(utf8, size);
}

// One locale item through the ANSI query with a 4-byte buffer; empty when the query fails.
std::string ReadItem(LCTYPE item) {
    char buffer[4] = {};
    const int result = GetLocaleInfoA(GetThreadLocale(), item, buffer, sizeof buffer);
    if (result <= 0) return {};
    // The result counts the terminating zero.
    return FirstCharacterAsUtf8(buffer, result - 1);
}

class WindowsRegionalSettings final : public RegionalSettings {
  public:
    void Initialise() override { SetThreadLocale(GetUserDefaultLCID()); }

    NumberSeparators Read() override {
        const std::string decimal = ReadItem(LOCALE_SDECIMAL);
        return MakeNumberSeparators(
            decimal.empty() ? complex::DecimalSeparator() : complex::DecimalSeparator(decimal),
            ReadItem(LOCALE_STHOUSAND));
    }
};

}  // namespace

std::unique_ptr<RegionalSettings> CreateRegionalSettings() {
    return std::make_unique<WindowsRegionalSettings>();
}

}  // namespace complexcalc::platform
