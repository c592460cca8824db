#pragma once

#include <string>

namespace complexcalc::start {

// The starts of one test run, and how many of them Wine failed before any of the program's
// code ran, so that the run can say so and refuse to pass when it happened too often.
class TStartTally {
  public:
    void CountStart() noexcept { ++starts_; }
    void CountWineFailure() noexcept { ++wineFailures_; }
    void Add(const TStartTally& other) noexcept;

    int Starts() const noexcept { return starts_; }
    int WineFailures() const noexcept { return wineFailures_; }

    // "Wine failed to start a process 1 time of 812".
    std::string Line() const;
    // False once more than one start, and more than 1 % of them, needed another: a Wine that
    // fails that often is a fault to look at, not noise to start around.
    bool WithinBound() const noexcept;

    // Adds "STARTS WINE_FAILURES" as a line to the file `path`, where the stage that runs
    // several test programs sums them; whether it could.
    bool AppendTo(const char* path) const;

    // The tally of every start this test program makes. A program that ends normally adds it
    // to the file that COMPLEXCALC_START_TALLY names, if it names one.
    static TStartTally& OfThisProgram();

  private:
    int starts_ = 0;
    int wineFailures_ = 0;
};

}  // namespace complexcalc::start
