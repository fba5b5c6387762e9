/*
 * Enters the shell's classes in the registry under string names, which stay as they are when a C++
 * type is renamed.
 */
#include "shell/LinkButtons.h"
#include "shell/Mainclass.h"
#include "shell/MoreGamesPanel.h"
#include "shell/Preloader.h"

namespace shell {

void registerClasses(plat::Registry& registry) {
    registry.add<Mainclass>("Mainclass");
    registry.add<PreloaderClass>("PreloaderClass");
    registry.add<Symbol86_3515>("Symbol86_3515");
    registry.add<bhdg_3646>("bhdg_3646");
    registry.add<hhyhhhncopy_3574>("hhyhhhncopy_3574");
}

}  // namespace shell
