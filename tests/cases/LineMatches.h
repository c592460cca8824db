#pragma once

#include <string_view>

namespace complexcalc::cases {

// Whether a shown result line is a case's line; a case's line that starts with "=" is only the
// trigonometric end of the shown one, after its blank.
constexpr bool LineMatches(std::string_view shown, std::string_view expected) {
    if (!expected.empty() && expected.front() == '=') {
        return shown.size() > expected.size() && shown.ends_with(expected) &&
               shown[shown.size() - expected.size() - 1] == ' ';
    }
    return shown == expected;
}

static_assert(LineMatches("2+0i = 2*(cos(0) + sin(0))", "= 2*(cos(0) + sin(0))"));
static_assert(!LineMatches("2+0i= 2*(cos(0) + sin(0))", "= 2*(cos(0) + sin(0))"));
static_assert(!LineMatches("= 2*(cos(0) + sin(0))", "= 2*(cos(0) + sin(0))"));
static_assert(!LineMatches("2+0i = 3*(cos(0) + sin(0))", "2+0i = 2*(cos(0) + sin(0))"));

}  // namespace complexcalc::cases
