#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock/Clock.h"

namespace plat {

class Stage;
class EventLog;
class DisplayObject;

// Stand-in for the mobile advertising service. A load completes `loadMs` after it is asked
// (never: no advert ever becomes ready; 0: on the next frame). A shown advert covers the screen
// with a stage-level overlay (`adFull`, `adVideo`) whose `close` child removes it; the banner
// `adBanner` is a 320 x 50 box at the bottom centre, over everything.
class Adverts {
public:
    enum class Kind { Full, Video };
    Adverts(Clock& clock, Stage& stage, EventLog& log);

    // Milliseconds until a load completes; negative: never.
    void setLoadMs(int64_t ms) { loadMs_ = ms; }

    void showBanner(const std::string& unitId);
    bool isReady(Kind k) const;
    void show(Kind k);  // only when ready; consumes the loaded advert
    void load(Kind k, const std::string& unitId);
    bool showing(Kind k) const;

private:
    struct Slot {
        std::string unit;
        bool ready = false;
        bool loading = false;
        std::weak_ptr<DisplayObject> overlay;
    };
    Slot& slot(Kind k) { return k == Kind::Full ? full_ : video_; }
    const Slot& slot(Kind k) const { return k == Kind::Full ? full_ : video_; }
    void keepBannerOnTop();

    Clock& clock_;
    Stage& stage_;
    EventLog& log_;
    Scope scope_;
    int64_t loadMs_ = 1500;
    Slot full_, video_;
    std::weak_ptr<DisplayObject> banner_;
};

}  // namespace plat
