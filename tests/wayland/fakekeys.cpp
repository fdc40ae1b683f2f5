// Types keys into KWin's Wayland session through its fake-input interface,
// as the test's keyboard there (KWin offers no virtual keyboard to clients):
//
//   vornaly-fakekeys CODE[+|-] ...
//
// Each CODE is a Linux input key code: alone it is pressed and released, with
// "+" only pressed, with "-" only released. Exits 1 when KWin offers no fake
// input.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

org_kde_kwin_fake_input* FakeInput = nullptr;

void GlobalAdded(void*, wl_registry* registry, uint32_t name, const char* interface,
                 uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        FakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void GlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener Listener{GlobalAdded, GlobalRemoved};

// KWin's key states: 1 pressed, 0 released.
void Send(wl_display* display, uint32_t code, uint32_t state) {
    org_kde_kwin_fake_input_keyboard_key(FakeInput, code, state);
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

} // namespace

int main(int argc, char** argv) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("no Wayland display\n", stderr);
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &Listener, nullptr);
    wl_display_roundtrip(display);
    if (!FakeInput) {
        std::fputs("the compositor offers no fake input\n", stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(FakeInput, "vornaly tests", "types the pupil's keys");
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const char last = word.empty() ? '\0' : word.back();
        const auto code = static_cast<uint32_t>(std::strtoul(word.c_str(), nullptr, 10));
        if (last != '-')
            Send(display, code, 1);
        if (last != '+')
            Send(display, code, 0);
    }
    org_kde_kwin_fake_input_destroy(FakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
