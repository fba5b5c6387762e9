// What the benchmarks share: the game started as main starts it, and a player's tap on an
// object named by its path from the game object ("gamesPanel_mc.close_mc").
#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "platform/Platform.h"
#include "shell/Mainclass.h"

namespace bench {

inline std::shared_ptr<plat::Timeline> startGame(plat::Platform& p) {
    shell::defineSettings(p.settings);
    game::assemble(p);
    return game::start(p);
}

inline plat::DisplayObject* find(plat::Platform& p, const std::string& path) {
    auto game = p.game.lock();
    plat::DisplayObject* o = game.get();
    std::istringstream parts(path);
    for (std::string name; o && std::getline(parts, name, '.');) o = o->child(name);
    return o;
}

// Press and release at the object's centre, as the driver's `tap` does.
inline bool tap(plat::Platform& p, const std::string& path) {
    auto* o = find(p, path);
    if (!o) {
        std::fprintf(stderr, "bench: nothing at %s\n", path.c_str());
        return false;
    }
    plat::Point at = o->boundsIn(nullptr).centre();
    p.stage->pointerDown(at);
    p.stage->pointerUp(at);
    return true;
}

inline double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// A field of /proc/self/status in its own unit (kB for memory), or -1.
inline long procStatus(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Starts a new peak of the resident set, so each measure reports its own.
inline void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
