#include <string>

#include "LevelDigests.h"
#include "shell/LevelDownload.h"
#include "shell/Mainclass.h"

namespace shell {

// Every address and advert unit of the build. The domains are reserved example names, so a
// build that was not given real ones can reach no one.
void defineSettings(plat::Settings& s) {
    s.define("bannerID", "banner-unit-1");
    s.define("fullID", "full-unit-1");
    s.define("videoID", "video-unit-1");

    s.define("levelServer", "http://127.0.0.1:8765/");
    for (int n = 11; n <= 24; ++n) s.define("levelDigest" + std::to_string(n), kLevelDigests[n - 11]);
    defineDownloadSettings(s);

    s.define("rateUrl", "https://store.example/app/sablewick.roomescape");
    s.define("developerUrl", "https://store.example/developer/sablewick");
    s.define("storeSearchUrl", "https://store.example/search?q=sablewick&hl=en");
    s.define("socialUrl", "https://social.example/sablewick");
    for (int n = 1; n <= 24; ++n)
        s.define("walkUrl" + std::to_string(n), "https://video.example/walkthrough/level" + std::to_string(n));
    for (int k = 1; k <= 17; ++k)
        s.define("moreGame" + std::to_string(k), "https://store.example/app/sablewick.game" + std::to_string(k));
}

}  // namespace shell
