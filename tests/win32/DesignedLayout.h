#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/cases/LayoutCases.h"
#include "tests/cases/LayoutQueries.h"

// The window as designed, read from the layout's test data through tests/cases/LayoutQueries.h:
// the driver's expected places, texts, fonts and orders, in this run's separator.
namespace complexcalc::win32test {

namespace cases = complexcalc::cases;

// The designed control `name`; a failed check and a control of no kind's when there is none.
const cases::DesignedControl& Designed(std::string_view name);

using cases::DesignedTabOrder;
using cases::IsField;
using cases::IsLabel;
using cases::ItemsOf;
using cases::ShowsNumbers;

// The result line that the button of `control`'s panel writes, the panel known by the
// control's description; empty for a control of no panel.
std::string_view LineOf(std::string_view control);

// What a field shows for `value` once it has lost the focus: its decimals, this run's separator.
std::string FieldText(const cases::DesignedControl& field, double value);
// What a field shows at start.
std::string StartText(const cases::DesignedControl& field);

}  // namespace complexcalc::win32test
