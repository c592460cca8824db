#include "form/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace complexcalc::form {

bool operator==(const Bounds& a, const Bounds& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void PrintTo(const Bounds& b, std::ostream* out) {
    *out << b.width << "x" << b.height << " at " << b.left << "," << b.top;
}

namespace {

constexpr Bounds kDesigned{270, 366, 706, 245};

TEST(WindowPlacementTest, AFrameThatFitsStaysElseItMovesUpAndLeftJustEnough) {
    const struct {
        const char* name;
        Bounds frame, available;
        int left, top;
    } cases[] = {
        {"fits", kDesigned, {0, 0, 1280, 800}, 270, 366},
        {"fits exactly", kDesigned, {0, 0, 976, 611}, 270, 366},
        {"one pixel too low", kDesigned, {0, 0, 976, 610}, 270, 365},
        {"1024x600", kDesigned, {0, 0, 1024, 600}, 270, 355},
        {"1920x1080 at 200 %", kDesigned, {0, 0, 960, 540}, 254, 295},
        {"panel at the bottom", kDesigned, {0, 0, 1024, 568}, 270, 323},
        {"frame counted", {265, 340, 716, 276}, {0, 0, 1024, 600}, 265, 324},
        {"second screen", {1550, 366, 706, 245}, {1280, 0, 1024, 600}, 1550, 355},
        {"panel at the top", {270, 10, 706, 245}, {0, 30, 1280, 770}, 270, 30},
    };
    for (const auto& c : cases) {
        const Bounds placed = FitOnScreen(c.frame, c.available);
        EXPECT_EQ(placed, (Bounds{c.left, c.top, c.frame.width, c.frame.height})) << c.name;
    }
}

// A frame that cannot fit is made as large as the area, so that its title bar's buttons stay
// on the screen; the controls keep their places, and the right or bottom part is cut.
TEST(WindowPlacementTest, AFrameLargerThanTheAreaIsMadeAsLargeAsTheArea) {
    const struct {
        const char* name;
        Bounds frame, available, placed;
    } cases[] = {
        {"wider and higher", kDesigned, {0, 0, 640, 200}, {0, 0, 640, 200}},
        {"only wider", kDesigned, {0, 0, 700, 600}, {0, 355, 700, 245}},
        {"only higher", kDesigned, {0, 0, 1024, 240}, {270, 0, 706, 240}},
        {"on a second screen",
         {1550, 366, 1428, 529},
         {1280, 24, 1024, 744},
         {1280, 239, 1024, 529}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitOnScreen(c.frame, c.available), c.placed) << c.name;
    }
}

TEST(WindowPlacementTest, TheWindowsFrameAtEachScaleAroundItsScaledClientArea) {
    const FrameMargins none{};
    const FrameMargins win10{.left = 8, .top = 31, .right = 8, .bottom = 8};
    const struct {
        const char* name;
        Bounds available;
        FrameMargins margins;
        int dpi;
        Bounds frame;
    } cases[] = {
        {"Qt, scaled already", {0, 0, 1280, 1024}, none, 96, kDesigned},
        {"96 DPI with a frame", {0, 0, 1920, 1040}, win10, 96, {262, 335, 722, 284}},
        // The client area is 1059x368 at 405,549 at 150 %: its frame's right edge passes 1280.
        {"144 DPI on 1280x1024", {0, 0, 1280, 984}, win10, 144, {205, 518, 1075, 407}},
        // At 200 % the client area is 1412x490 at 540,732: it leaves a 1920x1040 area.
        {"192 DPI on 1920x1080", {0, 0, 1920, 1040}, win10, 192, {492, 511, 1428, 529}},
        // Qt at a scale of 2 on 1280x1024 sees a screen of 640x512: the frame is cut to it.
        {"Qt at a scale of 2", {0, 0, 640, 512}, none, 96, {0, 267, 640, 245}},
        {"192 DPI on 1280x1024", {0, 0, 1280, 984}, win10, 192, {0, 455, 1280, 529}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceWindow(c.available, c.margins, c.dpi), c.frame) << c.name;
    }
}

}  // namespace
}  // namespace complexcalc::form
