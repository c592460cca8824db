/*
 * Trims a clipboard text down to what a field may take. It cuts the text at the first CR or LF,
 * then strips one of the four listed blanks at a time from the front and from the back. A blank
 * that equals the decimal separator is never stripped.
 */
#include "form/PastedLine.h"

#include <array>

namespace complexcalc::form {

namespace {

constexpr std::array<std::string_view, 4> kBlanks{" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"};

// The blank that `text` begins (or, `atEnd`, ends) with; empty when none.
std::string_view BlankAt(std::string_view text, bool atEnd,
                         const complex::DecimalSeparator& decimal) {
    for (const std::string_view blank : kBlanks) {
        // Skipping the separator's own blank keeps " 25" whole where the separator is a space.
        if (blank == decimal.text()) continue;
        if (atEnd ? text.ends_with(blank) : text.starts_with(blank)) return blank;
    }
    return {};
}

}  // namespace

std::string_view PastedLine(std::string_view clipboard, const complex::DecimalSeparator& decimal) {
    // Without a break, find_first_of gives npos and substr keeps the whole text; a CR LF is cut at
    // its CR.
    std::string_view line = clipboard.substr(0, clipboard.find_first_of("\r\n"));
    while (const std::size_t size = BlankAt(line, false, decimal).size()) line.remove_prefix(size);
    while (const std::size_t size = BlankAt(line, true, decimal).size()) line.remove_suffix(size);
    return line;
}

}  // namespace complexcalc::form
