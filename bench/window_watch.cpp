// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The start-up benchmark's eyes on the X server: prints one line, stamped
// with the wall clock in seconds (the clock of bash's $EPOCHREALTIME), each
// time a top-level window is mapped and the first time anything is drawn
// into it. A map line also gives the CPU time in nanoseconds that the
// window's program (its _NET_WM_PID) has used so far, all threads, or -1:
//
//   map 0x400007 1765640000.123456 29871234
//   paint 0x400007 1765640000.131002
//
// It selects SubstructureNotify on the root window, so the server tells it
// of every top-level window as it is created and mapped. At creation, well
// before a program can draw, it puts a DAMAGE object on the window; the
// server reports the first drawing into the window through it (a Qt window
// has no background of its own for the server to paint, so that is the
// program's first frame). Each line is flushed at once.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

std::string Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06ld", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
    return text;
}

// The process that owns the window, from its _NET_WM_PID, or 0.
uint32_t ProcessOf(xcb_connection_t* connection, xcb_atom_t pidAtom, xcb_window_t window)
{
    Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

// Nanoseconds on the CPU of all the process's threads, those that have ended
// included (the process's CPU clock), or -1. Where that clock cannot be read,
// the sum of the schedstat of the threads still running.
long long CpuNanoseconds(uint32_t pid)
{
    clockid_t clock = 0;
    timespec used{};
    if (pid != 0 && clock_getcpuclockid(static_cast<pid_t>(pid), &clock) == 0 && clock_gettime(clock, &used) == 0)
        return used.tv_sec * 1000000000LL + used.tv_nsec;
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (pid == 0 || error)
        return -1;
    long long total = 0;
    for (const auto& task : tasks) {
        long long onCpu = 0;
        std::ifstream(task.path() / "schedstat") >> onCpu;
        total += onCpu;
    }
    return total;
}

} // namespace

int main(int argc, char* argv[])
{
    // --cpu PID: the CPU time of that process so far, in nanoseconds.
    if (argc == 3 && std::string_view(argv[1]) == "--cpu") {
        std::printf("%lld\n", CpuNanoseconds(static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10))));
        return 0;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_watch: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "window_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    // The extension answers nothing before its version is asked.
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    Owned<xcb_intern_atom_reply_t> pidAtom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 11, "_NET_WM_PID"), nullptr), &std::free);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    std::printf("ready\n");
    std::fflush(stdout);

    // The damage object of each window not yet drawn into.
    std::map<xcb_window_t, xcb_damage_damage_t> watched;
    const uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        Owned<xcb_generic_event_t> owned(event, &std::free);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            const xcb_damage_damage_t id = xcb_generate_id(connection);
            xcb_damage_create(connection, id, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
            watched[created->window] = id;
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            const std::string at = Now();
            const long long cpu = CpuNanoseconds(ProcessOf(connection, pidAtom ? pidAtom->atom : 0, window));
            std::printf("map 0x%x %s %lld\n", window, at.c_str(), cpu);
            std::fflush(stdout);
        } else if (type == damageNotify) {
            const xcb_window_t window = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
            std::printf("paint 0x%x %s\n", window, Now().c_str());
            std::fflush(stdout);
            if (auto found = watched.find(window); found != watched.end()) {
                xcb_damage_destroy(connection, found->second);
                xcb_flush(connection);
                watched.erase(found);
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            // The server frees the damage object with its window.
            watched.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
        }
    }
    return 0;
}
