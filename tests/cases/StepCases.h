#pragma once

#include <span>
#include <string_view>

// How the keys and the wheel step the numeric fields and the operation list, the same in every
// front-end: the page keys by ten steps, the arrows and the wheel by one whatever modifier is
// held, a wheel notch of 120 units made of finer deltas too, each step limited to the range and
// rewriting the text.
namespace complexcalc::cases {

enum class Gesture {
    kKeys,   // `key` pressed `presses` times in the focused field, `modifier` held
    kWheel,  // the wheel turned over the field by each of `deltas` in turn
};

enum class Key { kUp, kDown, kPageUp, kPageDown };

enum class Modifier { kNone, kControl, kShift };

inline constexpr int kNotchUp[] = {120};
inline constexpr int kNotchDown[] = {-120};
inline constexpr int kTwoNotchesUp[] = {240};
inline constexpr int kHalvesUp[] = {60, 60};
inline constexpr int kHalfUp[] = {60};
inline constexpr int kThirdsDown[] = {-40, -40, -40};
inline constexpr int kBackAndForthThenUp[] = {90, -90, 120};

struct StepCase {
    std::string_view name;
    std::string_view field;
    std::string_view decimal = ".";
    std::string_view typed = "";  // typed over the start text first; the focus stays in it
    Gesture gesture = Gesture::kKeys;
    Key key = Key::kUp;
    Modifier modifier = Modifier::kNone;
    int presses = 1;
    std::span<const int> deltas{};
    // A wheel turned over a field without the focus steps it and leaves the focus where it is.
    bool focused = true;
    std::string_view shown{};
    double value{};
};

inline constexpr StepCase kStepCases[] = {
    {.name = "page up steps ten",
     .field = "numAbs1",
     .typed = "1",
     .key = Key::kPageUp,
     .shown = "1.010",
     .value = 1.01},
    {.name = "page down steps ten below zero",
     .field = "numArg1",
     .key = Key::kPageDown,
     .shown = "-0.010",
     .value = -0.01},
    {.name = "page down comma",
     .field = "numArg2",
     .decimal = ",",
     .typed = "1",
     .key = Key::kPageDown,
     .shown = "0,990",
     .value = 0.99},
    {.name = "page up limited to the maximum",
     .field = "numArg2",
     .typed = "3.145",
     .key = Key::kPageUp,
     .shown = "3.150",
     .value = 3.15},
    {.name = "page down limited to the minimum",
     .field = "numN",
     .key = Key::kPageDown,
     .shown = "1",
     .value = 1},
    {.name = "page up twice",
     .field = "numK",
     .key = Key::kPageUp,
     .presses = 2,
     .shown = "20",
     .value = 20},
    // The typed text is above the range: the steps start from the limited value.
    {.name = "page down from typed above",
     .field = "numArg3",
     .typed = "9",
     .key = Key::kPageDown,
     .shown = "3.140",
     .value = 3.14},
    {.name = "control up is one step",
     .field = "numAbs2",
     .key = Key::kUp,
     .modifier = Modifier::kControl,
     .shown = "0.001",
     .value = 0.001},
    {.name = "control down is one step",
     .field = "numK",
     .typed = "5",
     .key = Key::kDown,
     .modifier = Modifier::kControl,
     .shown = "4",
     .value = 4},
    {.name = "shift up is one step",
     .field = "numN",
     .key = Key::kUp,
     .modifier = Modifier::kShift,
     .shown = "3",
     .value = 3},
    {.name = "control page up is ten steps",
     .field = "numAbs3",
     .key = Key::kPageUp,
     .modifier = Modifier::kControl,
     .shown = "0.010",
     .value = 0.01},

    {.name = "a notch up over the focused field",
     .field = "numAbs1",
     .gesture = Gesture::kWheel,
     .deltas = kNotchUp,
     .shown = "0.001",
     .value = 0.001},
    {.name = "a notch down over a field without the focus",
     .field = "numN",
     .gesture = Gesture::kWheel,
     .deltas = kNotchDown,
     .focused = false,
     .shown = "1",
     .value = 1},
    {.name = "a notch up without the focus comma",
     .field = "numArg3",
     .decimal = ",",
     .gesture = Gesture::kWheel,
     .deltas = kNotchUp,
     .focused = false,
     .shown = "0,001",
     .value = 0.001},
    {.name = "two notches in one delta",
     .field = "numK",
     .gesture = Gesture::kWheel,
     .deltas = kTwoNotchesUp,
     .shown = "2",
     .value = 2},
    {.name = "half notches add up to one",
     .field = "numAbs3",
     .gesture = Gesture::kWheel,
     .deltas = kHalvesUp,
     .shown = "0.001",
     .value = 0.001},
    {.name = "thirds add up to one down",
     .field = "numArg2",
     .gesture = Gesture::kWheel,
     .deltas = kThirdsDown,
     .focused = false,
     .shown = "-0.001",
     .value = -0.001},
    // Less than a notch steps nothing, so the text typed is not rewritten either.
    {.name = "half a notch leaves the typed text",
     .field = "numArg1",
     .typed = "5",
     .gesture = Gesture::kWheel,
     .deltas = kHalfUp,
     .shown = "5",
     .value = 3.15},
    {.name = "back and forth cancel, then a notch",
     .field = "numK",
     .gesture = Gesture::kWheel,
     .deltas = kBackAndForthThenUp,
     .shown = "1",
     .value = 1},
    {.name = "a notch up at the maximum",
     .field = "numArg1",
     .typed = "3.15",
     .gesture = Gesture::kWheel,
     .deltas = kNotchUp,
     .shown = "3.150",
     .value = 3.15},
    {.name = "control and a notch is one step",
     .field = "numAbs2",
     .gesture = Gesture::kWheel,
     .modifier = Modifier::kControl,
     .deltas = kNotchUp,
     .shown = "0.001",
     .value = 0.001},
};

// The wheel over the closed operation list, which has no focus: a notch away from the user picks
// the previous operation, towards the user the next, never past the first or the last.
struct ListWheelCase {
    std::string_view name;
    int before;  // the operation selected first: 0 "+", 1 "-", 2 "*", 3 "/"
    std::span<const int> deltas;
    int after;
};

inline constexpr int kThreeNotchesDown[] = {-360};
inline constexpr int kHalvesDown[] = {-60, -60};

inline constexpr ListWheelCase kListWheelCases[] = {
    {"a notch down picks the next", 0, kNotchDown, 1},
    {"a notch up picks the previous", 3, kNotchUp, 2},
    {"a notch up at the first stays", 0, kNotchUp, 0},
    {"past the last stays at the last", 2, kThreeNotchesDown, 3},
    {"half notches add up", 1, kHalvesDown, 2},
    {"half a notch picks nothing", 2, kHalfUp, 2},
};

}  // namespace complexcalc::cases
