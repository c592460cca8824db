/*
 * Checks the code-point arithmetic of the UTF helpers on one text that mixes one-, two- and
 * four-byte UTF-8 characters with a UTF-16 surrogate pair. It covers counts and positions at the
 * ends of the text and past them, where the result stops at the text's length.
 */
#include "form/Utf.h"

#include <gtest/gtest.h>

namespace complexcalc::form {
namespace {

// "1٫5😀" in UTF-8: "1" one byte, U+066B two, "5" one, U+1F600 four.
constexpr std::string_view kUtf8 =
    "1\xD9\xAB"
    "5\xF0\x9F\x98\x80";
// The same in UTF-16: U+1F600 is the pair D83D DE00.
constexpr std::u16string_view kUtf16 = u"1\u066B5\U0001F600";

TEST(UtfTest, CountsCodePointsOfUtf8) {
    EXPECT_EQ(CharacterCount(kUtf8), 4u);
    EXPECT_EQ(CharacterCount(""), 0u);
    const struct {
        std::size_t index, offset;
    } rows[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 8}, {9, 8}};
    for (const auto& row : rows) {
        // An index past the last character, such as 9, gives the full byte length 8, the same as
        // index 4.
        EXPECT_EQ(ByteOffsetOf(kUtf8, row.index), row.offset) << "character " << row.index;
    }
}

TEST(UtfTest, CountsCodePointsOfUtf16) {
    ASSERT_EQ(kUtf16.size(), 5u);
    const struct {
        std::size_t units, characters;
    } counts[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {9, 4}};
    for (const auto& row : counts) {
        // Four units stop inside the surrogate pair yet already count its character. Five units,
        // the whole pair, count no more, and larger counts stay at four.
        EXPECT_EQ(CharactersInUnits(kUtf16, row.units), row.characters) << row.units << " units";
    }
    const struct {
        std::size_t characters, units;
    } positions[] = {{0, 0}, {2, 2}, {3, 3}, {4, 5}, {7, 5}};
    for (const auto& row : positions) {
        EXPECT_EQ(UnitsOfCharacters(kUtf16, row.characters), row.units)
            << row.characters << " characters";
    }
}

}  // namespace
}  // namespace complexcalc::form
