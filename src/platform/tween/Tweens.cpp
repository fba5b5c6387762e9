#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/clock/Clock.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace plat {

double ease(Ease e, double f) {
    // Exact ends, whatever rounding the curve has in between.
    if (f <= 0) return 0;
    if (f >= 1) return 1;
    switch (e) {
        case Ease::Linear: return f;
        case Ease::QuadIn: return f * f;
        case Ease::QuadOut: return 1 - (1 - f) * (1 - f);
        case Ease::QuadInOut: return f < 0.5 ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
        case Ease::StrongOut: return 1 - std::pow(1 - f, 5);
        case Ease::BackOut: {
            constexpr double s = 1.70158;
            double g = f - 1;
            return g * g * ((s + 1) * g + s) + 1;
        }
    }
    return f;
}

namespace {

int64_t toMs(double seconds) { return seconds > 0 ? std::llround(seconds * 1000) : 0; }

// Drawn pixels may reach past an object's bounds (glow, text wider than its box).
constexpr double kShowMargin = 100;

}  // namespace

void Tweens::apply(DisplayObject& o, Prop p, double v) {
    switch (p) {
        case Prop::X: o.setX(v); break;
        case Prop::Y: o.setY(v); break;
        case Prop::ScaleX: o.setScaleX(v); break;
        case Prop::ScaleY: o.setScaleY(v); break;
        case Prop::Alpha: o.setAlpha(v); break;
        case Prop::Rotation: o.setRotation(v); break;
    }
}

double Tweens::read(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X: return o.x();
        case Prop::Y: return o.y();
        case Prop::ScaleX: return o.scaleX();
        case Prop::ScaleY: return o.scaleY();
        case Prop::Alpha: return o.alpha();
        case Prop::Rotation: return o.rotation();
    }
    return 0;
}

// While a step runs the list only grows (calls may start tweens); ended ones are marked and
// swept once the step is over, so no iterator of the running step goes stale.
void Tweens::kill(std::list<Tween>::iterator it) {
    if (stepping_)
        it->dead = true;
    else
        list_.erase(it);
}

void Tweens::add(Tween t) {
    stop(t.raw, t.prop);
    list_.push_back(std::move(t));
}

void Tweens::fromTo(std::shared_ptr<DisplayObject> obj, Prop p, double from, double to, double seconds, Ease e,
                    std::function<void()> done) {
    if (!obj) return;
    apply(*obj, p, from);
    add(Tween{obj, obj.get(), p, from, to, clock_.now(), toMs(seconds), e, std::move(done)});
}

void Tweens::to(std::shared_ptr<DisplayObject> obj, Prop p, double to, double seconds, Ease e,
                std::function<void()> done) {
    if (!obj) return;
    double from = read(*obj, p);
    fromTo(std::move(obj), p, from, to, seconds, e, std::move(done));
}

void Tweens::moveTo(std::shared_ptr<DisplayObject> obj, double x, double y, double seconds, Ease e,
                    std::function<void()> done) {
    if (!obj) return;
    // Both halves arrive in the same step; the call waits for the second. A half replaced by
    // a newer tween never arrives, so the call is dropped, as for any replaced tween.
    std::function<void()> half;
    if (done) {
        auto left = std::make_shared<int>(2);
        auto call = std::make_shared<std::function<void()>>(std::move(done));
        half = [left, call] {
            if (--*left == 0) (*call)();
        };
    }
    to(obj, Prop::X, x, seconds, e, half);
    to(obj, Prop::Y, y, seconds, e, half);
}

void Tweens::pulse(std::shared_ptr<DisplayObject> obj, Prop p, double to, double seconds, double pauseSeconds, Ease e) {
    if (!obj) return;
    Tween t{obj, obj.get(), p, read(*obj, p), to, clock_.now(), toMs(seconds), e, {}};
    t.pulse = true;
    t.pause = toMs(pauseSeconds);
    add(std::move(t));
}

void Tweens::stop(const DisplayObject* obj, Prop p) {
    for (auto it = list_.begin(); it != list_.end();) {
        auto next = std::next(it);
        if (!it->dead && it->raw == obj && it->prop == p) kill(it);
        it = next;
    }
}

void Tweens::stopAll(const DisplayObject* obj) {
    for (auto it = list_.begin(); it != list_.end();) {
        auto next = std::next(it);
        if (!it->dead && it->raw == obj) kill(it);
        it = next;
    }
}

bool Tweens::running(const DisplayObject* obj, Prop p) const {
    for (const auto& t : list_)
        if (!t.dead && t.raw == obj && t.prop == p && !t.obj.expired()) return true;
    return false;
}

