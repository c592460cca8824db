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

void ReportError(std::string_view message, const AskAboutError& ask) {
    platform::SetFpuWorkingState();
    if (ask(ErrorDialogText(message)) != ErrorChoice::goOn) EndProgram();
    platform::SetFpuWorkingState();
}

void EndProgram() noexcept {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace complexcalc::form
