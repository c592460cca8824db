/*
 * Checks the form's layout helpers against table-driven expectations: the arrow width and text
 * margin constants, where a field's text is cut for an ellipsis, how a text scale derives its
 * layout DPI and scaled lengths, how far a field's character width is narrowed, and whether a
 * window is placed again. Each table case carries a name that is streamed into every failure, so a
 * broken row can be found.
 */
#include <gtest/gtest.h>

#include <optional>

#include "form/FieldArrows.h"
#include "form/FieldCut.h"
#include "form/FieldFont.h"
#include "form/FieldTextMargin.h"
#include "form/TextScale.h"
#include "form/WindowPlacement.h"
#include "tests/cases/MetricsCases.h"

namespace complexcalc::form {
namespace {

TEST(MetricsTest, ArrowsAndTextMarginAreTheDesignedOnes) {
    EXPECT_EQ(kArrowsWidth, cases::kDesignedArrowsWidth);
    EXPECT_EQ(kTextMargin, cases::kDesignedTextMargin);
}

TEST(MetricsTest, TextCutBeforeTheFirstCharacterThatDoesNotFitWithTheEllipsis) {
    for (const cases::CutCase& c : cases::kCutCases) {
        // The case gives the widths of the text's prefixes, the ellipsis width, the area width and
        // whether the field has focus; the result must match both the cut flag and the count of
        // kept characters.
        const FieldCut cut = CutOf(c.prefixWidths, c.ellipsisWidth, c.areaWidth, c.focused);
        EXPECT_EQ(cut.cut, c.cut) << c.name;
        EXPECT_EQ(cut.kept, static_cast<std::size_t>(c.kept)) << c.name;
    }
}

TEST(MetricsTest, TextScaleGrowsTheLayoutDpiAndEveryLength) {
    for (const cases::TextScaleCase& c : cases::kTextScaleCases) {
        const TextScale scale(c.dpi, c.textHeight, c.defaultHeight);
        EXPECT_EQ(scale.Dpi(), c.dpi) << c.name;
        EXPECT_EQ(scale.LayoutDpi(), c.layoutDpi) << c.name;
        // The call operator scales a length; the case's windowFont is the expected result for -11,
        // so a negative length is scaled like any other.
        EXPECT_EQ(scale(-11), c.windowFont) << c.name;
    }
}

TEST(MetricsTest, FieldFontIsNarrowedUntilTheWidestTextFitsAndNoFurther) {
    for (const cases::FieldFontCase& c : cases::kFieldFontCases) {
        // A linear model of the widest text's width at a given character width, so each case fixes
        // how the text grows as the font widens.
        const auto widest = [&](int width) { return c.perWidth * width + c.fixed; };
        EXPECT_EQ(FieldCharacterWidth(widest, c.room, c.labelWidth), c.width) << c.name;
    }
}

TEST(MetricsTest, WindowPlacedAgainUnlessTheUserMovedIt) {
    // The start bounds and the work area are the same for every case, and the start's width and
    // height are passed as the default size.
    const Bounds start{200, 300, 900, 330};
    const Bounds area{0, 0, 1280, 800};
    for (const cases::PlaceAgainCase& c : cases::kPlaceAgainCases) {
        const std::optional<Bounds> placed =
            c.hasPlaced
                ? std::optional<Bounds>({c.placedLeft, c.placedTop, c.placedWidth, c.placedHeight})
                : std::nullopt;
        const PlacedAgain placedAgain = PlaceAgain({c.left, c.top, c.width, c.height}, placed,
                                                   start, start.width, start.height, area);
        const Bounds& again = placedAgain.frame;
        // The start rule must be reported exactly when the new frame's corner is the start's
        // corner.
        EXPECT_EQ(placedAgain.byStartRule, c.newLeft == start.left && c.newTop == start.top)
            << c.name;
        EXPECT_EQ(again.left, c.newLeft) << c.name;
        EXPECT_EQ(again.top, c.newTop) << c.name;
        EXPECT_EQ(again.width, c.newWidth) << c.name;
        EXPECT_EQ(again.height, c.newHeight) << c.name;
    }
}

}  // namespace
}  // namespace complexcalc::form
