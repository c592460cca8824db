#pragma once

#include <string_view>

// The examples of both commands, pressed with the mouse after typing into the fields, for
// every front-end's tests. An empty input keeps the field's start value; a line that starts
// with "=" is only the trigonometric end of the shown line.
namespace complexcalc::cases {

struct OperationCase {
    std::string_view name;
    std::string_view decimal;    // the regional separator the window runs with
    std::string_view inputs[4];  // numAbs1, numArg1, numAbs2, numArg2
    int operation;               // index of cmbOp
    std::string_view line;
};

inline constexpr OperationCase kOperationCases[] = {
    {"at start", ".", {}, 0, "0+0i = 0*(cos(-1.5707963267949) + sin(-1.5707963267949))"},
    {"at start comma", ",", {}, 0, "0+0i = 0*(cos(-1,5707963267949) + sin(-1,5707963267949))"},
    {"1 + 1", ".", {"1", "0", "1", "0"}, 0, "2+0i = 2*(cos(0) + sin(0))"},
    {"3 - 1", ".", {"3", "", "1", ""}, 1, "2+0i = 2*(cos(0) + sin(0))"},
    {"2 * 3", ".", {"2", "", "3", ""}, 2, "6+0i = 6*(cos(0) + sin(0))"},
    {"6 / 4", ",", {"6", "", "4", ""}, 3, "1,5+0i = 1,5*(cos(0) + sin(0))"},
    // The field shows 3.150 once the button has the focus, and 3.15 is the argument used:
    // 1 at 3.15 times 1 at 0 is 1 at 3.15.
    {"argument snapped", ".", {"1", "5", "1", ""}, 2, "= 1*(cos(3.15) + sin(3.15))"},
};

struct RootCase {
    std::string_view name;
    std::string_view inputs[4];  // numAbs3, numArg3, numN, numK
    std::string_view line;
    std::string_view degreeShown;  // what numN shows after the press
};

inline constexpr RootCase kRootCases[] = {
    {"at start", {}, "0+0i = 0*(cos(0) + sin(0))", "2"},
    {"4, k 0", {"4", "0", "2", "0"}, "2+0i = 2*(cos(0) + sin(0))", "2"},
    {"4, k 1", {"4", "0", "2", "1"}, "= 2*(cos(3.14159265358979) + sin(3.14159265358979))", "2"},
    {"4, k 2 as k 0", {"4", "0", "2", "2"}, "2+0i = 2*(cos(0) + sin(0))", "2"},
    {"degree 1 is the number", {"3", "", "1", "5"}, "3+0i = 3*(cos(0) + sin(0))", "1"},
    {"degree 0 is 1", {"3", "", "0", ""}, "3+0i = 3*(cos(0) + sin(0))", "1"},
    {"degree negative is 1", {"3", "", "-5", ""}, "3+0i = 3*(cos(0) + sin(0))", "1"},
};

}  // namespace complexcalc::cases
