#pragma once

#include <string_view>

#include "complex/DecimalSeparator.h"

namespace complexcalc::form {

// What of a clipboard's text a paste into a field offers: the text before the first line
// break (a CR, an LF or a CR LF), without the blanks around it (spaces, tabs, the no-break
// spaces U+00A0 and U+202F that locales group digits with), as a copied cell or a number copied
// from a text brings them. A blank that is the decimal separator is kept, as it starts the
// fraction.
std::string_view PastedLine(std::string_view clipboard, const complex::DecimalSeparator& decimal);

}  // namespace complexcalc::form
