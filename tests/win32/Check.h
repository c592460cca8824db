#pragma once

#include <cstdarg>
#include <cstdio>

namespace complexcalc::win32test {

// Counts of the checks made so far; the driver exits with 1 when any of them failed, else 0.
struct Tally {
    int passed = 0;
    int failed = 0;
};

inline Tally& Checks() {
    static Tally tally;
    return tally;
}

// A check with the observed value in its message, printed only when it fails.
[[gnu::format(printf, 2, 3)]] inline bool Check(bool condition, const char* format, ...) {
    if (condition) {
        ++Checks().passed;
        return true;
    }
    ++Checks().failed;
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("FAILED: ", stdout);
    std::vprintf(format, arguments);
    std::fputs("\n", stdout);
    va_end(arguments);
    std::fflush(stdout);
    return false;
}

}  // namespace complexcalc::win32test
