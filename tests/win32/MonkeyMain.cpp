// The seeded monkey of the Windows program: random real input into the running program, checked
// for its liveness after every event; what it shows is written to a record that the Linux check
// (tests/monkey/MonkeyRecordCheck.cpp) holds to the MPFR reading and the field rules.
// win32_monkey PROGRAM DECIMAL RECORD [--seed N] [--events N]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/win32/ProbeBlock.h"
#include "tests/win32/TMonkey.h"
#include "tests/win32/TMonkeyRecord.h"
#include "tests/win32/TProgram.h"
#include "tests/win32/TStallWatch.h"
#include "win32/Utf.h"

using namespace complexcalc::win32test;

namespace {

// The user's thousands separator as this run's locale has it; the program's is the same until
// the monkey changes its decimal separator, which leaves this one as it is.
std::string Thousands() {
    wchar_t thousands[8] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, thousands, 8);
    return complexcalc::win32::Narrow(thousands);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fputs("usage: win32_monkey PROGRAM DECIMAL RECORD [--seed N] [--events N]\n", stderr);
        return 2;
    }
    unsigned long long seed = 20261216;
    int events = 3000;
    for (int i = 4; i + 1 < argc; i += 2) {
        if (std::wstring(argv[i]) == L"--seed") seed = std::wcstoull(argv[i + 1], nullptr, 10);
        if (std::wstring(argv[i]) == L"--events") events = std::wcstol(argv[i + 1], nullptr, 10);
    }
    const std::string decimal = complexcalc::win32::Narrow(argv[2]);

    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(ProbeBlock), kProbeBlockName);
    auto* probe = static_cast<ProbeBlock*>(
        MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(ProbeBlock)));
    if (probe == nullptr) {
        std::puts("monkey: no memory shared with the probe");
        return 1;
    }
    TProgram program(argv[1]);
    if (!program.Started()) {
        std::puts("monkey: the program showed no window");
        return 1;
    }
    if (!program.LoadInto(TProgram::BesideThisProgram(L"win32_input-probe.dll")) ||
        probe->ready != 1) {
        std::puts("monkey: the probe could not be loaded into the program");
        return 1;
    }
    TMonkeyRecord record(
        argv[3], {.frontEnd = "win32", .seed = seed, .decimal = decimal, .thousands = Thousands()});
    if (!record.Opened()) {
        std::puts("monkey: the record could not be written");
        return 1;
    }
    TMonkey monkey(program, *probe, record, seed, decimal);
    const ULONGLONG start = GetTickCount64();
    // A run of the stage's length takes two minutes under load; one of ten has hung.
    TStallWatch watch(600000);
    watch.Begin("the monkey's run");
    if (!monkey.Run(events)) return 1;
    watch.End();
    record.Close(monkey.Events(), monkey.Presses());
    std::printf("monkey seed %llu: %d events, %d presses, %llu seconds\n", seed, monkey.Events(),
                monkey.Presses(), (GetTickCount64() - start) / 1000);
    return 0;
}
