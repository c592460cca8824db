/*
 * Tests StartProcess against scripted starts, checking the number of attempts, the tally's counts
 * and the lines said. It also tests Describe and the tally's line, bound, sum and file. FakeStarts
 * hands out one queued fact per attempt and records every line said. Each test queues a start that
 * ran after the case under test, so an unwanted extra attempt shows up in the counts.
 */
#include "tests/start/StartProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace complexcalc::start {
namespace {

// The CreateProcess error that FailureOf takes as Wine's; any other error counts as the program's.
constexpr std::uint32_t kInternalError = 1359;

// Created and ran: FailureOf gives kNone.
StartFacts Ran() {
    StartFacts facts;
    facts.created = facts.ran = true;
    return facts;
}
StartFacts NotCreated(std::uint32_t error) {
    StartFacts facts;
    facts.error = error;
    return facts;
}
// Created, then ended before any window with `code`; FailureOf takes this as Wine's only for a
// loader status.
StartFacts EndedEarly(std::uint32_t code) {
    StartFacts facts;
    facts.created = facts.ended = true;
    facts.exitCode = code;
    return facts;
}
// Created and still running without a window when the wait for it ended.
StartFacts NoWindow(const char* detail) {
    // Neither ran nor ended, so FailureOf gives the program's failure and Describe prints only the
    // detail.
    StartFacts facts;
    facts.created = true;
    facts.detail = detail;
    return facts;
}

// A stand-in for the system: each attempt takes the next of the given starts.
struct FakeStarts {
    explicit FakeStarts(std::deque<StartFacts> starts) : next(std::move(starts)) {}

    std::deque<StartFacts> next;
    int attempts = 0;
    std::vector<std::string> said;

