/*
 * Looks up controls in the layout's test data and derives from them each panel's result line and
 * the texts fields show, in this run's separator. Designed is the lookup the other functions go
 * through. An unknown name records a failed check and yields an empty control.
 */
#include "tests/win32/DesignedLayout.h"

#include "tests/win32/Check.h"
#include "tests/win32/DriverSteps.h"

namespace complexcalc::win32test {

const cases::DesignedControl& Designed(std::string_view name) {
    if (const cases::DesignedControl* control = cases::FindDesigned(name)) return *control;
    // It is static so that the returned reference outlives the call.
    static const cases::DesignedControl kNone{};
    CHECK(false, "no designed control %.*s", static_cast<int>(name.size()), name.data());
    return kNone;
}

std::string_view LineOf(std::string_view control) {
    // Each panel's button and the line its command shows.
    const struct {
        std::string_view panel;
        std::string_view line;
    } kLines[] = {{cases::kUpperPanel, "lbRes1"}, {cases::kLowerPanel, "lbRes2"}};
    for (const auto& panel : kLines) {
        // A panel is recognised when the control's accessible description equals the panel's name;
        // the first match wins.
        if (Designed(control).accessibleDescription == panel.panel) return panel.line;
    }
    return {};
}

std::string FieldText(const cases::DesignedControl& field, double value) {
    return cases::DesignedFieldText(field, value, decimal);
}

std::string StartText(const cases::DesignedControl& field) {
    // The start text is what the field shows for its range's initial value.
    return FieldText(field, field.range.initial);
}

}  // namespace complexcalc::win32test
