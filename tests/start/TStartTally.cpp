/*
 * Counts the process starts of one test program and how many of them Wine failed, and appends that
 * pair to a file when the program exits. OfThisProgram hands out a single static tally and
 * registers the exit handler the first time it is called. Add merges other tallies into one, Line
 * words the counts for a message, and WithinBound judges the failure rate.
 */
#include "tests/start/TStartTally.h"

#include <cstdio>
#include <cstdlib>

namespace complexcalc::start {

void TStartTally::Add(const TStartTally& other) noexcept {
    starts_ += other.starts_;
    wineFailures_ += other.wineFailures_;
}

std::string TStartTally::Line() const {
    return "Wine failed to start a process " + std::to_string(wineFailures_) +
           (wineFailures_ == 1 ? " time of " : " times of ") + std::to_string(starts_);
}

bool TStartTally::WithinBound() const noexcept {
    // Zero or one failure always passes; beyond that every failure needs 100 starts, so 2 failures
    // pass at 200 starts (200 <= 200) and fail at 199.
    return wineFailures_ <= 1 || wineFailures_ * 100 <= starts_;
}

bool TStartTally::AppendTo(const char* path) const {
    std::FILE* file = std::fopen(path, "a");
    if (file == nullptr) return false;
    const bool written = std::fprintf(file, "%d %d\n", starts_, wineFailures_) > 0;
    // fclose runs even when fprintf wrote nothing, so the file is closed in either case; success
    // needs both the write and the close.
    return std::fclose(file) == 0 && written;
}

TStartTally& TStartTally::OfThisProgram() {
    static TStartTally tally;
    // A local static is initialised only once, so atexit is registered only on the first call; the
    // lambda reaches the static tally without a capture.
    static const bool recorded =
        std::atexit([] {
            // With the variable unset, nothing is written.
            if (const char* path = std::getenv("COMPLEXCALC_START_TALLY")) {
                if (!tally.AppendTo(path))
                    std::fprintf(stderr, "could not add the starts to %s\n", path);
            }
        }) == 0;
    (void)recorded;
    return tally;
}

}  // namespace complexcalc::start
