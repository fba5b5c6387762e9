#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"

namespace shell {

// Registers a handler under its name; the same name again on the same object is the same
// listener, so page entries may arm their buttons on every visit. A missing object is skipped.
inline void arm(plat::DisplayObject* o, plat::EventType type, const std::string& key, std::function<void()> fn) {
    if (o) o->on(type, key, [fn = std::move(fn)](plat::Event&) { fn(); });
}

// Hands the address a build setting holds to the browser.
inline void openSetting(plat::Platform& p, const std::string& key) { p.browser.open(p.settings.get(key)); }

inline void showIf(plat::DisplayObject* o, bool visible) {
    if (o) o->setVisible(visible);
}

}  // namespace shell
