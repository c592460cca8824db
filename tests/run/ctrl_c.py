"""Starts `bash tools/run.sh` without a display in a terminal of its own, waits for the
calculator's window on the virtual X server, and presses Ctrl+C there, TRIES times in a row.
Each time the calculator must have a runtime folder of mode 0700 and a session bus there, and
run.sh must exit 0, say nothing after its "End it with Ctrl+C." line, and leave nothing behind:
no process it started, no file in /tmp or in ~/.dbus.

    python3 ctrl_c.py TRIES

Run it with a /tmp of its own (stage 39-run-ctrl-c mounts one), so that the listing of /tmp
before and after is this run's alone. Its last line, once every try passed, is "N tries passed".
"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import time

TITLE = "Калькулятор комплексных чисел"
LAST_LINE = b"End it with Ctrl+C."
MARK = "COMPLEXCALC_CTRL_C_TRY"
trying = None  # the mark of the try under way


def fail(message, transcript=b""):
    """Says why the try failed and ends what is still running of it."""
    print(f"FAILED: {message}")
    if transcript:
        print("what the terminal showed:")
        print(transcript.decode(errors="replace"))
    if trying:
        end(marked(trying))
    sys.exit(1)


def end(processes):
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        for pid in processes:
            try:
                os.kill(pid, signal_number)
            except ProcessLookupError:
                pass
        time.sleep(2)


def listing(folder):
    """Every path under `folder`, but none in this clone, which may be under /tmp too."""
    found = set()
    for root, folders, files in os.walk(folder):
        folders[:] = [f for f in folders if os.path.join(root, f) != os.getcwd()]
        for name in folders + files:
            found.add(os.path.join(root, name))
    return found


def of_display(path, display):
    """Whether a file in ~/.dbus can be of a program on `display`: D-Bus's X11 autolaunch names
    its file for the display ("MACHINE-ID-12"), and one for another display is another's."""
    match = re.fullmatch(r"[0-9a-f]{32}-([0-9]+)", os.path.basename(path))
    return os.path.isfile(path) and (not match or f":{match.group(1)}" == display)


def environment(pid):
    try:
        with open(f"/proc/{pid}/environ", "rb") as f:
            entries = f.read().split(b"\0")
    except OSError:
        return {}
    return dict(e.decode(errors="replace").split("=", 1) for e in entries if b"=" in e)


def network_namespace(pid):
    try:
        return os.readlink(f"/proc/{pid}/ns/net")
    except OSError:
        return None


def marked(mark, display=None):
    """The processes that carry this try's mark, which everything started by run.sh inherits, or
    name `display`, which a daemon that sheds its environment keeps (D-Bus's X11 autolaunch)."""
    processes = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        # The check runs in a network namespace of its own, whose X displays are its own: a
        # process of another one on a display of the same number is another's.
        if network_namespace(pid) != network_namespace("self"):
            continue
        seen = environment(pid)
        if seen.get(MARK) == mark or (display and seen.get("DISPLAY") == display):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    processes[int(pid)] = f.read().replace(b"\0", b" ").decode(errors="replace")
            except OSError:
                pass
    return processes


def calculator(mark):
    for pid, command in marked(mark).items():
        if command.startswith("./build/complexcalc"):
            return pid
    return None


class Terminal:
    def __init__(self, command, variables):
        self.output = b""
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.execvpe(command[0], command, variables)

    def read(self, seconds):
        """Reads what the terminal shows for up to `seconds`; False once it is closed."""
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return True
        try:
            data = os.read(self.master, 65536)
        except OSError:  # Linux's way of saying that the other side closed
            data = b""
        self.output += data
        return bool(data)


def window_shown(pid):
    """Whether the window is on the calculator's display, asked with its credentials."""
    seen = environment(pid)
    if not seen.get("DISPLAY"):
        return False
    variables = {k: seen[k] for k in ("DISPLAY", "XAUTHORITY") if k in seen}
    found = subprocess.run(["xwininfo", "-name", TITLE], env=variables,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return found.returncode == 0


def one_try(number):
    global trying
    mark = trying = f"{number}-{os.getpid()}"
    dbus_folder = os.path.expanduser("~/.dbus")
    tmp_before, dbus_before = listing("/tmp"), listing(dbus_folder)
    # No display and no platform choice (tools/test.sh gives the stages "offscreen").
    variables = {k: v for k, v in os.environ.items()
                 if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    variables[MARK] = mark
    terminal = Terminal(["bash", "tools/run.sh"], variables)

    deadline = time.monotonic() + 60
    program = None
    while True:
        if time.monotonic() > deadline:
            fail(f"try {number}: no calculator window within a minute", terminal.output)
        if not terminal.read(0.1):
            fail(f"try {number}: run.sh ended before Ctrl+C", terminal.output)
        program = program or calculator(mark)
        if program and LAST_LINE in terminal.output and window_shown(program):
            break
    seen = environment(program)
    display = seen["DISPLAY"]
    # A moment with the window up, as a user's Ctrl+C comes: Qt reaches for its session bus
    # after the window shows.
    time.sleep(2)
    started = marked(mark, display)
    runtime = seen.get("XDG_RUNTIME_DIR", "")
    if not os.path.isdir(runtime) or os.stat(runtime).st_mode & 0o777 != 0o700:
        fail(f"try {number}: the calculator's runtime folder '{runtime}' is not of mode 0700")
    bus = seen.get("DBUS_SESSION_BUS_ADDRESS", "")
    if bus != f"unix:path={runtime}/bus" or not os.path.exists(f"{runtime}/bus"):
        fail(f"try {number}: the calculator's session bus '{bus}' is not in its runtime folder")

    os.write(terminal.master, b"\x03")
    deadline = time.monotonic() + 30
    while terminal.read(0.1):
        if time.monotonic() > deadline:
            fail(f"try {number}: run.sh still running 30 s after Ctrl+C", terminal.output)
    _, status = os.waitpid(terminal.pid, 0)
    os.close(terminal.master)

    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        fail(f"try {number}: run.sh ended with wait status {status}, not exit 0", terminal.output)
    after = terminal.output.split(LAST_LINE, 1)[1].replace(b"\r\n", b"\n")
    # The terminal echoes the key as "^C"; nothing else may follow.
    if after.strip(b"\n") != b"^C":
        fail(f"try {number}: after Ctrl+C the terminal showed {after!r}", terminal.output)
    left = marked(mark, display)
    if left:
        fail(f"try {number}: still running after run.sh ended: {left} (of {started})")
    new_tmp = sorted(listing("/tmp") - tmp_before)
    if new_tmp:
        fail(f"try {number}: left in /tmp: {new_tmp}")
    new_dbus = sorted(p for p in listing(dbus_folder) - dbus_before if of_display(p, display))
    if new_dbus:
        fail(f"try {number}: left in ~/.dbus: {new_dbus}")
    return len(started)


def main():
    tries = int(sys.argv[1])
    counts = [one_try(number) for number in range(1, tries + 1)]
    print(f"processes of each try: {counts}")
    print(f"{tries} tries passed")


main()
