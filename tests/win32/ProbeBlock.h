#pragma once

#include <windows.h>

namespace complexcalc::win32test {

// Shared between the monkey and the probe it loads into the program: what the program's thread
// has taken from its queue and which buttons it was told were clicked.
struct ProbeBlock {
    // The number of sentinel keys (F24 released) the program's thread has taken from its queue:
    // every input sent before one has been handled once it is counted.
    volatile LONG sentinels;
    // BN_CLICKED notifications by control id less 100 (win32/ControlIds.h).
    volatile LONG clicks[64];
    // Whether the probe's hooks are in place.
    volatile LONG ready;
};

inline constexpr wchar_t kProbeBlockName[] = L"Local\\complexcalc-monkey-probe";
// The key whose release marks the end of the input of one event: no control of the program
// gives it a meaning.
inline constexpr WORD kSentinelKey = VK_F24;
// A message the probe answers in the program's thread: the user's decimal separator becomes
// the character in wParam, as the regional settings would change it.
inline constexpr wchar_t kSetSeparatorMessage[] = L"complexcalc-monkey-set-separator";

}  // namespace complexcalc::win32test
