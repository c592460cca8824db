#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/cases/LayoutCases.h"

// The window as designed, read from the layout's test data (tests/cases/LayoutCases.h), never
// from the layout table that builds it: the driver's expected places, texts, fonts and orders.
namespace complexcalc::win32test {

namespace cases = complexcalc::cases;

// The designed control `name`; a failed check and a control of no kind's when there is none.
const cases::DesignedControl& Designed(std::string_view name);

bool IsField(const cases::DesignedControl& control);
// A caption or a result line: a control that sizes itself to its text.
bool IsLabel(const cases::DesignedControl& control);
// A field or a result line, whose texts the program writes.
bool ShowsNumbers(const cases::DesignedControl& control);

// The controls that take the focus, in their tab order.
std::vector<std::string_view> DesignedTabOrder();
// A list's items: its caption split at the blanks.
std::vector<std::string_view> DesignedItems(const cases::DesignedControl& list);

// The result line that the button of `control`'s panel writes, the panel known by the
// control's description; empty for a control of no panel.
std::string_view LineOf(std::string_view control);

// What a field shows for `value` once it has lost the focus: its decimals, this run's separator.
std::string FieldText(const cases::DesignedControl& field, double value);
// What a field shows at start.
std::string StartText(const cases::DesignedControl& field);

}  // namespace complexcalc::win32test
