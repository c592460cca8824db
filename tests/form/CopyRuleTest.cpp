#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "form/Layout.h"
#include "form/WindowModel.h"
#include "tests/cases/CopyCases.h"

namespace complexcalc::cases {

void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace complexcalc::cases

namespace complexcalc::form {
namespace {

constexpr std::string_view kFieldText = "4.000";

// The control that Tab moves the focus to from `row`.
std::size_t NextByTab(std::size_t row) {
    const std::vector<std::size_t> order = TabOrder();
    const auto at = std::find(order.begin(), order.end(), row);
    return at + 1 == order.end() ? order.front() : *(at + 1);
}

class CopyCaseTest : public testing::TestWithParam<cases::CopyCase> {};

// The case as the front-ends hand it over: a field given the focus by Tab has its whole text
// selected, and a line's selection counts as the latest until the focus moves.
TEST_P(CopyCaseTest, CopiesTheLatestSelection) {
    const cases::CopyCase& c = GetParam();
    WindowModel model({complex::DecimalSeparator("."), ""});
    model.Field("numAbs1").TextChanged("1");
    model.Field("numAbs2").TextChanged("1");
    model.Field("numAbs3").TextChanged("4");
    const std::string upper = model.Press(RowOf("btnRes1")).line;
    const std::string lower = model.Press(RowOf("btnRes2")).line;
    model.Field("numAbs3").FocusLost();
    ASSERT_EQ(model.Field("numAbs3").Text(), kFieldText);

    CopySources sources{.focused = RowOf(c.focused)};
    if (c.act != cases::LineAct::kNothing && !c.tabAfter) {
        sources.line = RowOf("lbRes1");
        sources.lineSelection =
            c.act == cases::LineAct::kSelectAll ? upper : upper.substr(0, upper.size() / 3);
    }
    if (c.tabAfter) sources.focused = NextByTab(sources.focused);
    if (kControls[sources.focused].kind != ControlKind::button) {
        sources.focusedSelection = model.Field(sources.focused).Text();
    }
    const Effect effect = model.CopyRequested(sources);
    ASSERT_EQ(effect.kind, Effect::Kind::applied);
    ASSERT_TRUE(effect.copied);
    switch (c.copied) {
        case cases::Copied::kUpperLine:
            EXPECT_EQ(*effect.copied, upper);
            break;
        case cases::Copied::kUpperLineStart:
            EXPECT_EQ(*effect.copied, upper.substr(0, upper.size() / 3));
            break;
        case cases::Copied::kLowerLine:
            EXPECT_EQ(*effect.copied, lower);
            break;
        case cases::Copied::kFocusedField:
            EXPECT_EQ(*effect.copied, kFieldText);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyCaseTest, testing::ValuesIn(cases::kCopyCases));

TEST(CopyRuleTest, WithoutASelectionOnlyAButtonCopies) {
    WindowModel model({complex::DecimalSeparator("."), ""});
    // A panel that has shown no line copies nothing, and leaves the clipboard alone.
    const Effect before = model.CopyRequested({.focused = RowOf("btnRes1")});
    EXPECT_EQ(before.kind, Effect::Kind::applied);
    EXPECT_EQ(before.copied, std::nullopt);
    const std::string line = model.Press(RowOf("btnRes1")).line;
    EXPECT_EQ(model.CopyRequested({.focused = RowOf("btnRes1")}).copied, line);
    // A field or the list without a selection is the toolkit's, which copies nothing.
    EXPECT_EQ(model.CopyRequested({.focused = RowOf("numAbs1")}).kind,
              Effect::Kind::toolkitDefault);
    EXPECT_EQ(model.CopyRequested({.focused = RowOf("cmbOp")}).kind, Effect::Kind::toolkitDefault);
}

}  // namespace
}  // namespace complexcalc::form
