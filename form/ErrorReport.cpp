/*
 * Builds the error dialog's caption and text and handles each error that escaped an event.
 * ReportError puts the x87 unit into its working state, counts the dialog as open while the
 * front-end's ask callback waits for the answer, and ends the process unless the answer is to go
 * on. ErrorDialogOpen reads that count.
 */
#include "form/ErrorReport.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Fpu.h"

namespace complexcalc::form {

std::string ErrorDialogCaption(std::string_view executablePath) {
    const std::size_t slash = executablePath.find_last_of("\\/");
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    // A leading dot begins a name, not an extension.
    const std::size_t dot = name.find_last_of('.');
    // "complexcalc.exe" gives "complexcalc"; ".profile" has its dot at 0 and stays whole.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

std::string ErrorDialogText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && text.back() != '.') text += '.';
    text +=
        "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
        "Press Cancel to kill the program.";
    return text;
}

namespace {

// The dialogs open now; one event loop runs them, so no lock.
int openDialogs = 0;

}  // namespace

void ReportError(std::string_view message, const AskAboutError& ask) {
    platform::SetFpuWorkingState();
    ++openDialogs;
    const ErrorChoice choice = ask(ErrorDialogText(message));
    --openDialogs;
    if (choice != ErrorChoice::goOn) EndProgram();
    // Set again once the dialog returns, so that on OK the caller goes on in the working state.
    platform::SetFpuWorkingState();
}

bool ErrorDialogOpen() noexcept {
    return openDialogs > 0;
}

void EndProgram() noexcept {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace complexcalc::form
