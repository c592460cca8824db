// Checks the record of a monkey run, the Qt window's (tests/monkey/WindowMonkeyTest.cpp) or the
// Windows program's (tests/win32/MonkeyMain.cpp), on Linux, where the MPFR reading is: every
// event against the field rules, every press against the reading.
// monkey_record_check RECORD
#include <cstdio>
#include <deque>
#include <string>

#include "tests/monkey/MonkeyRecord.h"
#include "tests/monkey/TRecordCheck.h"

using namespace complexcalc::monkey;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: monkey_record_check RECORD\n", stderr);
        return 2;
    }
    RecordReader record(argv[1]);
    if (!record.Opened()) {
        std::fprintf(stderr, "no monkey record in %s\n", argv[1]);
        return 1;
    }
    const RecordHeader& header = record.Header();
    const std::string run = header.frontEnd + " monkey seed " + std::to_string(header.seed);
    TRecordCheck check(header.decimal, header.thousands);
    std::deque<std::string> recent;
    int events = 0;
    while (const auto event = record.Next()) {
        ++events;
        recent.push_back(std::to_string(event->index) + " " + event->description);
        if (recent.size() > 25) recent.pop_front();
        const std::string failure = check.Check(*event);
        if (failure.empty()) continue;
        std::printf("%s failed at event %d (%s): %s\nthe events up to it:\n", run.c_str(),
                    event->index, event->description.c_str(), failure.c_str());
        for (const std::string& e : recent) std::printf("  %s\n", e.c_str());
        return 1;
    }
    if (!record.Ended()) {
        std::printf("%s: %s\n", run.c_str(), record.Error().c_str());
        return 1;
    }
    std::printf("%s: %d events, %d presses checked (%d lines, %d error dialogs)\n", run.c_str(),
                events, check.Presses(), check.Results(), check.Dialogs());
    return 0;
}
