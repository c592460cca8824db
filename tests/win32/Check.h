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

inline void Report(const char* label, const char* file, int line, const char* format,
                   std::va_list arguments) {
    // The file's own name is enough to find it among the tests.
    const char* name = std::strrchr(file, '/');
    const char* other = std::strrchr(file, '\\');
    if (other != nullptr && (name == nullptr || other > name)) name = other;
    std::printf("%s: %s:%d: ", label, name != nullptr ? name + 1 : file, line);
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
    detail::Report("FAILED", file, line, format, arguments);
    va_end(arguments);
    return false;
}

// A check of a fault not mended yet, as Qt's QEXPECT_FAIL: while `condition` fails it counts
// as neither a pass nor a failure and says so; once it holds it fails, so that the mark goes with
// the fix.
[[gnu::format(printf, 4, 5)]] inline bool KnownFaultAt(const char* file, int line, bool condition,
                                                       const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    if (condition) {
        ++Checks().failed;
    } else {
        ++Checks().expectedFailures;
    }
    detail::Report(condition ? "FAILED (a known fault no longer seen)" : "KNOWN FAULT", file, line,
                   format, arguments);
    va_end(arguments);
    return !condition;
}

}  // namespace complexcalc::win32test

// CHECK(condition, format, ...): a check that names its file and line when it fails, as Wine's
// ok() does.
#define CHECK(...) ::complexcalc::win32test::CheckAt(__FILE__, __LINE__, __VA_ARGS__)

// CHECK_KNOWN_FAULT(condition, format, ...): CHECK's counterpart for a fault shown before its fix.
#define CHECK_KNOWN_FAULT(...) \
    ::complexcalc::win32test::KnownFaultAt(__FILE__, __LINE__, __VA_ARGS__)
