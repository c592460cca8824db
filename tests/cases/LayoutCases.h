#pragma once

#include <string_view>

// The designed window, written out once more as test data, apart from the code that builds it:
// every control in the order it is made, its kind, place, size, caption or items, font height,
// range and start value, tab stop, and the name, description and role a screen reader is
// given. The layout tests of every layer read this table, through LayoutQueries.h: a change of
// a caption or a place is made in the layout and here.
namespace complexcalc::cases {

enum class Kind { kLabel, kResultLabel, kRealField, kIntegerField, kList, kButton };

// The role a screen reader is told through MSAA: a result line is a read-only text, which the
// mouse can select, not a static one.
enum class Role { kStaticText, kText, kComboBox, kPushButton };

inline constexpr int kWindowFont = 0;  // no font of its own: the window's
inline constexpr int kNoTab = -1;

struct Range {
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    double step = 0;
    double initial = 0;
};

struct DesignedControl {
    std::string_view name;
    Kind kind;
    // A label sizes itself to its caption: only its left and top bind, its width and height
    // are those of the caption in the designed font.
    int left, top, width, height;
    std::string_view caption;  // a list's items, joined by blanks
    int fontHeight;            // positive: the character cell; negative: the characters
    Range range;               // the fields only
    int tabOrder;
    std::string_view accessibleName;  // empty: the toolkit's own, a label's caption
    std::string_view accessibleDescription;
    Role role;
};

struct DesignedWindow {
    std::string_view name;
    std::string_view caption;
    int left, top, clientWidth, clientHeight;  // the client area's place on the screen
    int fontHeight;                            // the default font this project chose
};

inline constexpr DesignedWindow kDesignedWindow = {
    "Window", "Калькулятор комплексных чисел", 270, 366, 706, 245, -11};

inline constexpr Range kModulusRange{0, 1000000, 3, 0.001, 0};
inline constexpr Range kArgumentRange{-3.15, 3.15, 3, 0.001, 0};
inline constexpr Range kDegreeRange{1, 100000, 0, 1, 2};
inline constexpr Range kRootNumberRange{0, 100000, 0, 1, 0};

inline constexpr std::string_view kUpperPanel = "Бинарные операции";
inline constexpr std::string_view kLowerPanel = "Вычисление корня";

// clang-format off
inline constexpr DesignedControl kDesignedControls[] = {
    {"Label1",  Kind::kLabel,        24,  11, 146, 20, "Бинарные операции", 20,  {}, kNoTab, "", "", Role::kStaticText},
    {"Label2",  Kind::kLabel,        80,  40,  44, 15, "Число a",      kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"Label3",  Kind::kLabel,       144,  40,  55, 15, "Операция",     kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"Label4",  Kind::kLabel,       224,  40,  45, 15, "Число b",      kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"Label5",  Kind::kLabel,       296,  40,  53, 15, "Результат",    kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"Label6",  Kind::kLabel,         8,  64,  43, 15, "Модуль",       kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"Label7",  Kind::kLabel,         8,  88,  53, 15, "Аргумент",     kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"numAbs1", Kind::kRealField,    74,  64,  50, 23, "", kWindowFont, kModulusRange,  0, "Модуль числа a",   kUpperPanel, Role::kText},
    {"numAbs2", Kind::kRealField,   224,  64,  50, 23, "", kWindowFont, kModulusRange,  1, "Модуль числа b",   kUpperPanel, Role::kText},
    {"numArg1", Kind::kRealField,    74,  88,  50, 23, "", kWindowFont, kArgumentRange, 2, "Аргумент числа a", kUpperPanel, Role::kText},
    {"numArg2", Kind::kRealField,   224,  88,  50, 23, "", kWindowFont, kArgumentRange, 3, "Аргумент числа b", kUpperPanel, Role::kText},
    {"cmbOp",   Kind::kList,        144,  72,  48, 36, "+ - * /", -20, {}, 4, "Операция", kUpperPanel, Role::kComboBox},
    {"Label8",  Kind::kLabel,       287,  75,  14, 28, "=", -20, {}, kNoTab, "", "", Role::kStaticText},
    {"lbRes1",  Kind::kResultLabel, 312,  80,   1,  1, "", 15, {}, kNoTab, "", "Результат операции", Role::kText},
    {"btnRes1", Kind::kButton,      360,  40,  75, 25, "Вычислить", kWindowFont, {}, 5, "Вычислить операцию", kUpperPanel, Role::kPushButton},
    {"Label9",  Kind::kLabel,        24, 120, 132, 20, "Вычисление корня", 20, {}, kNoTab, "", "", Role::kStaticText},
    {"Label10", Kind::kLabel,         8, 160,  43, 15, "Модуль",       kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"Label11", Kind::kLabel,         8, 184,  53, 15, "Аргумент",     kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"Label12", Kind::kLabel,        80, 144,  35, 15, "Число",        kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"numAbs3", Kind::kRealField,    74, 160,  50, 23, "", kWindowFont, kModulusRange,  6, "Модуль числа",   kLowerPanel, Role::kText},
    {"numArg3", Kind::kRealField,    74, 184,  50, 23, "", kWindowFont, kArgumentRange, 7, "Аргумент числа", kLowerPanel, Role::kText},
    {"Label13", Kind::kLabel,       144, 144,  81, 15, "Степень корня", kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"numN",    Kind::kIntegerField, 144, 168, 50, 23, "", kWindowFont, kDegreeRange,     8, "Степень корня", kLowerPanel, Role::kText},
    {"Label14", Kind::kLabel,       240, 144,  74, 15, "Номер корня",  kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"numK",    Kind::kIntegerField, 240, 168, 50, 23, "", kWindowFont, kRootNumberRange, 9, "Номер корня",   kLowerPanel, Role::kText},
    {"Label15", Kind::kLabel,       334, 144,  53, 15, "Результат",    kWindowFont, {}, kNoTab, "", "", Role::kStaticText},
    {"lbRes2",  Kind::kResultLabel, 338, 168,   1,  1, "", kWindowFont, {}, kNoTab, "", "Результат корня", Role::kText},
    {"btnRes2", Kind::kButton,      400, 144,  75, 25, "Вычислить", kWindowFont, {}, 10, "Вычислить корень", kLowerPanel, Role::kPushButton},
};
// clang-format on

}  // namespace complexcalc::cases
