/*
 * Tests NumberAt, which finds the span of the whole number under a clicked position in a result
 * line, given the decimal separator. It also checks that every line in the selection table is the
 * one the window model actually writes for the case's typed fields, operation and button. Spans
 * are counted in characters, and a separator joins a number only between digits.
 */
#include "form/NumberInLine.h"

#include <gtest/gtest.h>

#include <string>

#include "complex/DecimalSeparator.h"
#include "form/Layout.h"
#include "form/WindowModel.h"
#include "tests/cases/LineSelectionCases.h"

namespace complexcalc::form {
namespace {

TEST(NumberInLineTest, ADoubleClickSelectsTheWholeNumberUnderIt) {
    for (const cases::LineSelectionCase& c : cases::kLineSelectionCases) {
        SCOPED_TRACE(c.name);
        const complex::DecimalSeparator decimal{std::string(c.decimal)};
        const std::optional<TextSpan> span = NumberAt(c.line, c.clicked, decimal);
        // An empty expected selection in the table means no number lies under the click.
        if (c.selected.empty()) {
            EXPECT_EQ(span, std::nullopt);
            continue;
        }
        ASSERT_TRUE(span.has_value());
        // The lines of the table are ASCII but for no character: a span's characters are bytes.
        EXPECT_EQ(c.line.substr(span->start, span->length), c.selected);
    }
}

TEST(NumberInLineTest, TheTablesLinesAreThoseItsPressesShow) {
    for (const cases::LineSelectionCase& c : cases::kLineSelectionCases) {
        SCOPED_TRACE(c.name);
        // The current separator is set to the case's before pressing, and it is reset to the
        // default after the loop so later tests do not see it.
        complex::SetCurrentDecimalSeparator(complex::DecimalSeparator(std::string(c.decimal)));
        WindowModel model({complex::DecimalSeparator(std::string(c.decimal)), ""});
        for (const cases::LineEntry& typed : c.typed) {
            // An entry with an empty field name ends the typed entries, and any entries after it
            // are ignored.
            if (typed.field.empty()) break;
            model.Field(typed.field).TextChanged(typed.text);
        }
        model.SelectOperation(c.operation);
        // The line the press writes must equal the table's line, so the table cannot drift from
        // what the model produces.
        EXPECT_EQ(model.Press(RowOf(c.button)).line, c.line);
    }
    complex::SetCurrentDecimalSeparator(complex::DecimalSeparator());
}

TEST(NumberInLineTest, CountsCharactersNotBytes) {
    // U+066B ARABIC DECIMAL SEPARATOR, two bytes: the span of "1٫5" is three characters.
    const complex::DecimalSeparator arabic{"\xD9\xAB"};
    const std::string line =
        "1\xD9\xAB"
        "5+0i = 1\xD9\xAB"
        "5*(cos(0) + sin(0))";
    // In characters the line reads '1' at 0, the separator at 1 and '5' at 2, so clicking the '5'
    // selects {0, 3}, and the second number starts at character 9; clicking 3 hits the '+', which
    // belongs to no number.
    EXPECT_EQ(NumberAt(line, 2, arabic), (TextSpan{0, 3}));
    EXPECT_EQ(NumberAt(line, 9, arabic), (TextSpan{9, 3}));
    EXPECT_EQ(NumberAt(line, 3, arabic), std::nullopt);
}

TEST(NumberInLineTest, ASeparatorJoinsOnlyBetweenDigits) {
    // A blank that is the separator joins "0 25" but not "cos(0) + sin".
    const complex::DecimalSeparator blank{" "};
    const std::string line = "0 25+0i = 0 25*(cos(0) + sin(0))";
    // Clicking 11 hits the blank inside "0 25", so the span is {10, 4}; 20 is the lone '0' in
    // "cos(0)", 22 is the blank after ')', which joins nothing, and 99 lies past the end of the
    // line.
    EXPECT_EQ(NumberAt(line, 0, blank), (TextSpan{0, 4}));
    EXPECT_EQ(NumberAt(line, 11, blank), (TextSpan{10, 4}));
    EXPECT_EQ(NumberAt(line, 20, blank), (TextSpan{20, 1}));
    EXPECT_EQ(NumberAt(line, 22, blank), std::nullopt);
    EXPECT_EQ(NumberAt(line, 99, blank), std::nullopt);
}

}  // namespace
}  // namespace complexcalc::form
