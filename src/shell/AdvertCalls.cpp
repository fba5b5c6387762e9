#include "shell/Mainclass.h"

namespace shell {

namespace {
// Show what is ready, else ask for one; nothing waits for an advert or hears its end.
void showOrLoad(plat::Adverts* ads, plat::Adverts::Kind kind, const std::string& unit) {
    if (!ads) return;
    if (ads->isReady(kind))
        ads->show(kind);
    else
        ads->load(kind, unit);
}
}  // namespace

void Mainclass::interAdFun() { interAdFunMain(); }
void Mainclass::interAdFunMain() { showOrLoad(platform().adverts.get(), plat::Adverts::Kind::Full, fullID); }
void Mainclass::videoAdFun() { showOrLoad(platform().adverts.get(), plat::Adverts::Kind::Video, videoID); }

}  // namespace shell
