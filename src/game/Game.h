#pragma once

#include <memory>

namespace plat {
class Registry;
class Timeline;
struct Platform;
}  // namespace plat

namespace game {

// Registers every class of the game: the shell's and each room folder's. Throws
// plat::RegistryError naming a class that two of them register.
void registerClasses(plat::Registry& registry);

// Every class registered, then the layout folder read. Throws plat::RegistryError or
// plat::LayoutError. The build settings are the caller's (shell::defineSettings first).
void assemble(plat::Platform& platform);

// Makes the shell and puts it on the stage as the platform's game; null when the layout has no
// Mainclass.
std::shared_ptr<plat::Timeline> start(plat::Platform& platform);

}  // namespace game
