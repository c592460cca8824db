// Checks the record of a Windows monkey run (tests/win32/MonkeyMain.cpp) on Linux, where the
// MPFR reading is: every event against the field rules, every press against the reading.
// win32_monkey_check RECORD
#include <cstdio>
#include <deque>
#include <string>

#include "tests/monkey/TRecordCheck.h"
#include "tests/monkey/Win32Record.h"

using namespace complexcalc::monkey;

// Exits with 2 on wrong usage. Exits with 1 for a file with no header, for the first failing
// event, or for a record cut short. Exits with 0 only when every event holds, up to the end line.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: win32_monkey_check RECORD\n", stderr);
        return 2;
    }
    Win32Record record(argv[1]);
    if (!record.Opened()) {
        std::fprintf(stderr, "no monkey record in %s\n", argv[1]);
        return 1;
    }
    // The check reads numbers with the separators given in the record's header.
    TRecordCheck check(record.Decimal(), record.Thousands());
    // Keeps the last 25 events' indexes and descriptions, so a failure shows the events that led
    // to it.
    std::deque<std::string> recent;
    int events = 0;
    // Next yields nullopt both at the end line and on a bad or missing line; Ended tells the two
    // apart after the loop.
    while (const auto event = record.Next()) {
        ++events;
        recent.push_back(std::to_string(event->index) + " " + event->description);
        if (recent.size() > 25) recent.pop_front();
        const std::string failure = check.Check(*event);
        if (failure.empty()) continue;
        std::printf("win32 monkey seed %llu failed at event %d (%s): %s\nthe events up to it:\n",
                    static_cast<unsigned long long>(record.Seed()), event->index,
                    event->description.c_str(), failure.c_str());
        for (const std::string& e : recent) std::printf("  %s\n", e.c_str());
        return 1;
    }
    if (!record.Ended()) {
        std::printf("win32 monkey seed %llu: %s\n", static_cast<unsigned long long>(record.Seed()),
                    record.Error().c_str());
        return 1;
    }
    std::printf(
        "win32 monkey seed %llu: %d events, %d presses checked (%d lines, %d error dialogs)\n",
        static_cast<unsigned long long>(record.Seed()), events, check.Presses(), check.Results(),
        check.Dialogs());
    return 0;
}
