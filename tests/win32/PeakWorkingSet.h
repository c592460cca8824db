#pragma once

#include <windows.h>

namespace complexcalc::win32test {

// The most memory `process` has held in physical pages since it started, in bytes; 0 when it
// cannot be read.
SIZE_T PeakWorkingSet(HANDLE process);

}  // namespace complexcalc::win32test
