#pragma once

#include <QApplication>
#include <exception>
#include <string_view>

namespace complexcalc::window {

// The application object: takes "MAINICON" as the application icon and is the one
// top-level handler of errors that escape an event handler or a command.
class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error dialog; returns on OK with the x87 unit in its working state, and
    // ends the process with exit code 0 on Cancel, Escape or the close button.
    static void HandleException(std::string_view message);

    // Runs `command` so that no error unwinds through the Qt frames that called it.
    template <typename Command>
    static void Guard(Command&& command) {
        try {
            command();
        } catch (const std::exception& error) {
            HandleException(error.what());
        } catch (...) {
            HandleException({});
        }
    }

    // The caption of the error dialog: the executable's file name without folder and
    // extension.
    static QString Title();
};

}  // namespace complexcalc::window
