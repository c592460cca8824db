/*
 * Makes one start, and exactly one more only when Wine failed the first, counting every start and
 * every Wine failure in the tally.
 */
#include "tests/start/StartProcess.h"

namespace complexcalc::start {

StartFacts StartProcess(const StartAttempt& attempt, TStartTally& tally,
                        const std::function<void(const std::string&)>& say) {
    StartFacts facts = attempt();
    tally.CountStart();
    // A start that ran, or that the program failed, is final; only the program's failure gets a
    // line.
    if (FailureOf(facts) != StartFailure::kWine) {
        if (FailureOf(facts) == StartFailure::kProgram) say(Describe(facts));
        return facts;
    }
    tally.CountWineFailure();
    say("Wine failed to start it (" + Describe(facts) + "), so it is started once more");
    facts = attempt();
    tally.CountStart();
    // A second Wine failure is counted and reported but not retried, so at most two starts are
    // made.
    switch (FailureOf(facts)) {
        case StartFailure::kNone:
            break;
        case StartFailure::kWine:
            tally.CountWineFailure();
            say("Wine failed to start it twice in a row (" + Describe(facts) + ")");
            break;
        case StartFailure::kProgram:
            say(Describe(facts));
            break;
    }
    return facts;
}

}  // namespace complexcalc::start
