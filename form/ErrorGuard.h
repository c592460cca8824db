#pragma once

#include <exception>

#include "form/ErrorReport.h"

namespace complexcalc::form {

// Runs `command`, the handling of one event, so that no error unwinds through the toolkit's
// frames that called it: an error goes to ReportError with its message.
template <typename Command>
void Guard(Command&& command, const AskAboutError& ask) {
    try {
        command();
    } catch (const std::exception& error) {
        ReportError(error.what(), ask);
    } catch (...) {
        ReportError({}, ask);
    }
}

}  // namespace complexcalc::form
