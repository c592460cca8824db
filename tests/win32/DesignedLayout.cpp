#include "tests/win32/DesignedLayout.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "tests/win32/Check.h"
#include "tests/win32/DriverSteps.h"

namespace complexcalc::win32test {

const cases::DesignedControl& Designed(std::string_view name) {
    for (const cases::DesignedControl& control : cases::kDesignedControls) {
        if (control.name == name) return control;
    }
    static const cases::DesignedControl kNone{};
    CHECK(false, "no designed control %.*s", static_cast<int>(name.size()), name.data());
    return kNone;
}

bool IsField(const cases::DesignedControl& control) {
    return control.kind == cases::Kind::kRealField || control.kind == cases::Kind::kIntegerField;
}

bool IsLabel(const cases::DesignedControl& control) {
    return control.kind == cases::Kind::kLabel || control.kind == cases::Kind::kResultLabel;
}

bool ShowsNumbers(const cases::DesignedControl& control) {
    return IsField(control) || control.kind == cases::Kind::kResultLabel;
}

std::vector<std::string_view> DesignedTabOrder() {
    std::vector<std::pair<int, std::string_view>> stops;
    for (const cases::DesignedControl& control : cases::kDesignedControls) {
        if (control.tabOrder != cases::kNoTab) stops.emplace_back(control.tabOrder, control.name);
    }
    std::sort(stops.begin(), stops.end());
    std::vector<std::string_view> order;
    for (const auto& stop : stops) order.push_back(stop.second);
    return order;
}

std::vector<std::string_view> DesignedItems(const cases::DesignedControl& list) {
    std::vector<std::string_view> items;
    std::string_view rest = list.caption;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        items.push_back(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    return items;
}

std::string_view LineOf(std::string_view control) {
    // Each panel's button and the line its command shows.
    const struct {
        std::string_view panel;
        std::string_view line;
    } kLines[] = {{cases::kUpperPanel, "lbRes1"}, {cases::kLowerPanel, "lbRes2"}};
    for (const auto& panel : kLines) {
        if (Designed(control).accessibleDescription == panel.panel) return panel.line;
    }
    return {};
}

std::string FieldText(const cases::DesignedControl& field, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", field.range.decimals, value);
    return Local(text);
}

std::string StartText(const cases::DesignedControl& field) {
    return FieldText(field, field.range.initial);
}

}  // namespace complexcalc::win32test
