#include "shell/Arm.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {
constexpr double kPanelX = 563.5, kPanelOpenY = 333.8, kPanelClosedY = -333.8, kPanelParkedY = -900;
constexpr double kConfirmX = 647, kConfirmY = 381, kConfirmAwayY = 1500;
constexpr double kSlideSeconds = 0.5, kFadeSeconds = 0.7;
const char* const kTrack = "bgSound";
}  // namespace

void Mainclass::playTrack() { platform().sound->playLoop(kTrack); }
void Mainclass::stopSounds() { platform().sound->stopAll(); }

void Mainclass::optionsFunc() {
    interAdFunMain();
    if (lev >= 1 && lev <= 24 && platform().clock.intervalRunning(tId[lev])) {
        stopClock(lev);
        panelPaused_ = true;  // after the stop, which clears it
    }
    showIf(child("stopPanel"), true);
    auto panel = childPtr("optionsPanel");
    if (!panel) return;
    platform().tweens.moveTo(panel, kPanelX, kPanelOpenY, kSlideSeconds, plat::Ease::QuadOut);
    auto armOn = [&](const char* name, const char* key, void (Mainclass::*fn)(), bool hand) {
        auto* b = panel->child(name);
        if (!b) return;
        if (hand) b->setHandCursor(true);
        arm(b, plat::EventType::Click, key, *this, fn);
    };
    armOn("closeOp", "closeOptionsPanel", &Mainclass::closeOptionsPanel, true);
    if (currentLabel() == "addlevel") armOn("menuBtn", "menuFunc", &Mainclass::menuFunc, true);
    armOn("sound", "muteFunc", &Mainclass::muteFunc, true);
    armOn("walk_mc", "walkFun", &Mainclass::walkFun, false);
    armOn("levelSelectBtn", "optionsLevSel", &Mainclass::optionsLevSel, true);
    if (auto* sw = dynamic_cast<plat::Timeline*>(panel->child("sound"))) sw->gotoAndStop(pauseSoundVar ? 2 : 1);
}

void Mainclass::closeOptionsPanel() {
    if (panelPaused_) {
        panelPaused_ = false;
        startClock(lev);
    }
    hide("stopPanel");
    if (auto panel = childPtr("optionsPanel"))
        platform().tweens.moveTo(panel, kPanelX, kPanelClosedY, kSlideSeconds, plat::Ease::QuadOut);
}

void Mainclass::menuFunc() {
    hide("stopPanel");
    stopSounds();
    parkPanel();
    showPage("playPage");
}

void Mainclass::optionsLevSel() {
    hide("stopPanel");
    parkPanel();
    showPage("levelpage");
}

// Leaving the level through the panel. Its clock must stay stopped until the level's next
// room starts it, also when it was started behind the open panel (a level file ready, or
// level 10's late start), which the opening could not pause.
void Mainclass::parkPanel() {
    stopClock(lev);
    if (auto panel = childPtr("optionsPanel")) {
        platform().tweens.stopAll(panel.get());
        panel->setY(kPanelParkedY);
    }
}

void Mainclass::walkFun() {
    if (lev < 1 || lev > 24) return;
    openSetting(platform(), "walkUrl" + std::to_string(lev));
}

// Both switches are one toggle: the switch's own frame says what the sound is now.
void Mainclass::toggleSound(plat::Timeline& sw) {
    if (sw.currentFrame() == 1) {
        pauseSoundVar = true;
        sw.gotoAndStop(2);
        stopSounds();
    } else {
        pauseSoundVar = false;
        sw.gotoAndStop(1);
        playTrack();
    }
}

void Mainclass::muteFunc() {
    auto* panel = child("optionsPanel");
    if (auto* sw = panel ? dynamic_cast<plat::Timeline*>(panel->child("sound")) : nullptr) toggleSound(*sw);
}

void Mainclass::muteFunc1() {
    if (auto* sw = childAs<plat::Timeline>("sound1")) toggleSound(*sw);
}

void Mainclass::handleKeys() {
    auto box = childPtr("gamesClose_mc");
    if (!box) return;
    // A back press during the no-fade keeps the confirmation: the fade would hide it again.
    platform().tweens.stop(box.get(), plat::Prop::Alpha);
    box->setAlpha(1);
    box->setVisible(true);
    box->setPosition(kConfirmX, kConfirmY);
    arm(box->child("yes_btn"), plat::EventType::Press, "yesFunclose1", *this, &Mainclass::yesFunclose1);
    arm(box->child("no_btn"), plat::EventType::Press, "noFunclose1", *this, &Mainclass::noFunclose1);
}

void Mainclass::yesFunclose1() {
    stopSounds();
    platform().host->exit();
}

void Mainclass::noFunclose1() {
    auto box = childPtr("gamesClose_mc");
    if (!box) return;
    std::weak_ptr<plat::DisplayObject> ref = box;
    platform().tweens.to(box, plat::Prop::Alpha, 0, kFadeSeconds, plat::Ease::Linear, [ref] {
        if (auto b = ref.lock()) {
            b->setVisible(false);
            b->setY(kConfirmAwayY);
        }
    });
}

void Mainclass::onDeactivate() { stopSounds(); }

void Mainclass::onActivate() {
    if (!pauseSoundVar) playTrack();
}

}  // namespace shell
