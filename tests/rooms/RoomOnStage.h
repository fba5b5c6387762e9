#pragma once

#include <memory>

#include "game/Game.h"
#include "platform/Platform.h"
#include "shell/Mainclass.h"

namespace testsupport {

// The game assembled on the platform, with its build settings, and the room of that class made by
// name and put on the stage; null, with nothing put there, when it makes no R.
template <class R>
std::shared_ptr<R> roomOnStage(plat::Platform& platform, const char* className) {
    shell::defineSettings(platform.settings);
    game::assemble(platform);
    auto room = std::dynamic_pointer_cast<R>(platform.createByName(className));
    if (room) platform.stage->addChild(room);
    return room;
}

}  // namespace testsupport
