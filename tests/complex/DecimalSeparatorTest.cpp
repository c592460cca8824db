#include "complex/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <string>

namespace complexcalc::complex {
namespace {

TEST(DecimalSeparator, KeepsTheFirstUtf8Character) {
    struct Case {
        std::string input;
        std::string kept;
    };
    const Case cases[] = {
        {"", "."},    // nothing read: the full stop
        {",", ","},   // ASCII
        {",x", ","},  // only the first character
        {"\xD9\xAB"
         "abc",
         "\xD9\xAB"},                               // two bytes
        {"\xE2\x80\xA4", "\xE2\x80\xA4"},           // three bytes
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80"},  // four bytes
        {"\xD9", "\xD9"},                           // truncated sequence: its first byte
        {"\xE2\x41\x42", "\xE2"},                   // broken continuation: its first byte
        {"\xA0", "\xA0"},                           // a stray continuation byte, unchanged
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalSeparator(c.input).text(), c.kept) << "input of " << c.input.size();
    }
    EXPECT_EQ(DecimalSeparator().text(), ".");
}

}  // namespace
}  // namespace complexcalc::complex
