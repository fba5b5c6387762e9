/*
 * Scrolls the list of games and opens the address behind a pressed button. The frame 1 script
 * loads the addresses and arms the buttons; the arrows then move the list through scroll, where
 * movePanVar holds off a second slide until endPanFun clears it at the tween's end.
 */
#include "shell/MoreGamesPanel.h"

#include "shell/Arm.h"
#include "shell/Mainclass.h"
#include "shell/Names.h"

namespace shell {

namespace {
constexpr int kGames = 17;
constexpr double kRowStep = 162;
constexpr double kScrollSeconds = 0.5;
constexpr double kPulseScale = 1.2, kPulseSeconds = 0.5, kPulsePause = 0.2;
constexpr double kPanelAwayY = 1500, kPanelAwaySeconds = 0.7;
}  // namespace

hhyhhhncopy_3574::hhyhhhncopy_3574(plat::Platform& platform) : plat::Timeline(platform) {
    addFrameScript(1, [this] {
        movePanVar = false;
        // Entry 0 is a filler, so that button link5 finds its address at index 5. Assigning also
        // drops old entries if the script runs again.
        linkArray.assign(1, "");
        for (int k = 1; k <= kGames; ++k)
            linkArray.push_back(this->platform().settings.get("moreGame" + std::to_string(k)));
        arm(child("up_mc"), plat::EventType::Press, "upFun", *this, &hhyhhhncopy_3574::upFun);
        arm(child("down_mc"), plat::EventType::Press, "downFun", *this, &hhyhhhncopy_3574::downFun);
        auto& tw = this->platform().tweens;
        for (const char* arrow : {"up_mc", "down_mc"}) {
            if (auto a = childPtr(arrow)) {
                tw.pulse(a, plat::Prop::ScaleX, kPulseScale, kPulseSeconds, kPulsePause, plat::Ease::QuadInOut);
                tw.pulse(a, plat::Prop::ScaleY, kPulseScale, kPulseSeconds, kPulsePause, plat::Ease::QuadInOut);
            }
        }
        showIf(child("down_mc"), false);
        if (auto* list = child("clip_mc")) {
            for (lk = 1; lk <= kGames; ++lk) {
                // The handler takes the number from the button's name, because lk is a shared
                // member and stands at 18 once the loop is done.
                if (auto* b = list->child("link" + std::to_string(lk)))
                    b->on(plat::EventType::Press, "linkAddFun",
                          [this](plat::Event& e) { linkAddFun(e.currentTarget->name()); });
            }
        }
        arm(child("close_mc"), plat::EventType::Press, "closeBtnFun", *this, &hhyhhhncopy_3574::closeBtnFun);
    });
}

void hhyhhhncopy_3574::scroll(double toY) {
    auto list = childPtr("clip_mc");
    if (!list) return;
    // Set only after the list is found: without a tween nothing would call endPanFun, and the
    // arrows would stay blocked.
    movePanVar = true;
    platform().tweens.to(list, plat::Prop::Y, toY, kScrollSeconds, plat::Ease::QuadOut, [this] { endPanFun(); });
}

// Both tests use y as it was at the press, before the slide. At -800 the list goes to -962 and the
// arrow stays; the next press starts the slide to -1124 and hides up_mc, as -962 is below -900.
// During a slide the second test still runs.
void hhyhhhncopy_3574::upFun() {
    auto* list = child("clip_mc");
    if (!list) return;
    double y = list->y();
    if (y > -1000 && !movePanVar) {
        showIf(child("down_mc"), true);
        scroll(y - kRowStep);
    }
    if (y < -900) {
        showIf(child("down_mc"), true);
        showIf(child("up_mc"), false);
    }
}

// The mirror of upFun. From 900 the list slides to 1062; a press there is past 1030, so nothing
// moves and down_mc is hidden.
void hhyhhhncopy_3574::downFun() {
    auto* list = child("clip_mc");
    if (!list) return;
    double y = list->y();
    if (y < 1030 && !movePanVar) {
        showIf(child("up_mc"), true);
        scroll(y + kRowStep);
    }
    if (y > 1000) {
        showIf(child("down_mc"), false);
        showIf(child("up_mc"), true);
    }
}

void hhyhhhncopy_3574::linkAddFun(const std::string& buttonName) {
    auto k = numberAfter(buttonName, "link");
    // With 17 addresses and the filler the size is 18, so 1 to 17 pass and the filler is never
    // opened.
    if (!k || *k < 1 || *k >= static_cast<int>(linkArray.size())) return;
    platform().browser.open(linkArray[static_cast<std::size_t>(*k)]);
}

// The panel is moved as the shell's child, and only slides out of the way; it stays in the display
// tree.
void hhyhhhncopy_3574::closeBtnFun() {
    auto* shell = shellOf(platform());
    auto panel = shell ? shell->childPtr("gamesPanel_mc") : nullptr;
    if (panel) platform().tweens.to(panel, plat::Prop::Y, kPanelAwayY, kPanelAwaySeconds, plat::Ease::QuadIn);
}

void hhyhhhncopy_3574::endPanFun() { movePanVar = false; }

}  // namespace shell