double Tweens::valueAt(const Tween& t, int64_t elapsed) {
    auto along = [&](double a, double b, int64_t in) {
        double f = t.length > 0 ? std::min(1.0, static_cast<double>(in) / static_cast<double>(t.length)) : 1.0;
        return a + (b - a) * ease(t.ease, f);
    };
    if (!t.pulse) return along(t.from, t.to, elapsed);
    // Out, back, then the pause before the next repeat.
    int64_t cycle = 2 * t.length + t.pause;
    if (cycle <= 0) return t.from;
    int64_t in = elapsed % cycle;
    if (in < t.length) return along(t.from, t.to, in);
    if (in < 2 * t.length) return along(t.to, t.from, in - t.length);
    return t.from;
}

void Tweens::step() {
    if (stepping_ || list_.empty()) return;
    stepping_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{stepping_};
    int64_t now = clock_.now();
    // Tweens started by the calls of this step wait for the next one.
    auto last = std::prev(list_.end());
    for (auto it = list_.begin();; ++it) {
        Tween& t = *it;
        if (!t.dead) {
            auto obj = t.obj.lock();
            if (!obj || !obj->onStage()) {
                t.dead = true;
            } else {
                int64_t elapsed = now - t.start;
                apply(*obj, t.prop, valueAt(t, elapsed));
                if (!t.pulse && elapsed >= t.length) {
                    t.dead = true;
                    if (t.done) {
                        auto call = std::move(t.done);
                        call();
                    }
                }
            }
        }
        if (it == last) break;
    }
    stepping_ = false;
    list_.remove_if([](const Tween& t) { return t.dead; });
}

bool Tweens::timePure() const {
    return std::all_of(list_.begin(), list_.end(), [](const Tween& t) { return t.dead || t.pulse; });
}

int64_t Tweens::framesWantedFrom() const {
    int64_t from = std::numeric_limits<int64_t>::max();
    for (const auto& t : list_) {
        if (t.dead) continue;
        auto obj = t.obj.lock();
        // Off the display it ends at the next step without a call: no frame of its own.
        if (!obj || !obj->onStage()) continue;
        if (mayShow(*obj)) return std::numeric_limits<int64_t>::min();
        if (!t.pulse) from = std::min(from, t.start + t.length);
    }
    return from;
}

bool Tweens::mayShow(const DisplayObject& o) const {
    auto tweened = [this](const DisplayObject* d) {
        return std::any_of(list_.begin(), list_.end(), [d](const Tween& t) { return !t.dead && t.raw == d; });
    };
    double alpha = 1;
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) {
        if (!p->visible()) return false;
        alpha *= std::clamp(p->alpha(), 0.0, 1.0);
    }
    if (!o.visible()) return false;
    // An ancestor that moves or fades takes this object with it: no telling where it shows.
    for (const DisplayObject* p = o.parent(); p; p = p->parent())
        if (tweened(p)) return true;
    if (alpha <= 0) return false;

    // Every property at the two ends of what its tween still goes through; the corners of the
    // bounds depend linearly on each, so the ends of all of them bound the whole way.
    struct Range {
        Prop prop;
        double a, b;
    };
    std::vector<Range> ranges;
    double ownAlpha = std::clamp(o.alpha(), 0.0, 1.0);
    for (const auto& t : list_) {
        if (t.dead || t.raw != &o) continue;
        if (t.prop == Prop::Rotation || t.ease == Ease::BackOut) return true;
        double a = t.pulse ? t.from : read(o, t.prop);
        if (t.prop == Prop::Alpha)
            ownAlpha = std::max({ownAlpha, std::clamp(a, 0.0, 1.0), std::clamp(t.to, 0.0, 1.0)});
        else
            ranges.push_back(Range{t.prop, a, t.to});
    }
    if (ownAlpha <= 0) return false;
    Rect local = o.localBounds();
    if (local.empty) return false;
    Transform parent = o.parent() ? o.parent()->globalTransform() : Transform{};
    const Rect screen =
        Rect::of(-kShowMargin, -kShowMargin, Stage::kWidth + 2 * kShowMargin, Stage::kHeight + 2 * kShowMargin);
    for (unsigned combo = 0; combo < (1u << ranges.size()); ++combo) {
        double v[4] = {o.x(), o.y(), o.scaleX(), o.scaleY()};  // in the order of Prop
        for (std::size_t i = 0; i < ranges.size(); ++i)
            v[static_cast<int>(ranges[i].prop)] = combo & (1u << i) ? ranges[i].b : ranges[i].a;
        Transform t = parent * Transform::of(v[0], v[1], v[2], v[3], o.rotation());
        if (t.applyRect(local).intersects(screen)) return true;
    }
    return false;
}

}  // namespace plat
