#pragma once

#include <cstdint>
#include <string>

namespace complexcalc::start {

// What the system reports of one attempt to start a process, in its own codes.
struct StartFacts {
    bool created = false;        // CreateProcess succeeded
    std::uint32_t error = 0;     // its error when it did not
    bool ran = false;            // the process showed its window, or ran to its end
    bool ended = false;          // it ended before it showed a window
    std::uint32_t exitCode = 0;  // its exit code when it ended
    std::string detail;          // what else the start can say, for the failure's line
};

// Who made a start fail: Wine itself, before any of the program's code ran, or the program.
enum class StartFailure { kNone, kWine, kProgram };

// ERROR_INTERNAL_ERROR from CreateProcess, and a process that ended with a loader status (its
// libraries could not be initialised, or found) before it showed a window: Wine's own failures.
// Any other error or exit code, 0, 1 and a crash's among them, is the program's.
StartFailure FailureOf(const StartFacts& facts) noexcept;
// Whether an exit code is such a loader status: a process that ends with one ran none of its
// own code.
bool IsLoaderStatus(std::uint32_t exitCode) noexcept;

// The line a failed start prints: what went wrong, in the system's codes.
std::string Describe(const StartFacts& facts);

}  // namespace complexcalc::start
