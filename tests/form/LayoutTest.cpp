/*
 * Checks the static window description, kWindow and the kControls rows, in two ways. It is
 * compared row by row with the designed window from the shared cases. It is also tested against
 * rules that hold on their own: names are unique and prefixed by kind, and the tab stops are
 * exactly the operated controls, numbered 0 to n-1. Field ranges must be consistent, each command
 * must have one button whose click binds through ClickHandler, lists must have items, and every
 * control must lie within the client area. Lookup by name through FindControl and RowOf is checked
 * too.
 */
#include "form/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/cases/LayoutCases.h"
#include "tests/cases/LayoutQueries.h"

namespace complexcalc::form {
namespace {

// Both field kinds carry a FieldRange, so the range checks treat them alike.
bool IsField(const ControlRow& row) {
    return row.kind == ControlKind::realField || row.kind == ControlKind::integerField;
}

TEST(LayoutTest, NamesAreUniqueAndCarryTheirKindsPrefix) {
    // Seeding the set with the window's name means that no control may reuse it. insert's second
    // member is false on a duplicate.
    std::set<std::string_view> names = {kWindow.name};
    for (const ControlRow& row : kControls) {
        EXPECT_TRUE(names.insert(row.name).second) << "twice: " << row.name;
        const std::string_view prefix = [&] {
            switch (row.kind) {
                case ControlKind::label:
                    return "Label";
                case ControlKind::resultLabel:
                    return "lb";
                case ControlKind::realField:
                case ControlKind::integerField:
                    return "num";
                case ControlKind::list:
                    return "cmb";
                case ControlKind::button:
                    return "btn";
            }
            // Reached only for a kind outside the enumerators; "?" then fails the prefix check.
            return "?";
        }();
        EXPECT_TRUE(row.name.starts_with(prefix)) << row.name << " is no " << prefix;
    }
}

// A control is operated unless it is a label of either kind. Sorted, the tab orders must equal
// their indices, so {0, 1, 3} fails at index 2.
TEST(LayoutTest, TabStopsAreTheOperatedControlsNumberedWithoutGaps) {
    std::vector<int> orders;
    for (const ControlRow& row : kControls) {
        const bool operated =
            row.kind != ControlKind::label && row.kind != ControlKind::resultLabel;
        EXPECT_EQ(row.tabOrder != ControlRow::kNoTabStop, operated) << row.name;
        if (operated) orders.push_back(row.tabOrder);
    }
    std::sort(orders.begin(), orders.end());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        EXPECT_EQ(orders[i], static_cast<int>(i)) << "tab order " << i;
    }
}

TEST(LayoutTest, TabOrderRunsThroughTheUpperPanelFirstModuliBeforeArguments) {
    std::vector<std::string_view> names;
    // TabOrder yields control rows; they are mapped to names for comparison with the designed
    // order.
    for (std::size_t row : TabOrder()) names.push_back(kControls[row].name);
    EXPECT_EQ(names, cases::DesignedTabOrder());
}

ControlKind KindOf(cases::Kind kind) {
    switch (kind) {
        case cases::Kind::kLabel:
            return ControlKind::label;
        case cases::Kind::kResultLabel:
            return ControlKind::resultLabel;
        case cases::Kind::kRealField:
            return ControlKind::realField;
        case cases::Kind::kIntegerField:
            return ControlKind::integerField;
        case cases::Kind::kList:
            return ControlKind::list;
        case cases::Kind::kButton:
            // kButton breaks to the final return, so every path returns a kind.
            break;
    }
    return ControlKind::button;
}

// Joins the items with single spaces and no leading space: {"+", "-"} gives "+ -", and an empty
// span gives "".
std::string Joined(std::span<const std::string_view> items) {
    std::string joined;
    for (std::string_view item : items) {
        if (!joined.empty()) joined += ' ';
        joined += item;
    }
    return joined;
}

TEST(LayoutTest, TheLayoutIsTheDesignedOneRowByRow) {
    const cases::DesignedWindow& w = cases::kDesignedWindow;
    EXPECT_EQ(kWindow.name, w.name);
    EXPECT_EQ(kWindow.caption, w.caption);
    EXPECT_EQ(kWindow.bounds.left, w.left);
    EXPECT_EQ(kWindow.bounds.top, w.top);
    EXPECT_EQ(kWindow.bounds.width, w.clientWidth);
    EXPECT_EQ(kWindow.bounds.height, w.clientHeight);
    EXPECT_EQ(kWindow.fontHeight, w.fontHeight);
    ASSERT_EQ(std::size(kControls), std::size(cases::kDesignedControls));
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const ControlRow& row = kControls[i];
        const cases::DesignedControl& c = cases::kDesignedControls[i];
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.kind, KindOf(c.kind));
        EXPECT_EQ(row.bounds.left, c.left);
        EXPECT_EQ(row.bounds.top, c.top);
        EXPECT_EQ(row.bounds.width, c.width);
        EXPECT_EQ(row.bounds.height, c.height);
        // A list's caption in the design is its items joined by spaces; every other control
        // compares its own caption.
        EXPECT_EQ(row.kind == ControlKind::list ? Joined(row.items) : std::string(row.caption),
                  c.caption);
        EXPECT_EQ(row.fontHeight, c.fontHeight);
        EXPECT_EQ(row.tabOrder, c.tabOrder);
        EXPECT_EQ(row.accessibleName, c.accessibleName);
        EXPECT_EQ(row.accessibleDescription, c.accessibleDescription);
        // Only fields have a range worth comparing.
        if (IsField(row)) {
            EXPECT_EQ(row.range.minimum, c.range.minimum);
            EXPECT_EQ(row.range.maximum, c.range.maximum);
            EXPECT_EQ(row.range.decimals, c.range.decimals);
            EXPECT_EQ(row.range.step, c.range.step);
            EXPECT_EQ(row.range.initial, c.range.initial);
        }
    }
}

