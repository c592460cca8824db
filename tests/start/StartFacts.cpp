/*
 * Decides from a start's facts whether Wine or the program made it fail, and writes those facts as
 * one line in the system's codes.
 */
#include "tests/start/StartFacts.h"

#include <cstdio>

namespace complexcalc::start {

namespace {

constexpr std::uint32_t kErrorInternalError = 1359;
constexpr std::uint32_t kStatusDllInitFailed = 0xC0000142;
constexpr std::uint32_t kStatusDllNotFound = 0xC0000135;

}  // namespace

StartFailure FailureOf(const StartFacts& facts) noexcept {
    if (!facts.created) {
        return facts.error == kErrorInternalError ? StartFailure::kWine : StartFailure::kProgram;
    }
    // A created process that neither ran nor ended with a loader status, one that showed no window
    // in time among them, is the program's failure.
    if (facts.ran) return StartFailure::kNone;
    return facts.ended && IsLoaderStatus(facts.exitCode) ? StartFailure::kWine
                                                         : StartFailure::kProgram;
}

bool IsLoaderStatus(std::uint32_t exitCode) noexcept {
    return exitCode == kStatusDllInitFailed || exitCode == kStatusDllNotFound;
}

std::string Describe(const StartFacts& facts) {
    char text[96];
    if (!facts.created) {
        std::snprintf(text, sizeof text, "CreateProcess failed with error %lu",
                      static_cast<unsigned long>(facts.error));
    } else if (facts.ended) {
        std::snprintf(text, sizeof text, "the process ended with exit code 0x%08lx",
                      static_cast<unsigned long>(facts.exitCode));
    } else if (facts.ran) {
        return "it ran";
    } else {
        text[0] = '\0';
    }
    // The detail follows the codes after a comma, or stands alone when there are no codes.
    if (facts.detail.empty()) return text;
    return text[0] == '\0' ? facts.detail : std::string(text) + ", " + facts.detail;
}

}  // namespace complexcalc::start
