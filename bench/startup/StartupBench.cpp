// Start-up time and peak memory of the calculator against a bare Qt window, measured from
// outside: the harness listens on the X server for the first top-level window that a freshly
// spawned program maps, and takes the child's peak resident size from wait4 after ending it.
// Run under an X server without other clients:
//   xvfb-run -a startup_bench ROUNDS CALCULATOR BARE_WINDOW [MORE_YARDSTICKS...]
// The first program is compared with each of the others. Each program gets the harness's own
// runtime folder as XDG_RUNTIME_DIR, which is removed at the end.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double milliseconds;
    long peakKiB;
};

// Waits up to `timeout` for a MapNotify of a child of the root window.
bool WaitForMap(Display* display, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
                return true;
            }
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        poll(&descriptor, 1, static_cast<int>(std::max<long>(1, left.count())));
    }
    return false;
}

std::optional<Run> Measure(Display* display, const std::string& program) {
    XSync(display, True);  // drop what earlier runs left
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        std::perror("posix_spawn");
        return std::nullopt;
    }
    const bool shown = WaitForMap(display, std::chrono::seconds(20));
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let the first paint happen, so the memory figure covers a window the user can see.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!shown) {
        std::fprintf(stderr, "%s showed no window\n", program.c_str());
        return std::nullopt;
    }
    return Run{elapsed, usage.ru_maxrss};
}

// A runtime folder of the harness's own, mode 0700 as mkdtemp makes it, for the programs it
// starts: without one Qt warns at every start and falls back to a folder of its choosing.
class RuntimeFolder {
  public:
    RuntimeFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = (tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
        pattern += "/startup-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            return;
        }
        path_ = pattern;
        setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~RuntimeFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    bool Made() const { return !path_.empty(); }

  private:
    std::string path_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS CALCULATOR BARE_WINDOW [MORE_YARDSTICKS...]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> programs(argv + 2, argv + argc);
    const std::size_t count = programs.size();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display: run under xvfb-run -a\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const RuntimeFolder runtime;
    if (!runtime.Made()) return 2;

    std::vector<std::vector<double>> times(count), memory(count);
    // One warm-up each, so that all start with their libraries in the page cache.
    for (const std::string& program : programs) Measure(display, program);
    for (int round = 0; round < rounds; ++round) {
        // Rotate which program goes first, so drift in the machine hits all alike.
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (static_cast<std::size_t>(round) + k) % count;
            const std::optional<Run> run = Measure(display, programs[which]);
            if (!run) return 1;
            times[which].push_back(run->milliseconds);
            memory[which].push_back(static_cast<double>(run->peakKiB));
        }
    }
    XCloseDisplay(display);

    std::printf("%d rounds; time from spawn to the window's MapNotify; peak RSS from wait4\n",
                rounds);
    for (std::size_t i = 0; i < count; ++i) {
        std::printf("%-45s median %6.1f ms (min %6.1f, max %6.1f)  peak RSS median %6.0f KiB\n",
                    programs[i].c_str(), Median(times[i]),
                    *std::min_element(times[i].begin(), times[i].end()),
                    *std::max_element(times[i].begin(), times[i].end()), Median(memory[i]));
    }
    for (std::size_t i = 1; i < count; ++i) {
        std::printf("vs %s: time ratio %.3f, extra peak memory %.2f MiB\n", programs[i].c_str(),
                    Median(times[0]) / Median(times[i]),
                    (Median(memory[0]) - Median(memory[i])) / 1024.0);
    }
    return 0;
}
