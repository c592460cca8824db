/*
 * Checks how DisplayPlatforms builds the Qt platform list from the user's own choice, the X
 * display name and the Wayland display name, where a null string and an empty string both count as
 * unset.
 */
#include "window/DisplayPlatforms.h"

#include <gtest/gtest.h>

namespace complexcalc::window {
namespace {

TEST(DisplayPlatformsTest, TheUsersChoiceStands) {
    EXPECT_EQ(DisplayPlatforms("wayland", ":0", "wayland-0"), "wayland");
    EXPECT_EQ(DisplayPlatforms("xcb", nullptr, "wayland-0"), "xcb");
    EXPECT_EQ(DisplayPlatforms("offscreen:configfile=a.json", nullptr, nullptr),
              "offscreen:configfile=a.json");
}

TEST(DisplayPlatformsTest, X11FirstWhereAnXDisplayIsNamed) {
    // Wayland is added after xcb only when a Wayland display is named as well.
    EXPECT_EQ(DisplayPlatforms(nullptr, ":0", "wayland-0"), "xcb;wayland");
    EXPECT_EQ(DisplayPlatforms(nullptr, ":0", nullptr), "xcb");
    EXPECT_EQ(DisplayPlatforms(nullptr, ":0", ""), "xcb");
    // An empty choice is none, as Qt takes it.
    EXPECT_EQ(DisplayPlatforms("", ":1", "wayland-1"), "xcb;wayland");
}

TEST(DisplayPlatformsTest, WaylandAloneWhereOnlyAWaylandDisplayIsNamed) {
    EXPECT_EQ(DisplayPlatforms(nullptr, nullptr, "wayland-0"), "wayland");
    // A Wayland name given as a path counts like any non-empty name.
    EXPECT_EQ(DisplayPlatforms(nullptr, "", "/run/user/1000/wayland-1"), "wayland");
}

TEST(DisplayPlatformsTest, X11WhereNoDisplayIsNamed) {
    // Where it fails, the program says that neither display is there.
    EXPECT_EQ(DisplayPlatforms(nullptr, nullptr, nullptr), "xcb");
    EXPECT_EQ(DisplayPlatforms(nullptr, "", ""), "xcb");
}

}  // namespace
}  // namespace complexcalc::window
