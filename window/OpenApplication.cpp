#include "window/OpenApplication.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace complexcalc::window {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;

std::string WhyNoWindow() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::string_view(platform) != "xcb") {
        return std::string("the window system \"") + platform + "\" did not start";
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr) return "no X display (\"DISPLAY\" is unset)";
    if (*display == '\0') return "no X display (\"DISPLAY\" is empty)";
    return std::string("no X display at \"") + display + "\"";
}

void HoldStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's only fatal message while the application object is made: no platform plugin.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "complexcalc: cannot open a window: %s\n", WhyNoWindow().c_str());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    held.push_back({type, context.file ? context.file : "",
                    context.function ? context.function : "",
                    context.category ? context.category : "", context.line, text});
}

}  // namespace

std::unique_ptr<TApplication> OpenApplication(int& argc, char** argv) {
    // Fontconfig reads its configuration and its font caches on a thread of its own while Qt
    // connects to the display and loads its platform: Qt's font database, which the window's
    // first font fills, then finds them read.
    std::thread fonts([] { FcInit(); });
    passOn = qInstallMessageHandler(HoldStartUpMessage);
    auto application = std::make_unique<TApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    fonts.join();
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        passOn(message.type, context, message.text);
    }
    held.clear();
    return application;
}

}  // namespace complexcalc::window
