#include "tests/monkey/TRecordCheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace complexcalc::monkey {
namespace {

// The fields' texts at the start, in a comma locale, in the order of kRecordFields.
RecordEvent Event(int index, const std::string& kind, const std::string& focusBefore,
                  const std::string& focusAfter, const std::string& abs1) {
    RecordEvent event;
    event.index = index;
    event.kind = kind;
    event.focusBefore = focusBefore;
    event.focusAfter = focusAfter;
    event.decimal = ",";
    event.operation = 0;
    event.texts = {abs1, "0,000", "0,000", "0,000", "0,000", "0,000", "2", "0"};
    return event;
}

struct RewriteRow {
    const char* name;
    std::string pasted;
    std::string shown;  // after the focus left the field
    bool holds;
};

void PrintTo(const RewriteRow& row, std::ostream* out) {
    *out << row.name;
}

class FocusLossTest : public testing::TestWithParam<RewriteRow> {};

// A value halfway between two shown texts in decimal is a double a little above or below that
// half, and only the text its exact value rounds to may be shown (the digits of the doubles
// 2101.0095 = 2101.00950000000011641..., 0.0025 = 0.00250000000000000005204... and
// 1.0005 = 1.00049999999999994493... written out).
TEST_P(FocusLossTest, ShowsTheTextItsDoubleRoundsTo) {
    const RewriteRow& row = GetParam();
    TRecordCheck check(",", ".");
    RecordEvent paste = Event(0, "paste", "numAbs1", "numAbs1", row.pasted);
    paste.target = "numAbs1";
    paste.argument = row.pasted;
    paste.selectionEnd = 5;  // the whole "0,000"
    ASSERT_EQ(check.Check(paste), "");
    RecordEvent click = Event(1, "click", "numAbs1", "numArg1", row.shown);
    click.selectionStart = click.selectionEnd = row.pasted.size();  // the caret after the paste
    const std::string failure = check.Check(click);
    if (row.holds) {
        EXPECT_EQ(failure, "");
    } else {
        EXPECT_NE(failure.find("after losing the focus"), std::string::npos) << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FocusLossTest,
    testing::Values(RewriteRow{"above_the_half_up", "2101,0095", "2101,010", true},
                    RewriteRow{"above_the_half_not_down", "2101,0095", "2101,009", false},
                    RewriteRow{"above_the_half_to_odd", "0,0025", "0,003", true},
                    RewriteRow{"below_the_half_down", "1,0005", "1,000", true},
                    RewriteRow{"below_the_half_not_up", "1,0005", "1,001", false},
                    RewriteRow{"not_as_typed", "1,0005", "1,0005", false}),
    [](const testing::TestParamInfo<RewriteRow>& info) { return std::string(info.param.name); });

struct PasteRow {
    const char* name;
    std::string clipboard;
    std::string shown;  // the field's text after the paste over the whole "0,000"
    bool holds;
};

void PrintTo(const PasteRow& row, std::ostream* out) {
    *out << row.name;
}

class PasteRuleTest : public testing::TestWithParam<PasteRow> {};

// A paste is its line without the blanks around it, or refused when the field would hold no
// number: a record that shows anything else fails.
TEST_P(PasteRuleTest, HoldsAPasteToItsLine) {
    const PasteRow& row = GetParam();
    TRecordCheck check(",", ".");
    RecordEvent paste = Event(0, "paste", "numAbs1", "numAbs1", row.shown);
    paste.target = "numAbs1";
    paste.argument = row.clipboard;
    paste.selectionEnd = 5;
    const std::string failure = check.Check(paste);
    EXPECT_EQ(failure.empty(), row.holds) << failure;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PasteRuleTest,
    testing::Values(PasteRow{"blanks_go", "\t 4,5\xC2\xA0\r\n", "4,5", true},
                    PasteRow{"blanks_kept", "\t 4,5\xC2\xA0\r\n", "\t 4,5\xC2\xA0", false},
                    PasteRow{"refused_keeps_the_text", "12abc", "0,000", true},
                    PasteRow{"refused_not_shown", "12abc", "12abc", false},
                    PasteRow{"grouped_refused", "1.000,5", "0,000", true}),
    [](const testing::TestParamInfo<PasteRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace complexcalc::monkey
