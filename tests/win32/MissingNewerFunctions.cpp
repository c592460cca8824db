#include "win32/NewerFunctions.h"

namespace complexcalc::win32 {

// Windows 7 SP1, 8 and 8.1 have none of them: the window must make do with the older ways.
NewerFunctions ResolveNewerFunctions() {
    return {};
}

}  // namespace complexcalc::win32
