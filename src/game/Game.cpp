/*
 * Brings the game up in two steps: assemble fills the class registry and then reads the layouts
 * with it, and start creates the root object and shows it.
 */
#include "game/Game.h"

#include "platform/Platform.h"
#include "rooms1to5/Register.h"
#include "rooms6to10/Register.h"
#include "shell/Mainclass.h"

namespace game {

void registerClasses(plat::Registry& registry) {
    shell::registerClasses(registry);
    rooms1to5::registerClasses(registry);
    rooms6to10::registerClasses(registry);
}

void assemble(plat::Platform& platform) {
    registerClasses(platform.registry);
    platform.library.loadDir(platform.assetDir() / "layout", platform.registry);
}

std::shared_ptr<plat::Timeline> start(plat::Platform& platform) {
    auto game = platform.createByName("Mainclass");
    if (!game) return nullptr;
    // This link is weak, so the stage has to keep the game alive once the caller drops the result.
    platform.game = game;
    platform.stage->addChild(game);
    return game;
}

}  // namespace game
