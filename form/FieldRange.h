#pragma once

namespace complexcalc::form {

// What a numeric field takes and shows: its range, the decimals of its text (0 for an
// integer field), the amount an arrow adds or takes away, and the value it starts with.
struct FieldRange {
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    double step = 1;
    double initial = 0;
};

}  // namespace complexcalc::form
