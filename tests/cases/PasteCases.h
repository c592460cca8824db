#pragma once

#include <string_view>

// What a paste over the whole text of a field gives, as a user meets it: the clipboard's first
// line without the blanks around it, taken when the field then holds a number and refused
// otherwise, the field keeping its text and its selection and the user told by a beep and the
// tip. Every case types "7" first, so that a refused paste visibly keeps it. Each layer runs the
// cases of the decimal separator it has.
namespace complexcalc::cases {

// The tip beside the field of a refused paste.
inline constexpr std::string_view kPasteRefusedTip = "Не число: вставка отменена";

struct PasteCase {
    std::string_view name;
    std::string_view field = "numAbs1";
    std::string_view decimal = ".";
    std::string_view clipboard;
    std::string_view shown;  // what the field then shows, the focus still in it
    double value;
    bool refused = false;  // the text and its whole selection kept, a beep and the tip
};

inline constexpr PasteCase kPasteCases[] = {
    {.name = "number", .clipboard = "4", .shown = "4", .value = 4},
    {.name = "exponent", .clipboard = "1e3", .shown = "1e3", .value = 1000},
    {.name = "trailing space", .clipboard = "4 ", .shown = "4", .value = 4},
    {.name = "trailing tab", .clipboard = "4\t", .shown = "4", .value = 4},
    {.name = "spaces around", .clipboard = "  4  ", .shown = "4", .value = 4},
    {.name = "no-break spaces around",
     .clipboard = "\xC2\xA0"
                  "4\xE2\x80\xAF",  // U+00A0 before, U+202F after
     .shown = "4",
     .value = 4},
    {.name = "blank before the line break", .clipboard = "2.5 \r\n7", .shown = "2.5", .value = 2.5},
    {.name = "integer trailing space",
     .field = "numN",
     .clipboard = "12 ",
     .shown = "12",
     .value = 12},
    // The grammar's digits with one separator need no digit after it.
    {.name = "separator last", .clipboard = "5.", .shown = "5.", .value = 5},
    {.name = "separator last comma", .decimal = ",", .clipboard = "5,", .shown = "5,", .value = 5},
    {.name = "letters after digits",
     .clipboard = "12abc",
     .shown = "7",
     .value = 7,
     .refused = true},
    {.name = "lone sign", .clipboard = "-", .shown = "7", .value = 7, .refused = true},
    {.name = "empty first line", .clipboard = "\r\n4", .shown = "7", .value = 7, .refused = true},
    {.name = "comma in point locale",
     .clipboard = "2,5",
     .shown = "7",
     .value = 7,
     .refused = true},
    // A blank inside is no blank around: ru-RU groups thousands with U+00A0.
    {.name = "thousands no-break space",
     .decimal = ",",
     .clipboard = "1\xC2\xA0"
                  "000",
     .shown = "7",
     .value = 7,
     .refused = true},
    {.name = "thousands no-break space point",
     .clipboard = "1\xC2\xA0"
                  "000",
     .shown = "7",
     .value = 7,
     .refused = true},
    {.name = "grouped in comma locale",
     .decimal = ",",
     .clipboard = "1.000,5",
     .shown = "7",
     .value = 7,
     .refused = true},
    // A full stop is no separator where the comma is.
    {.name = "point last in comma locale",
     .decimal = ",",
     .clipboard = "5.",
     .shown = "7",
     .value = 7,
     .refused = true},
    {.name = "integer letters",
     .field = "numK",
     .clipboard = "3x",
     .shown = "7",
     .value = 7,
     .refused = true},
};

}  // namespace complexcalc::cases
