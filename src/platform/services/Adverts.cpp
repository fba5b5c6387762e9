/*
 * Simulates adverts with plain boxes on the stage and a clock delay in place of a network. Each
 * kind has its own slot that goes from loading to ready to shown, and showing uses up the ready
 * state, so a new load must come first. The stage's tree holds the boxes while this class keeps
 * weak references, so a removed box counts as gone. Every overlay added raises the banner again.
 */
#include "platform/services/Adverts.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/services/EventLog.h"

namespace plat {

namespace {

constexpr double kBannerW = 320, kBannerH = 50;
constexpr double kCloseW = 160, kCloseH = 60, kCloseMargin = 20;

const char* kindWord(Adverts::Kind k) { return k == Adverts::Kind::Full ? "full" : "video"; }

ObjectPtr box(Platform& p, const std::string& name, double w, double h, uint32_t fill, std::string caption) {
    auto o = std::make_shared<DisplayObject>(p);
    o->setName(name);
    Look l;
    l.w = w;
    l.h = h;
    l.fill = fill;
    l.outline = 0xFFFFFF;
    l.caption = std::move(caption);
    o->setLook(std::move(l));
    return o;
}

}  // namespace

Adverts::Adverts(Clock& clock, Stage& stage, EventLog& log) : clock_(clock), stage_(stage), log_(log), scope_(clock) {}

void Adverts::showBanner(const std::string& unitId) {
    log_.write("ad", "banner show " + unitId + " 320x50 bottom-centre");
    // A repeated call reuses the living box, even for another unit id; only the log line differs.
    if (!banner_.expired()) {
        keepBannerOnTop();
        return;
    }
    auto b = box(stage_.platform(), "adBanner", kBannerW, kBannerH, 0x3A3A3A, "Advert");
    b->setPosition((Stage::kWidth - kBannerW) / 2, Stage::kHeight - kBannerH);
    banner_ = b;
    stage_.addChild(b);
    // Whatever the game puts on the stage later still lies under the banner.
    stage_.keepOnTop(b);
}

bool Adverts::isReady(Kind k) const { return slot(k).ready; }

bool Adverts::showing(Kind k) const {
    auto o = slot(k).overlay.lock();
    // The parent check matters because a removed card may still be held elsewhere.
    return o && o->parent();
}

void Adverts::load(Kind k, const std::string& unitId) {
    log_.write("ad", std::string(kindWord(k)) + " load " + unitId);
    Slot& s = slot(k);
    // One load at a time; asking again while one runs (or one is ready) changes nothing.
    if (s.loading || s.ready) return;
    s.unit = unitId;
    // Loading stays false here, so a later request can still start once the delay is changed.
    if (loadMs_ < 0) return;  // the service never delivers
    s.loading = true;
    // 0 ms: ready at the next frame time, before that frame's work.
    int64_t ms = loadMs_ > 0 ? loadMs_ : std::max<int64_t>(1, clock_.nextFrameTime() - clock_.now());
    clock_.after(scope_, ms, [this, k] {
        Slot& done = slot(k);
        done.loading = false;
        done.ready = true;
    });
}

void Adverts::show(Kind k) {
    Slot& s = slot(k);
    if (!s.ready) return;
    s.ready = false;
    log_.write("ad", std::string(kindWord(k)) + " show " + s.unit);
    // Only this kind's old card goes; the other kind's may stay up.
    if (auto old = s.overlay.lock()) old->removeFromParent();

    bool full = k == Kind::Full;
    auto card = box(stage_.platform(), full ? "adFull" : "adVideo", Stage::kWidth, Stage::kHeight,
                    full ? 0x20304A : 0x2A4A20, full ? "Full-screen advert" : "Rewarded video advert");
    auto close = box(stage_.platform(), "close", kCloseW, kCloseH, 0xA03030, "Close");
    close->setPosition(Stage::kWidth - kCloseW - kCloseMargin, kCloseMargin);
    close->setHandCursor(true);
    // The card owns the button and the button its handler, so a strong capture would keep all
    // three alive in a cycle.
    std::weak_ptr<DisplayObject> weakCard = card;
    close->on(EventType::Press, "adClose", [weakCard](Event&) {
        if (auto c = weakCard.lock()) c->removeFromParent();
    });
    card->addChild(std::move(close));
    s.overlay = card;
    stage_.addChild(std::move(card));
    keepBannerOnTop();
}

void Adverts::keepBannerOnTop() {
    if (auto b = banner_.lock()) stage_.keepOnTop(b);
}

}  // namespace plat
