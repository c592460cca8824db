// The real program started where it cannot open a window: it must end with status 1 and one
// line on stderr saying why, not abort() with Qt's lines.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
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

// Starts the program with the test's environment less every display and platform choice,
// plus DISPLAY=`display` when given.
Ended RunProgram(const std::optional<std::string>& display) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (name == "DISPLAY" || name == "QT_QPA_PLATFORM" || name == "WAYLAND_DISPLAY") continue;
        variables.push_back(variable);
    }
    if (display) variables.push_back("DISPLAY=" + *display);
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
    char program[] = PROGRAM_PATH;
    char* arguments[] = {program, nullptr};
    pid_t child = 0;
    Ended ended;
    if (posix_spawn(&child, program, &actions, nullptr, arguments, environment.data()) == 0) {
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

// A display number that no X server on this machine listens on.
std::string DeadDisplay() {
    for (int number = 99;; ++number) {
        struct stat socket {};
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        if (stat(path.c_str(), &socket) != 0) return ":" + std::to_string(number);
    }
}

struct DisplayCase {
    const char* name;
    std::optional<std::string> display;  // nullopt: unset; "dead": a display with no server
    const char* reason;                  // what the line must say
};

void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.name;
}

class NoDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplayTest, EndsWithOneLineAndStatusOne) {
    const DisplayCase& c = GetParam();
    const std::optional<std::string> display =
        c.display == "dead" ? std::optional(DeadDisplay()) : c.display;
    const Ended ended = RunProgram(display);
    EXPECT_EQ(ended.status, 1) << ended.stderrText;
    EXPECT_EQ(ended.stdoutText, "");
    const std::string prefix = "complexcalc: cannot open a window: ";
    std::string reason = c.reason;
    if (c.display == "dead") reason += *display + "\"";
    EXPECT_EQ(ended.stderrText, prefix + reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplayTest,
    testing::Values(DisplayCase{"unset", std::nullopt, "no X display (\"DISPLAY\" is unset)"},
                    DisplayCase{"empty", "", "no X display (\"DISPLAY\" is empty)"},
                    DisplayCase{"dead", "dead", "no X display at \""}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

}  // namespace
