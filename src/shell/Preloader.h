#pragma once

#include "platform/Platform.h"

namespace shell {

// The preloader page's object: counts to 100, one step a displayed frame and never ahead of
// what has loaded, then lets the shell's timeline play on 1000 ms later.
class PreloaderClass : public plat::Timeline {
public:
    explicit PreloaderClass(plat::Platform& platform);

    double loadedval = 0;
    double txtPerct = 0;
    bool loadingVar = false;

    void loadTick();
    void loadCompleteFun();

private:
    plat::Scope scope_;
};

}  // namespace shell
