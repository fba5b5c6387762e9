/*
 * Runs the game as a timeline whose frames are its pages: the constructor ties page methods to
 * frames as scripts, and showPage() moves between them. Each page method stops the timeline, hides
 * the options panel's blocker, logs the page and arms its buttons, whose handlers lead to the next
 * page. Moving from the game page to another frame through showPage() first ends the running
 * level. Scores and counts loaded from the store at construction feed the result pages.
 */
#include "shell/Mainclass.h"

#include "shell/Arm.h"
#include "shell/ClockMath.h"
#include "shell/LevelDownload.h"
#include "shell/SaveRules.h"

namespace shell {

namespace {
constexpr int kPreloaderFrame = 1;
constexpr int kGameEndFrame = 7;
}  // namespace

Mainclass::Mainclass(plat::Platform& platform) : plat::Timeline(platform), scope_(platform.clock) {
    // Made by hand rather than through the registry, the shell still needs its pages.
    if (const plat::Symbol* s = platform.library.find("Mainclass"); s && !symbol()) attachSymbol(*s);
    setName("Mainclass");

    addFrameScript(kPreloaderFrame, [this] {
        stop();
        hide("stopPanel");
        enterPage();
    });
    addFrameScript(3, [this] { titlePage(); });
    addFrameScript(4, [this] { levelPage(); });
    addFrameScript(5, [this] { gamePage(); });
    addFrameScript(6, [this] { escapePage(); });
    addFrameScript(kGameEndFrame, [this] { gameEndPage(); });

    // Read once here: a setting changed later does not reach these three fields.
    const plat::Settings& set = platform.settings;
    bannerID = set.get("bannerID");
    fullID = set.get("fullID");
    videoID = set.get("videoID");
    if (platform.adverts) platform.adverts->showBanner(bannerID);

    hide("stopPanel");
    // Adverts, host and stage are each tested before use, so the shell can also be built on a
    // platform that lacks them.
    if (platform.host) {
        platform.host->setFullScreenExactFit();
        platform.host->keepAwake(true);
    }
    if (platform.stage)
        platform.stage->on(plat::EventType::KeyBack, "handleKeys", [this](plat::Event&) { handleKeys(); });

    // LevelDownload reads the server and the level digests while it is built, so those settings
    // must be in place before the shell is made.
    download_ = std::make_unique<LevelDownload>(*this);

    sharedObj_ = platform.openStore("Lumbrik");
    // Only a number is a score or a count: anything else under such a key goes with the rest.
    sharedObj_->keepFirst(
        [](const std::string& k, const nlohmann::json& v) { return v.is_number() && isProgressKey(k); });
    // Comes after keepFirst() so that entries of the wrong kind are gone before progress is read.
    loadProgress(*sharedObj_, progress());
}

// The stage handlers capture this, so they are taken off by the same keys they were added under.
// The last two are added by titlePage() and may not be there if that page was never entered.
Mainclass::~Mainclass() {
    if (auto& stage = platform().stage) {
        stage->off(plat::EventType::KeyBack, "handleKeys");
        stage->off(plat::EventType::Activate, "onActivate");
        stage->off(plat::EventType::Deactivate, "onDeactivate");
    }
}

Progress Mainclass::progress() { return Progress{selectCnt, timeCount, gameScore}; }

std::string Mainclass::page() const {
    std::string label = currentLabel();
    return label.empty() ? std::to_string(currentFrame()) : label;
}

void Mainclass::enterPage() { platform().log.write("page", page()); }

void Mainclass::hide(const std::string& name) { showIf(child(name), false); }

void Mainclass::showPage(const std::string& label) {
    int frame = frameOf(label);
    // Frame 0 stands for an unknown label; the current page then stays as it is.
    if (frame == 0) {
        platform().log.trace("showPage: no page \"" + label + "\"");
        return;
    }
    showPage(frame);
}

void Mainclass::showPage(int frame) {
    if (frame < 1 || frame > totalFrames()) {
        platform().log.trace("showPage: no page " + std::to_string(frame));
        return;
    }
    // Tested before the move, because afterwards currentLabel() names the new page. Asking for the
    // frame already shown does not end the level.
    if (frame != currentFrame() && currentLabel() == "addlevel") leaveGamePage();
    gotoAndStop(frame);
}

// The room goes with the page: nothing but the page's container owns it, so its scope ends
// and none of its pending steps can save progress or change the page from elsewhere.
void Mainclass::leaveGamePage() {
    // Outdates a startFunc() still waiting from gamePage(): if it was queued as visit 5, the
    // number is now 6 and it makes no room.
    ++gameVisit_;
    panelPaused_ = false;
    download_->leave();
    // bgClip is a weak pointer, so this only forgets the room and does not destroy it.
    bgClip.reset();
}

void Mainclass::titlePage() {
    stop();
    hide("stopPanel");
    enterPage();
    arm(child("play_btn"), plat::EventType::Press, "playfun", *this, &Mainclass::playfun);
    arm(child("Rate_mc"), plat::EventType::Click, "ratefun2", *this, &Mainclass::rateFun);
    if (!pauseSoundVar) {
        // Stopped before starting again, so coming back to this page does not lay a second track
        // over the first.
        stopSounds();
        playTrack();
    } else {
        if (auto* sw = childAs<plat::Timeline>("sound1")) sw->gotoAndStop(2);
        stopSounds();
    }
    // Added on every visit under the same key, which keeps it one listener per event. Until the
    // title page is first entered, the shell does not react to these two events.
    if (auto& stage = platform().stage) {
        stage->on(plat::EventType::Activate, "onActivate", [this](plat::Event&) { onActivate(); });
        stage->on(plat::EventType::Deactivate, "onDeactivate", [this](plat::Event&) { onDeactivate(); });
    }
    if (auto* sw = child("sound1")) {
        sw->setHandCursor(true);
        arm(sw, plat::EventType::Click, "muteFunc1", *this, &Mainclass::muteFunc1);
    }
}

void Mainclass::escapePage() {
    stop();
    // A level can end behind an open options panel; its blocker must not cover this page.
    hide("stopPanel");
    enterPage();
    videoAdFun();
    arm(child("nextbtnn"), plat::EventType::Press, "nextfunc", *this, &Mainclass::nextfunc);
    // Levels 1 to 24 have a score entry; for a number outside that range the text shows 0.
    if (auto* t = childAs<plat::TextField>("levelscore_txt"))
        t->setText(std::to_string(lev >= 1 && lev <= 24 ? gameScore[lev] : 0));
    arm(child("Rate_mc"), plat::EventType::Click, "ratefun2", *this, &Mainclass::rateFun);
    arm(child("more_btn"), plat::EventType::Click, "decorefun", *this, &Mainclass::decorefun);
}

void Mainclass::gameEndPage() {
    stop();
    // As on the level-complete page: the last level may end behind the options panel.
    hide("stopPanel");
    enterPage();
    videoAdFun();
    // Must run before the two texts are set, as it fills overallTime and overallScore. Counts of
    // 65 and 60 with the rest at 0 give 125, shown as "02:05".
    totalScrCalculation();
    if (auto* t = childAs<plat::TextField>("totaltime_mc")) t->setText(totalTimeText(overallTime));
    if (auto* t = childAs<plat::TextField>("totalscore_mc")) t->setText(std::to_string(overallScore));
    arm(child("Again_btn"), plat::EventType::Press, "againfunc", *this, &Mainclass::againfunc);
    removeEventFun();
    arm(child("Rate_mc"), plat::EventType::Click, "ratefun2", *this, &Mainclass::rateFun);
    arm(child("more_btn"), plat::EventType::Click, "decorefun", *this, &Mainclass::decorefun);
}

// lev keeps the level just played, so after level 19 the strip opens on its home page, otherwise
// on the page where it was left.
void Mainclass::nextfunc() { showPage("levelpage"); }

void Mainclass::againfunc() {
    // Done before the page change, so the page entered next finds the state already refreshed.
    final_refresh();
    showPage("playPage");
}

}  // namespace shell
