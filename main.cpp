#include <QApplication>
#include <QFont>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "form/Layout.h"
#include "form/StartUp.h"
#include "platform/RegionalSettings.h"
#include "window/FontHeight.h"
#include "window/OpenApplication.h"
#include "window/TWindow.h"
#include "window/ThemeTextScale.h"

int main(int, char** argv) {
    using namespace complexcalc;
    using namespace complexcalc::window;
#ifdef __GLIBC__
    // Large blocks that live only for a moment (the icon property that Qt writes for a dialog,
    // 0.5 MiB, and an image copy of 256 KiB) go back to the system when freed: with a fixed
    // threshold glibc no longer raises it after the first one and keeps the later ones in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const std::unique_ptr<platform::RegionalSettings> settings = platform::CreateRegionalSettings();
    const platform::NumberSeparators separators = form::StartUp(*settings);

    // The program reads no command line: Qt sees only the program's own name.
    static int argc = 1;
    static char* arguments[] = {argv[0], nullptr};
    const std::unique_ptr<TApplication> application = OpenApplication(argc, arguments);

    // Qt's text boxes lay out their still empty text in the application font before they take
    // the window's: with the window's font as the application font while the window is built,
    // no font engine is loaded that nothing shows.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(
        FontOfHeight(applicationFont, ThemeTextScale()(form::kWindow.fontHeight)));
    TWindow window(*settings, separators);
    QApplication::setFont(applicationFont);
    Window = &window;
    TApplication::CreateNativeWindow(window);
    window.show();
    application->exec();
    return 0;
}
