// Starts a windowed program on the current X server and measures, for one
// run: the time from the process start to the mapping of its window with a
// given title, its peak resident memory once that window is up, how often its
// main thread wakes while the window sits idle, and the time to the mapping
// of its first window of any title (a splash, say: the program's windows are
// those whose _NET_WM_PID is the started process's, as Wine's and Qt's are).
//
// Usage: startup_probe TITLE IDLE_SECONDS COMMAND [ARGS...]
// Prints: "<milliseconds> <peak KiB> <main-thread wake-ups per second>
//          <milliseconds to the first window>"

// Std
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

// System
#include <sys/wait.h>
#include <unistd.h>

// X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string titleOf(Display *display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return title;
}

long pidOf(Display *display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const Atom netPid = XInternAtom(display, "_NET_WM_PID", False);
    long pid = 0;
    if (XGetWindowProperty(display, window, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success && data) {
        if (format == 32 && count == 1)
            pid = *reinterpret_cast<long *>(data);  // Xlib hands 32-bit items over as longs
        XFree(data);
    }
    return pid;
}

// A window may go between the event that names it and the look at it (a
// splash closing): the look then fails, which is no fault of the run.
int ignoreXError(Display *, XErrorEvent *) { return 0; }

long statusField(const std::string &path, const char *field)
{
    std::ifstream in(path);
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    }
    return 0;
}

long mainThreadSwitches(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status";
    return statusField(path, "voluntary_ctxt_switches") + statusField(path, "nonvoluntary_ctxt_switches");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        (void)std::fputs("usage: startup_probe TITLE IDLE_SECONDS COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    const std::string title = argv[1];
    const double idleSeconds = std::stod(argv[2]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        (void)std::fputs("no X display\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    // Without a window manager, every top-level window is a child of the root
    // and its mapping shows there. A window manager first moves it into a
    // frame of its own (which the root sees), then maps it (which only the
    // window and its frame see).
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask | PropertyChangeMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double shownMs = -1;
    double firstMs = -1;
    const auto mapped = [&](Window window) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (firstMs < 0)
            firstMs = ms;
        if (shownMs < 0 && titleOf(display, window) == title)
            shownMs = ms;
    };
    const auto ours = [&](Window window) {
        return pidOf(display, window) == pid || titleOf(display, window) == title;
    };
    while (shownMs < 0 && Clock::now() - start < std::chrono::seconds(30)) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ReparentNotify && ours(event.xreparent.window)) {
                XSelectInput(display, event.xreparent.window, StructureNotifyMask);
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, event.xreparent.window, &attributes) &&
                    attributes.map_state != IsUnmapped)
                    mapped(event.xreparent.window);
            }
            if (event.type == MapNotify && ours(event.xmap.window))
                mapped(event.xmap.window);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (shownMs < 0) {
        (void)kill(pid, SIGTERM);
        (void)std::fprintf(stderr, "no window titled \"%s\" appeared\n", title.c_str());
        return 1;
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the first paint
    const long peakKib = statusField("/proc/" + std::to_string(pid) + "/status", "VmHWM");
    double wakeups = 0;
    if (idleSeconds > 0) {
        const long before = mainThreadSwitches(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        wakeups = double(mainThreadSwitches(pid) - before) / idleSeconds;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %ld %.2f %.1f\n", shownMs, peakKib, wakeups, firstMs);
    return 0;
}
