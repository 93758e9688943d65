// SPDX-License-Identifier: GPL-3.0-or-later
// startwatch: starts a program on the X display and measures it as a user
// meets it: the time until both of its windows are mapped, then its CPU time
// while idle, then its peak resident memory.
//
// startwatch IDLE_SECONDS PROGRAM [ARGS...]
// prints: startup_ms=N idle_cpu_ms=N peak_rss_kb=N
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Far more than either program takes, on a loaded machine too.
constexpr double StartLimit = 60;

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::string WindowName(xcb_connection_t *x, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(x, cookie, nullptr);
    if (!reply)
        return {};
    const std::string name(
        static_cast<const char *>(xcb_get_property_value(reply)), std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

// CPU time of all the process's threads, in nanoseconds.
long long CpuNanoseconds(pid_t pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu)
            total += onCpu;
    }
    closedir(dir);
    return total;
}

long PeakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch IDLE_SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int idleSeconds = std::atoi(argv[1]);

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    // Both windows, by their titles, mapped on the root window. Polled, not
    // waited for: a program that ends or hangs before it shows them would
    // leave the wait, and the benchmark, stopped for ever.
    std::set<std::string> waiting{"Timers", "TCP-Client"};
    pollfd display{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!waiting.empty()) {
        if (xcb_connection_has_error(x)) {
            std::fprintf(stderr, "startwatch: lost the X display\n");
            kill(pid, SIGKILL);
            return 1;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startwatch: %s ended (status %d) before its windows showed\n", argv[2], status);
            return 1;
        }
        if (Now() - start > StartLimit) {
            std::fprintf(stderr, "startwatch: %s showed no windows in %d s\n", argv[2], int(StartLimit));
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        poll(&display, 1, 1000);
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                waiting.erase(WindowName(x, reinterpret_cast<xcb_map_notify_event_t *>(event)->window));
            std::free(event);
        }
    }
    const double mapped = Now();

    // Let start-up work settle, then take the idle CPU over the given seconds.
    sleep(1);
    const long long before = CpuNanoseconds(pid);
    sleep(unsigned(idleSeconds));
    const long long after = CpuNanoseconds(pid);
    const long peak = PeakRssKb(pid);

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("startup_ms=%.1f idle_cpu_ms=%.2f peak_rss_kb=%ld\n", (mapped - start) * 1000.0,
        double(after - before) / 1e6, peak);
    return 0;
}
