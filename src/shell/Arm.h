#pragma once

#include <string>

#include "platform/Platform.h"

namespace shell {

// Registers a member of `owner` as a handler under its name, called while the owner lives; the
// same name again on the same object is the same listener, so page entries may arm their
// buttons on every visit. A missing object is skipped.
template <class T>
void arm(plat::DisplayObject* o, plat::EventType type, const std::string& key, T& owner, void (T::*fn)()) {
    if (o) o->on(type, key, plat::memberHandler(owner, fn));
}

// Hands the address a build setting holds to the browser.
inline void openSetting(plat::Platform& p, const std::string& key) { p.browser.open(p.settings.get(key)); }

inline void showIf(plat::DisplayObject* o, bool visible) {
    if (o) o->setVisible(visible);
}

}  // namespace shell
