// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal input method for weston (the path of its [input-method]
// section, started by weston in place of its on-screen keyboard). Once the
// file that FRAKCIK_METODA_PISZ names exists, the next text input that tells
// its text gets "5a" committed, as a tap on "5" and one on "a" of an
// on-screen keyboard would; after that the method only follows along. Until
// the test makes that file it types nothing: weston starts one input method
// for all its clients, and every edit that takes the focus on the way (the
// practice window's slots, in tests before the program's) would otherwise
// take the one commit meant for the program's numerator.

#include "input-method-unstable-v1-client-protocol.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <wayland-client.h>

namespace {

zwp_input_method_v1* g_method = nullptr;
bool g_committed = false;
uint32_t g_serial = 0; // of the text input's last told state

// Once the text input has told its text, the keyboard "types".
void onSurroundingText(void*, zwp_input_method_context_v1* context, const char* text, uint32_t,
                       uint32_t) {
    const char* pisz = std::getenv("FRAKCIK_METODA_PISZ");
    if (g_committed || !pisz || access(pisz, F_OK) != 0)
        return;
    g_committed = true;
    zwp_input_method_context_v1_commit_string(context, g_serial, "5a");
    std::printf("metoda_wayland: committed \"5a\" after \"%s\"\n", text);
    std::fflush(stdout);
}
void onReset(void*, zwp_input_method_context_v1*) {}
void onContentType(void*, zwp_input_method_context_v1*, uint32_t, uint32_t) {}
void onInvokeAction(void*, zwp_input_method_context_v1*, uint32_t, uint32_t) {}
void onPreferredLanguage(void*, zwp_input_method_context_v1*, const char*) {}
void onCommitState(void*, zwp_input_method_context_v1*, uint32_t serial) {
    g_serial = serial;
}

const zwp_input_method_context_v1_listener kContextListener = {
    onSurroundingText, onReset, onContentType, onInvokeAction, onCommitState, onPreferredLanguage,
};

void onActivate(void*, zwp_input_method_v1*, zwp_input_method_context_v1* context) {
    zwp_input_method_context_v1_add_listener(context, &kContextListener, nullptr);
}

void onDeactivate(void*, zwp_input_method_v1*, zwp_input_method_context_v1* context) {
    zwp_input_method_context_v1_destroy(context);
}

const zwp_input_method_v1_listener kMethodListener = {onActivate, onDeactivate};

void onGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, zwp_input_method_v1_interface.name) == 0) {
        g_method = static_cast<zwp_input_method_v1*>(
            wl_registry_bind(registry, name, &zwp_input_method_v1_interface, 1));
        zwp_input_method_v1_add_listener(g_method, &kMethodListener, nullptr);
    }
}
void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "metoda_wayland: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (!g_method) {
        std::fprintf(stderr, "metoda_wayland: the compositor offers no input method\n");
        return 1;
    }
    while (wl_display_dispatch(display) != -1) {
    }
    wl_display_disconnect(display);
    return 0;
}