    // Each attempt takes the front of `next`, so a test must queue at least as many starts as the
    // attempts it allows.
    StartFacts Start(TStartTally& tally) {
        return StartProcess(
            [&] {
                ++attempts;
                StartFacts facts = next.front();
                next.pop_front();
                return facts;
            },
            tally, [&](const std::string& line) { said.push_back(line); });
    }
};

TEST(StartProcess, OneStartThatWineFailedIsMadeAgainAndCounted) {
    // Each Wine failure is followed by a start that ran: the retry succeeds, with two starts and
    // one Wine failure counted, and one line announcing the retry.
    for (const StartFacts& wineFailed :
         {NotCreated(kInternalError), EndedEarly(0xC0000142), EndedEarly(0xC0000135)}) {
        FakeStarts fake({wineFailed, Ran()});
        TStartTally tally;
        const StartFacts facts = fake.Start(tally);
        EXPECT_EQ(FailureOf(facts), StartFailure::kNone);
        EXPECT_EQ(fake.attempts, 2);
        EXPECT_EQ(tally.Starts(), 2);
        EXPECT_EQ(tally.WineFailures(), 1);
        ASSERT_EQ(fake.said.size(), 1u);
        EXPECT_NE(fake.said[0].find("once more"), std::string::npos) << fake.said[0];
    }
}

TEST(StartProcess, TwoStartsThatWineFailedInARowFail) {
    // A third attempt would take the queued Ran(); the limit is two.
    FakeStarts fake({NotCreated(kInternalError), EndedEarly(0xC0000142), Ran()});
    TStartTally tally;
    const StartFacts facts = fake.Start(tally);
    EXPECT_EQ(FailureOf(facts), StartFailure::kWine);
    EXPECT_EQ(fake.attempts, 2) << "a third start was made";
    EXPECT_EQ(tally.Starts(), 2);
    ASSERT_EQ(fake.said.size(), 2u);
    EXPECT_NE(fake.said[1].find("twice in a row"), std::string::npos) << fake.said[1];
}

// A program whose own code ran and then failed is never started again.
TEST(StartProcess, AProgramThatFailedIsNotStartedAgain) {
    const struct {
        const char* name;
        StartFacts facts;
    } rows[] = {
        {"exits 0 before its window maps", EndedEarly(0)},
        {"exits 1", EndedEarly(1)},
        {"crashes", EndedEarly(0xC0000005)},
        {"a stack overflow", EndedEarly(0xC00000FD)},
        {"shows no window in time", NoWindow("still running after 25 s")},
        {"its file is missing", NotCreated(2)},
        {"access denied", NotCreated(5)},
    };
    // The queued Ran() would turn an unwanted retry into a success with two attempts.
    for (const auto& row : rows) {
        FakeStarts fake({row.facts, Ran()});
        TStartTally tally;
        const StartFacts facts = fake.Start(tally);
        EXPECT_EQ(FailureOf(facts), StartFailure::kProgram) << row.name;
        EXPECT_EQ(fake.attempts, 1) << row.name;
        EXPECT_EQ(tally.WineFailures(), 0) << row.name;
        EXPECT_EQ(fake.said.size(), 1u) << row.name;
    }
}

TEST(StartProcess, AStartThatRanIsCountedAndSaysNothing) {
    FakeStarts fake({Ran()});
    TStartTally tally;
    EXPECT_EQ(FailureOf(fake.Start(tally)), StartFailure::kNone);
    EXPECT_EQ(tally.Starts(), 1);
    EXPECT_TRUE(fake.said.empty());
}

TEST(StartFacts, DescribeNamesTheSystemsCodes) {
    EXPECT_EQ(Describe(NotCreated(kInternalError)), "CreateProcess failed with error 1359");
    EXPECT_EQ(Describe(EndedEarly(0xC0000142)), "the process ended with exit code 0xc0000142");
    EXPECT_EQ(Describe(NoWindow("its windows: none")), "its windows: none");
}

TEST(TStartTally, LineAndBound) {
    const struct {
        int starts, wineFailures;
        const char* line;
        bool within;
    } rows[] = {
        {812, 0, "Wine failed to start a process 0 times of 812", true},
        {812, 1, "Wine failed to start a process 1 time of 812", true},
        {3, 1, "Wine failed to start a process 1 time of 3", true},       // one is never too many
        {200, 2, "Wine failed to start a process 2 times of 200", true},  // 1 % exactly
        {199, 2, "Wine failed to start a process 2 times of 199", false},
        {1000, 11, "Wine failed to start a process 11 times of 1000", false},
    };
    // The rows bracket the bound: one Wine failure passes at any count, and 2 of 200 (exactly 1 %)
    // passes, but 2 of 199 and 11 of 1000 do not. The line says "time" for one failure and "times"
    // otherwise, 0 included.
    for (const auto& row : rows) {
        TStartTally tally;
        for (int i = 0; i < row.starts; ++i) tally.CountStart();
        for (int i = 0; i < row.wineFailures; ++i) tally.CountWineFailure();
        EXPECT_EQ(tally.Line(), row.line);
        EXPECT_EQ(tally.WithinBound(), row.within) << row.line;
    }
}

TEST(TStartTally, AddSumsTwoRuns) {
    TStartTally a, b;
    a.CountStart();
    b.CountStart();
    b.CountStart();
    b.CountWineFailure();
    // Add sums both counts: 1 + 2 starts and 0 + 1 Wine failures give "1 time of 3".
    a.Add(b);
    EXPECT_EQ(a.Line(), "Wine failed to start a process 1 time of 3");
}

TEST(TStartTally, AppendToAddsOneLineForEachProgram) {
    const std::string path = ::testing::TempDir() + "start-tally";
    // The file is removed first so that only this test's two appends are read.
    std::remove(path.c_str());
    TStartTally first, second;
    first.CountStart();
    for (int i = 0; i < 3; ++i) second.CountStart();
    second.CountWineFailure();
    ASSERT_TRUE(first.AppendTo(path.c_str()));
    ASSERT_TRUE(second.AppendTo(path.c_str()));
    std::FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    char text[64] = {};
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    std::remove(path.c_str());
    // Each append adds a line of starts and Wine failures, separated by a space, after what the
    // file already holds.
    EXPECT_EQ(std::string(text, length), "1 0\n3 1\n");
}

}  // namespace
}  // namespace complexcalc::start
