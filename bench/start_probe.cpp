// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of the quiz beside those of a bare window.
//
// start_probe RUNS FLOOR_PROGRAM QUIZ_PROGRAM
//
// Starts each program RUNS times, the two taking turns, on the X server of
// $DISPLAY. A start-up lasts from just before the program is spawned to the
// MapNotify of its top-level window, told apart by _NET_WM_PID; the X server
// sends it the moment the window is mapped, so no polling delays it. The
// program then sits idle for half a second before its peak resident set is
// read and it is ended.

#include "statistics.h"

#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double startMs = 0;
    double peakMiB = 0;
};

template<class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

class Display
{
public:
    Display()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("cannot connect to the X server of $DISPLAY");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // New top-level windows are children of the root: their maps are
        // reported to whoever watches the root's substructure.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = internAtom("_NET_WM_PID");
    }
    ~Display() { xcb_disconnect(m_connection); }

    // The time at which a window of `pid` was mapped; throws when the program
    // ends first or takes longer than ten seconds.
    Clock::time_point waitForMap(pid_t pid)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        for (;;) {
            while (auto *event = xcb_poll_for_event(m_connection)) {
                const auto received = Clock::now();
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && windowPid(reinterpret_cast<xcb_map_notify_event_t *>(event)->window) == pid;
                std::free(event);
                if (mapped)
                    return received;
            }
            if (xcb_connection_has_error(m_connection))
                throw std::runtime_error("lost the X server");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                throw std::runtime_error("the program ended before it showed a window");
            if (Clock::now() > deadline)
                throw std::runtime_error("no window was mapped within ten seconds");
            pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&descriptor, 1, 100);
        }
    }

private:
    xcb_atom_t internAtom(const char *name)
    {
        ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    pid_t windowPid(xcb_window_t window)
    {
        ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return -1;
        return pid_t(*static_cast<uint32_t *>(xcb_get_property_value(reply.get())));
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_pidAtom;
};

double peakResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0; // the line is in kB
    throw std::runtime_error("no VmHWM for the program");
}

Sample measure(Display &display, const char *program)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(program), nullptr};

    const auto spawned = Clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error(std::string("cannot start ") + program + ": " + std::strerror(error));

    Sample sample;
    try {
        sample.startMs = std::chrono::duration<double, std::milli>(display.waitForMap(pid) - spawned).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        sample.peakMiB = peakResidentMiB(pid);
    } catch (...) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: start_probe RUNS FLOOR_PROGRAM QUIZ_PROGRAM\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char *floorProgram = argv[2];
    const char *quizProgram = argv[3];

    try {
        Display display;
        // One unmeasured start of each fills the page cache and font caches.
        measure(display, floorProgram);
        measure(display, quizProgram);

        std::vector<double> floorStart, quizStart, floorPeak, quizPeak, startRatio;
        for (int run = 0; run < runs; ++run) {
            // Taking turns at going first spreads any drift of the machine over both.
            Sample floorSample, quizSample;
            if (run % 2 == 0) {
                floorSample = measure(display, floorProgram);
                quizSample = measure(display, quizProgram);
            } else {
                quizSample = measure(display, quizProgram);
                floorSample = measure(display, floorProgram);
            }
            floorStart.push_back(floorSample.startMs);
            quizStart.push_back(quizSample.startMs);
            floorPeak.push_back(floorSample.peakMiB);
            quizPeak.push_back(quizSample.peakMiB);
            startRatio.push_back(quizSample.startMs / floorSample.startMs);
        }

        const Summary floorS = summarise(floorStart), quizS = summarise(quizStart), ratioS = summarise(startRatio);
        const double ratio = quizS.median / floorS.median;
        printRow("start-up, bare window (floor)", format("%.1f ms", floorS.median), spreadOf(floorS, "%.1f"), "", "");
        printRow("start-up, quiz", format("%.1f ms", quizS.median), spreadOf(quizS, "%.1f"), "", "");
        printRow("start-up, quiz / floor", format("%.2f x", ratio),
            "per pair: median " + format("%.2f", ratioS.median) + ", " + spreadOf(ratioS, "%.2f"), "<= 1.30 x",
            verdict(ratio <= 1.3));

        const Summary floorM = summarise(floorPeak), quizM = summarise(quizPeak);
        const double overFloor = quizM.median - floorM.median;
        printRow("peak RSS, bare window (floor)", format("%.1f MiB", floorM.median), spreadOf(floorM, "%.1f"), "", "");
        printRow("peak RSS, quiz", format("%.1f MiB", quizM.median), spreadOf(quizM, "%.1f"), "", "");
        printRow("peak RSS, quiz - floor", format("%+.1f MiB", overFloor), "difference of the medians", "<= +20 MiB",
            verdict(overFloor <= 20.0));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "start_probe: %s\n", error.what());
        return 1;
    }
    return 0;
}
