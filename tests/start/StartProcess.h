#pragma once

#include <functional>
#include <string>

#include "tests/start/StartFacts.h"
#include "tests/start/TStartTally.h"

namespace complexcalc::start {

// One attempt to start a process and see it run: the system's calls in a test program, a
// stand-in in the tests of this routine. An attempt that Wine failed has let go of what it made.
using StartAttempt = std::function<StartFacts()>;

// Every start of a test program goes through here. It makes `attempt` once, and once more only
// when Wine failed that start before any of the program's code ran; a program that started and
// then failed, hung or showed nothing is never started again. Each start is counted in `tally`,
// and `say` gets a line for every failed one. Returns the facts of the last start.
StartFacts StartProcess(const StartAttempt& attempt, TStartTally& tally,
                        const std::function<void(const std::string&)>& say);

}  // namespace complexcalc::start
