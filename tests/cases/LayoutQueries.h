#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/cases/LayoutCases.h"

// What the tests of every layer ask of the designed window in LayoutCases.h, read from that
// test data alone, never from the layout table that builds the window.
namespace complexcalc::cases {

// The designed control `name`, or nullptr where there is none.
inline const DesignedControl* FindDesigned(std::string_view name) {
    for (const DesignedControl& control : kDesignedControls) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

inline bool IsField(const DesignedControl& control) {
    return control.kind == Kind::kRealField || control.kind == Kind::kIntegerField;
}

// A caption or a result line: a control that sizes itself to its text.
inline bool IsLabel(const DesignedControl& control) {
    return control.kind == Kind::kLabel || control.kind == Kind::kResultLabel;
}

// A field or a result line, whose texts the program writes.
inline bool ShowsNumbers(const DesignedControl& control) {
    return IsField(control) || control.kind == Kind::kResultLabel;
}

// The controls that take the focus, in their tab order.
inline std::vector<std::string_view> DesignedTabOrder() {
    std::vector<std::pair<int, std::string_view>> stops;
    for (const DesignedControl& control : kDesignedControls) {
        if (control.tabOrder != kNoTab) stops.emplace_back(control.tabOrder, control.name);
    }
    std::sort(stops.begin(), stops.end());
    std::vector<std::string_view> order;
    for (const auto& stop : stops) order.push_back(stop.second);
    return order;
}

// A list's items: its caption split at the blanks.
inline std::vector<std::string_view> ItemsOf(const DesignedControl& list) {
    std::vector<std::string_view> items;
    std::string_view rest = list.caption;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        items.push_back(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    return items;
}

// What a field shows for `value` once it has lost the focus: its decimals, `decimal` as the
// separator. Written without the C locale, which a test may have set to a comma one.
inline std::string DesignedFieldText(const DesignedControl& field, double value,
                                     std::string_view decimal) {
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value,
                                       std::chars_format::fixed, field.range.decimals);
    std::string text;
    for (const char* c = digits; c != written.ptr; ++c) {
        if (*c == '.') {
            text += decimal;
        } else {
            text += *c;
        }
    }
    return text;
}

// What a field shows at start.
inline std::string DesignedStartText(const DesignedControl& field, std::string_view decimal) {
    return DesignedFieldText(field, field.range.initial, decimal);
}

}  // namespace complexcalc::cases