TEST(LayoutTest, FieldRangesHoldTheirInitialValueAndIntegersAreWhole) {
    for (const ControlRow& row : kControls) {
        if (!IsField(row)) continue;
        const FieldRange& r = row.range;
        EXPECT_LT(r.minimum, r.maximum) << row.name;
        EXPECT_GE(r.initial, r.minimum) << row.name;
        EXPECT_LE(r.initial, r.maximum) << row.name;
        EXPECT_GT(r.step, 0) << row.name;
        // An integer field needs zero decimals, and its minimum, maximum, step and initial value
        // must each equal their own floor. A real field needs at least one decimal.
        if (row.kind == ControlKind::integerField) {
            EXPECT_EQ(r.decimals, 0) << row.name;
            for (double v : {r.minimum, r.maximum, r.step, r.initial}) {
                EXPECT_EQ(v, std::floor(v)) << row.name;
            }
        } else {
            EXPECT_GT(r.decimals, 0) << row.name;
        }
    }
}

TEST(LayoutTest, EachCommandHasOneButtonAndOnlyButtonsRunCommands) {
    int operation = 0;
    int root = 0;
    for (const ControlRow& row : kControls) {
        if (row.kind != ControlKind::button) {
            EXPECT_EQ(row.onClick, Click::none) << row.name;
            continue;
        }
        EXPECT_NE(row.onClick, Click::none) << row.name;
        // Counts the buttons bound to each command; non-buttons must have no click at all.
        operation += row.onClick == Click::btnRes1Click;
        root += row.onClick == Click::btnRes2Click;
    }
    EXPECT_EQ(operation, 1);
    EXPECT_EQ(root, 1);
}

// A window's two click handlers, which note the one the event reached and its sender.
struct NotingWindow {
    void btnRes1Click(std::string_view Sender) { noted = "btnRes1Click " + std::string(Sender); }
    void btnRes2Click(std::string_view Sender) { noted = "btnRes2Click " + std::string(Sender); }
    std::string noted;
};

TEST(LayoutTest, EachButtonsClickEventIsBoundToTheHandlerOfItsName) {
    const std::pair<std::string_view, std::string_view> bound[] = {
        {"btnRes1", "btnRes1Click btnRes1"}, {"btnRes2", "btnRes2Click btnRes2"}};
    for (const auto& [button, noted] : bound) {
        NotingWindow window;
        // ClickHandler turns the row's onClick into a member-function pointer on the given window
        // type. Calling it through .* and reading noted shows which handler ran, and with which
        // sender.
        const auto handler =
            ClickHandler<NotingWindow, void(std::string_view)>(FindControl(button)->onClick);
        ASSERT_NE(handler, nullptr) << button;
        (window.*handler)(button);
        EXPECT_EQ(window.noted, noted);
    }
}

TEST(LayoutTest, OnlyTheListHasItemsAndEveryOperatedControlIsDescribed) {
    for (const ControlRow& row : kControls) {
        // A list needs items and a positive item height. Every field and button needs an
        // accessible name and one of the two panel descriptions.
        if (row.kind == ControlKind::list) {
            EXPECT_FALSE(row.items.empty()) << row.name;
            EXPECT_GT(row.itemHeight, 0) << row.name;
        } else {
            EXPECT_TRUE(row.items.empty()) << row.name;
        }
        if (IsField(row) || row.kind == ControlKind::button) {
            EXPECT_FALSE(row.accessibleName.empty()) << row.name;
            EXPECT_TRUE(row.accessibleDescription == kBinaryPanel ||
                        row.accessibleDescription == kRootPanel)
                << row.name;
        }
    }
}

TEST(LayoutTest, EveryControlLiesInsideTheClientArea) {
    for (const ControlRow& row : kControls) {
        const Bounds& b = row.bounds;
        EXPECT_GE(b.left, 0) << row.name;
        EXPECT_GE(b.top, 0) << row.name;
        EXPECT_GT(b.width, 0) << row.name;
        EXPECT_GT(b.height, 0) << row.name;
        // The right and bottom edges may touch but may not pass the client width and height.
        EXPECT_LE(b.left + b.width, kWindow.bounds.width) << row.name;
        EXPECT_LE(b.top + b.height, kWindow.bounds.height) << row.name;
    }
}

TEST(LayoutTest, FindsAControlByName) {
    const ControlRow* row = FindControl("numN");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, ControlKind::integerField);
    // An unknown name gives null from FindControl, but RowOf throws std::out_of_range. For a known
    // name, RowOf indexes the same row that FindControl returns.
    EXPECT_EQ(FindControl("numX"), nullptr);
    EXPECT_EQ(&kControls[RowOf("numN")], row);
    EXPECT_THROW(RowOf("numX"), std::out_of_range);
}

TEST(LayoutTest, EachButtonShowsItsPanelsResultLabel) {
    // shows names the result label that a button's command writes to; no other control sets it.
    EXPECT_EQ(FindControl("btnRes1")->shows, "lbRes1");
    EXPECT_EQ(FindControl("btnRes2")->shows, "lbRes2");
    for (const ControlRow& row : kControls) {
        if (row.kind != ControlKind::button) {
            EXPECT_TRUE(row.shows.empty()) << row.name;
        }
    }
}

}  // namespace
}  // namespace complexcalc::form
