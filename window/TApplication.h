#pragma once

#include <QApplication>
#include <string>
#include <utility>

#include "form/ErrorGuard.h"

namespace complexcalc::window {

// The application object: takes "MAINICON" as the application icon and is the one
// top-level handler of errors that escape an event handler or a command.
class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Makes the native window of `window`, a top-level widget, with the application icon. Qt
    // would copy every size of it twice on the way into the X11 icon property (0.7 MiB of fresh
    // pages): there the property is written once, straight from the stored pixels.
    static void CreateNativeWindow(QWidget& window);

    // Runs `command` so that no error unwinds through the Qt frames that called it: an error
    // goes to the error dialog, which returns on OK with the x87 unit in its working state and
    // ends the process with exit code 0 on Cancel, Escape or the close button.
    template <typename Command>
    static void Guard(Command&& command) {
        form::Guard(std::forward<Command>(command), AskAboutError);
    }

    // The caption of the error dialog: the executable's file name without folder and
    // extension.
    static QString Title();

  private:
    // The error dialog over the active window, and the user's answer.
    static form::ErrorChoice AskAboutError(const std::string& text);
};

}  // namespace complexcalc::window
