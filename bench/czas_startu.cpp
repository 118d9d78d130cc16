// SPDX-License-Identifier: GPL-3.0-or-later
// Times one start of a program: from the moment it is started until its
// window with the given title is viewable, and until the program has first
// drawn into it; and its peak resident memory.
//   czas_startu TITLE PROGRAM [ARGUMENTS...]
// prints "<viewable ms> <drawn ms> <peak kilobytes>" on one line.
//
// The X server tells both moments, with no polling. The root window's
// substructure events are selected before the program starts: a top-level
// window's CreateNotify arrives as it is created, and its MapNotify as soon
// as the server maps it. Without a window manager, as under Xvfb, a mapped
// top-level window is viewable at that moment. Each new top-level window
// gets a DAMAGE object at its creation, so the first drawing into it (the
// program's first paint) is reported too. The clock is CLOCK_MONOTONIC, read
// just before the program is spawned and as each event is read.
//
// Once drawn, the program is left for a tenth of a second, asked to close its
// window as a window manager would (WM_DELETE_WINDOW), and reaped; its peak
// resident memory is the kernel's own count for the process (wait4).

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr);
    std::string value;
    if (r) {
        value.assign(static_cast<const char*>(xcb_get_property_value(r)),
                     std::size_t(xcb_get_property_value_length(r)));
        std::free(r);
    }
    return value;
}

// Waits up to `ms` for the child to end; false if it is still running.
bool reap(pid_t pid, int ms, int& status, rusage& usage) {
    for (int waited = 0; waited <= ms; waited += 5) {
        const pid_t r = wait4(pid, &status, WNOHANG, &usage);
        if (r == pid)
            return true;
        if (r < 0 && errno != EINTR)
            return false;
        usleep(5000);
    }
    return false;
}

int fail(const char* what) {
    std::fprintf(stderr, "czas_startu: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return fail("usage: czas_startu TITLE PROGRAM [ARGUMENTS...]");
    const std::string title = argv[1];

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(c, "WM_DELETE_WINDOW");

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        return fail("the display has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the selection is in force before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    pid_t pid = 0;
    const double start = now();
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0)
        return fail("cannot start the program");

    double viewable = -1, drawn = -1;
    xcb_window_t window = XCB_WINDOW_NONE;
    std::vector<std::pair<xcb_window_t, double>> firstDrawn; // per top-level window
    const double deadline = start + 20000;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while ((viewable < 0 || drawn < 0) && now() < deadline) {
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c))
                break;
            poll(&fd, 1, 100);
            continue;
        }
        const double at = now();
        const std::uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(e);
            xcb_damage_create(c, xcb_generate_id(c), create->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
            firstDrawn.emplace_back(create->window, -1);
        } else if (type == damageNotify) {
            const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            for (auto& [w, t] : firstDrawn)
                if (w == d->drawable && t < 0)
                    t = at;
        } else if (type == XCB_MAP_NOTIFY && viewable < 0) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
            std::string name = property(c, map->window, netWmName, utf8);
            if (name.empty())
                name = property(c, map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            if (name == title) {
                viewable = at;
                window = map->window;
            }
        }
        // X errors (a window gone before its DAMAGE object was made) end here.
        std::free(e);
        for (const auto& [w, t] : firstDrawn)
            if (w == window && t >= 0)
                drawn = t;
    }

    int status = 0;
    rusage usage{};
    if (viewable < 0 || drawn < 0) {
        kill(pid, SIGKILL);
        reap(pid, 5000, status, usage);
        return fail(viewable < 0 ? "no window with that title was shown"
                                 : "the window was never drawn");
    }

    usleep(100000);
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = window;
    close.type = protocols;
    close.data.data32[0] = deleteWindow;
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
    xcb_flush(c);
    if (!reap(pid, 5000, status, usage)) {
        kill(pid, SIGKILL);
        reap(pid, 5000, status, usage);
        return fail("the program did not close its window");
    }
    xcb_disconnect(c);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fail("the program did not end cleanly");

    std::printf("%.3f %.3f %ld\n", viewable - start, drawn - start, usage.ru_maxrss);
    return 0;
}
