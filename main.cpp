#include "form/StartUp.h"
#include "platform/RegionalSettings.h"
#include "window/OpenApplication.h"
#include "window/TWindow.h"

int main(int, char** argv) {
    using namespace complexcalc;
    using namespace complexcalc::window;
    const std::unique_ptr<platform::RegionalSettings> settings = platform::CreateRegionalSettings();
    const platform::NumberSeparators separators = form::StartUp(*settings);

    // The program reads no command line: Qt sees only the program's own name.
    static int argc = 1;
    static char* arguments[] = {argv[0], nullptr};
    const std::unique_ptr<TApplication> application = OpenApplication(argc, arguments);

    TWindow window(*settings, separators);
    Window = &window;
    window.show();
    application->exec();
    return 0;
}
