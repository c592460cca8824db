#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace complexcalc::form {

// The error dialog's caption: the executable's file name without its folder and its last
// extension ("/usr/bin/complexcalc" and "C:\\x\\complexcalc.exe" give "complexcalc").
std::string ErrorDialogCaption(std::string_view executablePath);

// The error dialog's text, UTF-8 with CR LF line breaks: the message with a full stop appended
// unless it is empty or ends in one, then the two choices. Only the message, never the kind.
std::string ErrorDialogText(std::string_view message);

// The error dialog's buttons, which its text names: going on, the default, with O its access
// key; and ending the program.
inline constexpr std::string_view kErrorDialogOk = "&OK";
inline constexpr std::string_view kErrorDialogCancel = "Cancel";

// What the user answers in the error dialog: OK goes on; Cancel, Escape and the close button
// end the program.
enum class ErrorChoice { goOn, endProgram };

// Shows the dialog through the front-end and carries out the answer.
using AskAboutError = std::function<ErrorChoice(const std::string& text)>;

// The one handling of an error that escaped an event: the x87 unit is put back into its
// working state, the front-end shows the dialog's text and returns the answer; on OK this
// returns with the unit in its working state, otherwise the process ends with exit code 0.
void ReportError(std::string_view message, const AskAboutError& ask);

// Whether ReportError's dialog is open now: while it is, the window takes no press of any kind.
bool ErrorDialogOpen() noexcept;

// Ends the process at once with exit code 0: no further event, no destructor that could show
// or save anything.
[[noreturn]] void EndProgram() noexcept;

}  // namespace complexcalc::form
