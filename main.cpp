#include "Fpu.h"
#include "RegionalSettings.h"
#include "TApplication.h"
#include "TWindow.h"

int main(int, char** argv) {
    using namespace complexcalc;
    platform::SetFpuWorkingState();
    const std::unique_ptr<platform::RegionalSettings> settings = platform::CreateRegionalSettings();
    settings->Initialise();
    const platform::NumberSeparators separators = settings->Read();
    SetCurrentDecimalSeparator(separators.decimal);

    // The program reads no command line: Qt sees only the program's own name.
    static int argc = 1;
    static char* arguments[] = {argv[0], nullptr};
    TApplication application(argc, arguments);

    TWindow window(*settings, separators);
    Window = &window;
    window.show();
    application.exec();
    return 0;
}
