// The real program started where it cannot open a window: it must end with status 1 and one
// line on stderr saying why, not abort() with Qt's lines.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Ended {
    int status = -1;  // the exit status, or -1 for a signal or a hang
    std::string stdoutText, stderrText;
};

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(descriptor, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Starts `program` with the test's environment less every display and platform choice, plus
// `added` ("NAME=value").
Ended RunProgram(const std::string& program, const std::vector<std::string>& added) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (name == "DISPLAY" || name == "QT_QPA_PLATFORM" || name == "WAYLAND_DISPLAY") continue;
        variables.push_back(variable);
    }
    variables.insert(variables.end(), added.begin(), added.end());
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);

    // Files, not pipes: nothing can block while the test waits for the end.
    char outName[] = "/tmp/nodisplay-out-XXXXXX";
    char errName[] = "/tmp/nodisplay-err-XXXXXX";
    const int out = mkstemp(outName);
    const int err = mkstemp(errName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    std::string path = program;
    char* arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    Ended ended;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environment.data()) == 0) {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        pid_t done = 0;
        while ((done = waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (done == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        } else if (WIFEXITED(status)) {
            ended.status = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    lseek(out, 0, SEEK_SET);
    lseek(err, 0, SEEK_SET);
    ended.stdoutText = ReadAll(out);
    ended.stderrText = ReadAll(err);
    close(out);
    close(err);
    unlink(outName);
    unlink(errName);
    return ended;
}

// A display number that no X server on this machine listens on: no socket file, and no abstract
// socket either, which X clients try first and which a server with a /tmp of its own (another
// mount namespace) has alone.
std::string DeadDisplay() {
    std::stringstream sockets;
    sockets << std::ifstream("/proc/net/unix").rdbuf();
    for (int number = 99;; ++number) {
        struct stat socket {};
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        if (stat(path.c_str(), &socket) != 0 &&
            sockets.str().find(" @" + path + "\n") == std::string::npos) {
            return ":" + std::to_string(number);
        }
    }
}

// A Wayland display that cannot be there: its folder does not exist.
constexpr const char* kDeadWayland = "/nonexistent/wayland-0";

// The program copied into a folder of its own, beside a qt.conf that gives Qt no plugins: the
// start of a system where Qt's Wayland plugin is not installed.
class WithoutPlugins {
  public:
    WithoutPlugins() {
        char name[] = "/tmp/nodisplay-plugins-XXXXXX";
        folder_ = mkdtemp(name);
        std::filesystem::copy_file(PROGRAM_PATH, folder_ / "complexcalc");
        std::ofstream(folder_ / "qt.conf") << "[Paths]\nPlugins=/nonexistent\n";
    }
    ~WithoutPlugins() { std::filesystem::remove_all(folder_); }
    std::string Program() const { return folder_ / "complexcalc"; }

  private:
    std::filesystem::path folder_;
};

struct DisplayCase {
    const char* name;
    std::vector<std::string> variables;  // "@X" stands for an X display with no server
    std::string reason;                  // what the line must say, "@X" as above
    bool withoutPlugins = false;
};

void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.name;
}

std::string WithDeadDisplay(std::string text, const std::string& display) {
    for (std::size_t at; (at = text.find("@X")) != std::string::npos;) text.replace(at, 2, display);
    return text;
}

class NoDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplayTest, EndsWithOneLineAndStatusOne) {
    const DisplayCase& c = GetParam();
    const std::string dead = DeadDisplay();
    std::vector<std::string> variables;
    for (const std::string& variable : c.variables) {
        variables.push_back(WithDeadDisplay(variable, dead));
    }
    std::optional<WithoutPlugins> copy;
    if (c.withoutPlugins) copy.emplace();
    const Ended ended = RunProgram(copy ? copy->Program() : PROGRAM_PATH, variables);
    EXPECT_EQ(ended.status, 1) << ended.stderrText;
    EXPECT_EQ(ended.stdoutText, "");
    EXPECT_EQ(ended.stderrText,
              "complexcalc: cannot open a window: " + WithDeadDisplay(c.reason, dead) + "\n");
}

const std::string kNoX = "no X display (\"DISPLAY\" is unset)";
const std::string kNoWayland = "no Wayland display (\"WAYLAND_DISPLAY\" is unset)";
const std::string kDeadX = "no X display at \"@X\"";
const std::string kDeadW = std::string("no Wayland display at \"") + kDeadWayland + "\"";
const std::string kWayland = std::string("WAYLAND_DISPLAY=") + kDeadWayland;

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplayTest,
    testing::Values(
        DisplayCase{"unset", {}, kNoX + " and " + kNoWayland},
        DisplayCase{"empty", {"DISPLAY="}, "no X display (\"DISPLAY\" is empty) and " + kNoWayland},
        DisplayCase{"dead", {"DISPLAY=@X"}, kDeadX + " and " + kNoWayland},
        DisplayCase{"dead_wayland", {kWayland}, kNoX + " and " + kDeadW},
        DisplayCase{"both_dead", {"DISPLAY=@X", kWayland}, kDeadX + " and " + kDeadW},
        DisplayCase{"no_wayland_plugin",
                    {kWayland},
                    kNoX + " and no Qt plugin for the Wayland display at \"" + kDeadWayland + "\"",
                    true},
        // A platform that the user chose is the only one the line speaks of.
        DisplayCase{"users_choice", {"QT_QPA_PLATFORM=xcb", kWayland}, kNoX}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

}  // namespace
