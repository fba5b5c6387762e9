/*
 * Moves a playhead over frames and keeps the children placed by a symbol in step with it. Gotos
 * and playing on both lead to goTo, which has enterFrame swap the children and queue the objects
 * entered, nested ones included. Scripts run only after that, when the whole subtree is in its new
 * state. A script may itself change frames, so each queue entry carries the frame it was made for.
 */
#include "platform/display/Timeline.h"

#include "platform/Platform.h"
#include "platform/layout/Library.h"

namespace plat {

Timeline::Timeline(Platform& platform) : DisplayObject(platform) {}

Timeline::~Timeline() {
    if (counted()) --platform().frameNeeds.playing;
}

void Timeline::setPlayState(bool on, int frames) {
    bool was = counted();
    playing_ = on;
    frames_ = frames;
    // Comparing before and after makes a repeated play() count once. Growing a playing timeline
    // from 1 frame to 5 adds one to the count.
    if (counted() != was) platform().frameNeeds.playing += was ? -1 : 1;
}

std::string Timeline::currentLabel() const {
    auto it = labels_.find(frame_);
    return it == labels_.end() ? std::string{} : it->second;
}

int Timeline::frameOf(const std::string& label) const {
    for (auto& [f, l] : labels_)
        if (l == label) return f;
    return 0;
}

void Timeline::setFrames(int count, std::map<int, std::string> labels) {
    setPlayState(playing_, count < 1 ? 1 : count);
    labels_ = std::move(labels);
}

void Timeline::attachSymbol(const Symbol& s) {
    // Only the address is kept, so the symbol must outlive this object.
    symbol_ = &s;
    setPlayState(s.plays, s.frames);
    labels_ = s.labels;
    setLook(s.look);
    // One empty slot per child entry, so placed_[i] belongs to children[i].
    placed_.assign(s.children.size(), {});
}

void Timeline::addFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

void Timeline::gotoAndStop(int frame) { goTo(frame, false); }
void Timeline::gotoAndPlay(int frame) { goTo(frame, true); }

void Timeline::gotoAndStop(const std::string& label) { goToLabel(label, false); }
void Timeline::gotoAndPlay(const std::string& label) { goToLabel(label, true); }

void Timeline::goToLabel(const std::string& label, bool play) {
    int f = frameOf(label);
    if (f == 0) {
        platform().log.trace("no frame labelled \"" + label + "\" on " + name());
        return;
    }
    goTo(f, play);
}

void Timeline::ensureEntered() {
    if (!entered()) goTo(1, playing_);
}

void Timeline::addedToParent() {
    if (!entered() && !deferEntry_) ensureEntered();
}

void Timeline::advancePlayhead() {
    if (!playing_ || !entered()) return;
    // Three frames play as 1, 2, 3, 1; a single frame stays put.
    int next = frame_ < frames_ ? frame_ + 1 : 1;
    if (next != frame_) goTo(next, true);
}

void Timeline::goTo(int frame, bool play) {
    if (frame < 1 || frame > frames_) {
        platform().log.trace("frame " + std::to_string(frame) + " is outside " + name());
        return;
    }
    // Set before the scripts run, so a stop() in the new frame's script holds. It also takes
    // effect when the frame is already shown.
    setPlaying(play);
    if (frame == frame_) return;
    // A script may drop the last other owner of this timeline while it runs.
    ObjectPtr keep = self();
    std::vector<Pending> pending;
    enterFrame(frame, pending);
    runPending(pending);
}

void Timeline::enterFrame(int target, std::vector<Pending>& pending) {
    int old = frame_;
    frame_ = target;
    // Objects leaving the display are destroyed when this entry is done, before any script runs.
    std::vector<ObjectPtr> leaving;
    if (symbol_) {
        const auto& entries = symbol_->children;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // On the first entry old is 0, so no child counts as placed already. A span of 2..4 is
            // created going from 1 to 3, kept from 3 to 4 and removed from 4 to 1.
            bool inOld = old > 0 && entries[i].holds(old);
            if (inOld && !entries[i].holds(target)) {
                // A child that code has moved to another parent is left there, and only the slot
                // is forgotten.
                if (auto o = placed_[i].lock(); o && o->parent() == this) leaving.push_back(removeChild(o.get()));
                placed_[i].reset();
            }
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            bool inOld = old > 0 && entries[i].holds(old);
            if (inOld || !entries[i].holds(target)) continue;
            ObjectPtr o = createPlaced(platform(), entries[i]);
            if (!o) continue;
            // Above the nearest earlier entry still here; below objects added by code.
            int at = 0;
            for (std::size_t j = i; j-- > 0;) {
                auto prev = placed_[j].lock();
                if (prev && prev->parent() == this) {
                    at = childIndex(prev.get()) + 1;
                    break;
                }
            }
            auto* tl = dynamic_cast<Timeline*>(o.get());
            // Keeps addedToParent from entering the child through a goTo of its own, whose scripts
            // would run before the placing is finished.
            if (tl) tl->deferEntry_ = true;
            addChildAt(o, at);
            placed_[i] = o;
            if (tl) {
                tl->deferEntry_ = false;
                // The child shares the queue, so its entry lands ahead of the one this call adds
                // at the end.
                if (!tl->entered()) tl->enterFrame(1, pending);
            }
        }
    }
    leaving.clear();
    pending.push_back(Pending{weak(), target});
    changed();
}

void Timeline::runPending(std::vector<Pending>& pending) {
    for (auto& p : pending) {
        auto obj = p.obj.lock();
        if (!obj) continue;
        // The cast holds because only enterFrame fills the queue, with timelines.
        auto* tl = static_cast<Timeline*>(obj.get());
        // A script that moved this timeline on meanwhile has run that frame's script instead.
        if (tl->frame_ != p.frame) continue;
        auto it = tl->scripts_.find(p.frame);
        if (it == tl->scripts_.end() || !it->second) continue;
        // Runs a copy, since the script may replace its own entry through addFrameScript.
        auto script = it->second;
        script();
    }
}

}  // namespace plat
