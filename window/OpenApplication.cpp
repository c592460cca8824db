#include "window/OpenApplication.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "window/DisplayPlatforms.h"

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
// The platforms that the line about a failed start speaks of.
std::vector<std::string> sought;

// Qt tells while it looks for the plugins, before its fatal message, which one it found none of.
bool PluginMissing(const std::string& platform) {
    const QString missing =
        QStringLiteral("Could not find the Qt platform plugin \"%1\"").arg(platform.c_str());
    for (const HeldMessage& message : held) {
        if (message.text.startsWith(missing)) return true;
    }
    return false;
}

// Why no window opened on the display that `variable` names, of the `kind` ("X", "Wayland").
std::string NoDisplay(const std::string& platform, const char* kind, const char* variable) {
    const std::string display = std::string(kind) + " display";
    const char* value = std::getenv(variable);
    if (value == nullptr) return "no " + display + " (\"" + variable + "\" is unset)";
    if (*value == '\0') return "no " + display + " (\"" + variable + "\" is empty)";
    const std::string at = display + " at \"" + value + "\"";
    if (PluginMissing(platform)) return "no Qt plugin for the " + at;
    return "no " + at;
}

std::string WhyNoWindow() {
    std::string why;
    for (const std::string& platform : sought) {
        if (!why.empty()) why += " and ";
        if (platform == "xcb") {
            why += NoDisplay(platform, "X", "DISPLAY");
        } else if (platform.starts_with("wayland")) {
            why += NoDisplay(platform, "Wayland", "WAYLAND_DISPLAY");
        } else {
            why += "the window system \"" + platform + "\" did not start";
        }
    }
    return why;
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
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string platforms =
        DisplayPlatforms(chosen, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    // A failed start of the program's own choice names both kinds of display it looks for,
    // also the one it did not try for want of its variable.
    sought = {"xcb", "wayland"};
    if (chosen != nullptr && *chosen != '\0') {
        sought.clear();
        // A plugin's arguments follow its name: "offscreen:configfile=...".
        for (const QByteArray& item : QByteArray(chosen).split(';')) {
            if (!item.isEmpty()) sought.push_back(item.split(':').first().toLower().toStdString());
        }
    }
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platforms));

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
