/*
 * Reads the peak working set of a process through the process-status API, giving 0 when the query
 * fails.
 */
#include "tests/win32/PeakWorkingSet.h"

#include <psapi.h>

namespace complexcalc::win32test {

SIZE_T PeakWorkingSet(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return 0;
    return counters.PeakWorkingSetSize;
}

}  // namespace complexcalc::win32test
