// roomescape: the game in its window, or played headless from a script on the virtual clock.

#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/Pacer.h"
#include "app/Script.h"
#include "app/WindowFailure.h"
#include "game/Game.h"
#include "platform/Platform.h"
#include "platform/backend/sdl/Window.h"
#include "shell/Mainclass.h"

namespace {

int usage(const std::string& why) {
    std::cerr << "roomescape: " << why << '\n' << app::kUsage << std::endl;
    return app::kExitUsage;
}

// The whole script is read and checked before the game starts.
std::optional<app::Script> readScript(const std::string& file, std::string* why) {
    std::ifstream opened;
    if (file != "-") opened.open(file);
    std::istream& in = file == "-" ? std::cin : opened;
    auto script = in ? app::parseScript(in) : app::Script{};
    // A folder opens like a file and only fails when read: it is no empty script.
    if (!in.eof() && !script.error) {
        *why = "cannot read the script '" + file + "'";
        return std::nullopt;
    }
    return script;
}

plat::PlatformOptions platformOptions(const app::CommandLine& cl) {
    plat::PlatformOptions o;
    o.headless = cl.headless;
    o.out = &std::cout;
    if (cl.store) o.storeDir = *cl.store;
    o.adsLoadMs = cl.adsLoadMs;
    o.seed = cl.seed;
    return o;
}

int play(const app::CommandLine& cl, const std::optional<app::Script>& script) {
    plat::StoreLock lock;  // outlives the platform: the game may write its store until it is gone
    plat::Platform platform(platformOptions(cl));
    shell::defineSettings(platform.settings);
    for (const auto& [key, value] : cl.settings)
        if (!platform.settings.override(key, value)) return usage("unknown setting '" + key + "' in --set");

    // One game per store: a second one would write back the store it read over the first's.
    const auto storeDir = platform.storeDir();
    lock = plat::StoreLock(storeDir);
    if (lock.state() == plat::StoreLock::State::InUse) {
        std::cerr << "roomescape: the store folder " << storeDir.string() << " is in use by another game" << std::endl;
        return app::kExitGameFailed;
    }
    if (lock.state() == plat::StoreLock::State::Unavailable)
        platform.log.trace("store folder " + storeDir.string() + ": " + lock.why() + "; played without a lock");

    try {
        game::assemble(platform);
    } catch (const plat::LayoutError& e) {
        std::cerr << "roomescape: " << e.what() << std::endl;
        return app::kExitGameFailed;
    } catch (const plat::RegistryError& e) {
        std::cerr << "roomescape: " << e.what() << std::endl;
        return app::kExitGameFailed;
    }
    if (!game::start(platform)) {
        std::cerr << "roomescape: the layout has no Mainclass to start" << std::endl;
        return app::kExitGameFailed;
    }

    // Once the script has ended its last line stands: what the game says while it is taken
    // down is not part of the run.
    auto replay = [&](app::Pacer& pacer) {
        int status = app::Driver(platform, pacer, std::cout, std::cerr).run(script->commands);
        platform.log.setSink([](const std::string&) {});
        return status;
    };
    if (cl.headless) {
        app::HeadlessPacer pacer(platform);
        return replay(pacer);
    }
    auto window = plat::makeWindowRun(platform);
    std::string why;
    if (!window->open(&why)) {
        app::WindowFailureReport report = app::windowFailure(window->failure(), why);
        std::cerr << report.line << std::endl;
        return report.status;
    }
    if (script) {
        app::WindowPacer pacer(*window);
        return replay(pacer);
    }
    window->runUntilExit();
    return app::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    auto cl = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.error) return usage(*cl.error);
    if (cl.help) {
        std::cout << app::kUsage << std::endl;
        return app::kExitOk;
    }

    std::optional<app::Script> script;
    if (cl.line.script) {
        std::string why;
        script = readScript(*cl.line.script, &why);
        if (!script) return usage(why);
        if (auto& e = script->error) {
            std::cerr << app::failureLine(e->line, e->command, e->reason) << std::endl;
            return app::kExitUsage;
        }
    }
    try {
        return play(cl.line, script);
    } catch (const std::exception& e) {
        // A fault of the game at start-up (or one no command caught).
        std::cout.flush();
        std::cerr << "roomescape: the game failed: " << e.what() << std::endl;
        return app::kExitGameFailed;
    }
}
