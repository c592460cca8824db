#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace complexcalc::win32test {

// Counts of the checks made so far; the driver exits with 1 when any of them failed, else 0.
struct Tally {
    int passed = 0;
    int failed = 0;
    int expectedFailures = 0;  // known faults that failed as expected; no pass, no failure
};

inline Tally& Checks() {
    static Tally tally;
    return tally;
}

namespace detail {

inline bool Counted(bool condition) {
    if (condition) {
        ++Checks().passed;
    } else {
        ++Checks().failed;
    }
    return condition;
}

inline void Report(const char* file, int line, const char* format, std::va_list arguments) {
    // The file's own name is enough to find it among the tests.
    const char* name = std::strrchr(file, '/');
    const char* other = std::strrchr(file, '\\');
    if (other != nullptr && (name == nullptr || other > name)) name = other;
    std::printf("FAILED: %s:%d: ", name != nullptr ? name + 1 : file, line);
    std::vprintf(format, arguments);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

}  // namespace detail

// A check with the observed value in its message, printed only when it fails, after the file
// and line of the check; CHECK gives them.
[[gnu::format(printf, 4, 5)]] inline bool CheckAt(const char* file, int line, bool condition,
                                                  const char* format, ...) {
    if (detail::Counted(condition)) return true;
    std::va_list arguments;
    va_start(arguments, format);
    detail::Report(file, line, format, arguments);
    va_end(arguments);
    return false;
}

// A check of a known fault, not fixed yet: its failure is expected and printed as such, and
// counts as neither a pass nor a failure; a pass is a failure, so that the mark goes with the
// fault.
[[gnu::format(printf, 4, 5)]] inline bool ExpectFailAt(const char* file, int line, bool condition,
                                                       const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    if (condition) {
        ++Checks().failed;
        std::printf("UNEXPECTED PASS, the mark is to go: ");
        detail::Report(file, line, format, arguments);
    } else {
        ++Checks().expectedFailures;
        std::printf("KNOWN FAULT, as expected: ");
        detail::Report(file, line, format, arguments);
    }
    va_end(arguments);
    return condition;
}

}  // namespace complexcalc::win32test

// CHECK(condition, format, ...): a check that names its file and line when it fails, as Wine's
// ok() does.
#define CHECK(...) ::complexcalc::win32test::CheckAt(__FILE__, __LINE__, __VA_ARGS__)
// EXPECT_FAIL(condition, format, ...): a check of a known fault, which is expected to fail.
#define EXPECT_FAIL(...) ::complexcalc::win32test::ExpectFailAt(__FILE__, __LINE__, __VA_ARGS__)
