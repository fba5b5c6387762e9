#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Look.h"

namespace plat {

struct Platform;
class DisplayObject;
class Stage;

using ObjectPtr = std::shared_ptr<DisplayObject>;
using ObjectRef = std::weak_ptr<DisplayObject>;

enum class EventType {
    Press,       // pointer down on the object (bubbles)
    Click,       // pointer down, then up over the same object (bubbles)
    Release,     // pointer up (bubbles from whatever is under the point; the stage hears all)
    Move,        // pointer move (bubbles likewise)
    EnterFrame,  // once per displayed frame, to every object on the display that listens
    KeyBack,     // the phone's back key (stage only)
    Activate,    // the app came back to the foreground (stage only)
    Deactivate,  // the app went to the background (stage only)
};

struct Event {
    EventType type;
    DisplayObject* target = nullptr;         // the object the event started at
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs now
    Point stagePoint;                        // pointer position in design coordinates
};

using Handler = std::function<void(Event&)>;

// A node of the display tree. It owns its children (later ones on top); anything else that
// keeps an object across time keeps an ObjectRef and checks it when it fires.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Platform& platform);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Platform& platform() const { return *platform_; }

    // --- identity and tree
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    DisplayObject* parent() const { return parent_; }
    const std::vector<ObjectPtr>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    // First direct child with that instance name, or null.
    DisplayObject* child(const std::string& name) const;
    ObjectPtr childPtr(const std::string& name) const;
    template <class T>
    T* childAs(const std::string& name) const {
        return dynamic_cast<T*>(child(name));
    }
    // The object at a dotted path of instance names below this one ("pap.po.thing7"); the empty
    // path is this object; null when a segment is missing.
    DisplayObject* find(std::string_view path) const;
    template <class T>
    T* findAs(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    // Adds on top; a child that is already here moves to the top. Returns the child.
    DisplayObject* addChild(ObjectPtr c);
    DisplayObject* addChildAt(ObjectPtr c, int index);
    // Removes c if it is a child; returns the owning pointer (null otherwise).
    ObjectPtr removeChild(DisplayObject* c);
    // Takes this object off its parent, if any. Safe inside its own handlers and scripts.
    void removeFromParent();
    void raiseToTop() {
        if (parent_) parent_->addChild(self());
    }
    int childIndex(const DisplayObject* c) const;
    ObjectPtr self() { return shared_from_this(); }
    ObjectRef weak() { return weak_from_this(); }
    // The topmost ancestor (the object itself when it has no parent).
    DisplayObject* root();
    // True when the object hangs below the stage.
    bool onStage() const;
    Stage* stage() const;

    // --- properties
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) {
        x_ = v;
        changed();
    }
    void setY(double v) {
        y_ = v;
        changed();
    }
    void setPosition(double x, double y) {
        x_ = x;
        y_ = y;
        changed();
    }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) {
        scaleX_ = v;
        changed();
    }
    void setScaleY(double v) {
        scaleY_ = v;
        changed();
    }
    double rotation() const { return rotation_; }  // degrees, clockwise (y down)
    void setRotation(double v) {
        rotation_ = v;
        changed();
    }
    double alpha() const { return alpha_; }
    void setAlpha(double v) {
        alpha_ = v;
        changed();
    }
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        visible_ = v;
        changed();
    }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool v) {
        handCursor_ = v;
        changed();
    }
    // Whether the object itself takes pointer events (its children are tested either way).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> g);  // nullopt clears the filter list

    const Look& look() const { return look_; }
    void setLook(Look l) {
        look_ = std::move(l);
        changed();
    }

    // --- geometry
    Transform localTransform() const { return Transform::of(x_, y_, scaleX_, scaleY_, rotation_); }
    Transform globalTransform() const;  // local to stage
    Point localToGlobal(Point p) const { return globalTransform().apply(p); }
    Point globalToLocal(Point p) const { return globalTransform().inverse().apply(p); }
    // The object's own box (look or text box), in its own space; empty if it has none.
    virtual Rect ownBounds() const;
    // Own box and every child's, in the object's own space (visible or not).
    Rect localBounds() const;
    // Axis-aligned bounds in another object's space (null: the stage's).
    Rect boundsIn(const DisplayObject* space) const;
    bool hitTestObject(const DisplayObject& other) const;

    // --- events; listeners are keyed by handler name: the same key twice is one listener
    void on(EventType type, const std::string& key, Handler h);
    void off(EventType type, const std::string& key);
    bool hasListener(EventType type, const std::string& key) const;
    bool hasListeners(EventType type) const;
    // Runs this object's own listeners of e.type (no bubbling).
    void runListeners(Event& e);

    // --- timeline (every display object has one; a plain object has one frame)
    virtual int currentFrame() const { return 1; }
    virtual int totalFrames() const { return 1; }
    virtual std::string currentLabel() const { return {}; }

    // Marks the screen as needing a redraw.
    void changed() const;

protected:
    // Called when the object is first put under a parent (timelines enter frame 1 here).
    virtual void addedToParent() {}
    // Called after a child was added or moved to a new place among the children.
    virtual void childAdded(DisplayObject*) {}

private:
    friend class Stage;
    Platform* platform_;
    std::string name_;
    DisplayObject* parent_ = nullptr;
    std::vector<ObjectPtr> children_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool handCursor_ = false;
    bool mouseEnabled_ = true;
    std::optional<Glow> glow_;
    Look look_;
    // By type and key, so that a lookup stays cheap however many listeners an object has;
    // `order` keeps the order they were added in, the order they run in.
    struct Listener {
        uint64_t order;
        std::shared_ptr<Handler> fn;
    };
    std::map<std::pair<EventType, std::string>, Listener> listeners_;
    uint64_t listenerCount_ = 0;
};

// A handler that calls a member of `obj` while obj lives: it holds a weak reference only, so a
// handler kept by a clip, a delay or another object never reaches an object that has died.
template <class T>
Handler memberHandler(T& obj, void (T::*fn)(Event&)) {
    ObjectRef me = obj.weak();
    return [me, fn](Event& e) {
        if (auto o = me.lock()) (static_cast<T*>(o.get())->*fn)(e);
    };
}
template <class T>
Handler memberHandler(T& obj, void (T::*fn)()) {
    ObjectRef me = obj.weak();
    return [me, fn](Event&) {
        if (auto o = me.lock()) (static_cast<T*>(o.get())->*fn)();
    };
}

}  // namespace plat
