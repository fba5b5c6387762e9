#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace plat {

class DisplayObject;
class Clock;

enum class Prop { X, Y, ScaleX, ScaleY, Alpha, Rotation };

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    StrongOut,  // quintic out
    BackOut,
};
double ease(Ease e, double f);

// Moves, scales and fades over a time in seconds, stepped once per displayed frame.
// A new tween of a property replaces the one running on that property of that object (the
// replaced one makes no call). A tween whose object is gone or off the display stops
// without a call. The completion call runs after the end value is set.
class Tweens {
public:
    explicit Tweens(Clock& clock) : clock_(clock) {}

    // from: the start value; use `to(...)` without it to start from the current value.
    void fromTo(std::shared_ptr<DisplayObject> obj, Prop p, double from, double to, double seconds,
                Ease e = Ease::Linear, std::function<void()> done = {});
    void to(std::shared_ptr<DisplayObject> obj, Prop p, double to, double seconds, Ease e = Ease::Linear,
            std::function<void()> done = {});
    // x and y together; `done` runs once, when both have arrived.
    void moveTo(std::shared_ptr<DisplayObject> obj, double x, double y, double seconds, Ease e = Ease::Linear,
                std::function<void()> done = {});
    // Back and forth for ever: current value to `to` over `seconds`, back over `seconds`,
    // then a pause of `pauseSeconds` before every repeat.
    void pulse(std::shared_ptr<DisplayObject> obj, Prop p, double to, double seconds, double pauseSeconds,
               Ease e = Ease::Linear);
    void stop(const DisplayObject* obj, Prop p);
    void stopAll(const DisplayObject* obj);
    bool running(const DisplayObject* obj, Prop p) const;
    std::size_t count() const { return list_.size(); }
    // True when every tween is an endless pulse: their values depend on the time alone.
    bool timePure() const;
    // From when displayed frames are wanted for the tweens: the lowest value while one of them
    // may change what shows; else the end of the first one with an end, hidden as it is, so that
    // its end and call keep their frame; the highest value when none needs a frame.
    int64_t framesWantedFrom() const;

    // One step at the clock's current time; called by the frame work.
    void step();

private:
    struct Tween {
        std::weak_ptr<DisplayObject> obj;
        const DisplayObject* raw;
        Prop prop;
        double from, to;
        int64_t start;   // ms
        int64_t length;  // ms
        Ease ease;
        std::function<void()> done;
        bool pulse = false;
        int64_t pause = 0;
        bool dead = false;
    };
    void add(Tween t);
    void kill(std::list<Tween>::iterator it);
    static double valueAt(const Tween& t, int64_t elapsed);
    static void apply(DisplayObject& o, Prop p, double v);
    static double read(const DisplayObject& o, Prop p);
    // Whether the tweens of `o` may show on the screen before they end (o is on the display).
    bool mayShow(const DisplayObject& o) const;

    Clock& clock_;
    std::list<Tween> list_;
    bool stepping_ = false;
};

}  // namespace plat
