/*
 * Keeps a tree of display nodes in which parents hold children by shared pointer and children
 * point back with a raw parent pointer, so adding, removing and destroying must update both sides
 * together. Transforms and bounds are not cached: they are worked out on request by walking up the
 * parents or down the children. Changes to the tree or the glow mark the stage dirty through
 * changed(). Listeners sit in a map sorted by type and key, and the platform's count of EnterFrame
 * listeners has to follow each one added, removed or destroyed with its object.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/display/Stage.h"

namespace plat {

DisplayObject::DisplayObject(Platform& platform) : platform_(&platform) {}

DisplayObject::~DisplayObject() {
    // Children outlive us only if someone else holds them; they must not point back here.
    for (auto& c : children_) c->parent_ = nullptr;
    // on() counted these listeners and off() never ran for them, so their share of the platform's
    // total is given back here.
    auto frameListeners = std::count_if(listeners_.begin(), listeners_.end(),
                                        [](const auto& l) { return l.first.first == EventType::EnterFrame; });
    if (frameListeners > 0) platform_->frameNeeds.listeners -= static_cast<int>(frameListeners);
}

DisplayObject* DisplayObject::child(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Consumes one name per round: "pap.po" looks up "pap", leaves "po", then finds no dot, takes the
// rest and ends with an empty path. A trailing dot is ignored, since "pap." also leaves an empty
// path.
DisplayObject* DisplayObject::find(std::string_view path) const {
    const DisplayObject* at = this;
    while (at && !path.empty()) {
        auto dot = path.find('.');
        at = at->child(std::string(path.substr(0, dot)));
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return const_cast<DisplayObject*>(at);
}

ObjectPtr DisplayObject::childPtr(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Compares addresses without dereferencing, so null or a stranger simply gives -1.
int DisplayObject::childIndex(const DisplayObject* c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

DisplayObject* DisplayObject::addChild(ObjectPtr c) { return addChildAt(std::move(c), numChildren()); }

DisplayObject* DisplayObject::addChildAt(ObjectPtr c, int index) {
    if (!c || c.get() == this) return nullptr;
    // An object can't become its own descendant.
    for (DisplayObject* p = this; p; p = p->parent_)
        if (p == c.get()) return nullptr;
    bool first = false;
    if (c->parent_ == this) {
        int at = childIndex(c.get());
        children_.erase(children_.begin() + at);
    } else {
        if (c->parent_) c->parent_->removeChild(c.get());
        first = true;
    }
    // The index applies to the list after the child was taken out. With [a, b, c], addChild(a)
    // passes 3, the list shrinks to two, 3 is clamped to 2, and the result is [b, c, a].
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, c);
    c->parent_ = this;
    changed();
    // Also runs when the child came from another parent, but not on a reorder. The links are
    // already in place, so the hook sees the new parent.
    if (first) c->addedToParent();
    childAdded(c.get());
    return c.get();
}

ObjectPtr DisplayObject::removeChild(DisplayObject* c) {
    int at = childIndex(c);
    if (at < 0) return nullptr;
    // This copy must precede the erase, which may drop the last other owner.
    ObjectPtr keep = children_[at];
    children_.erase(children_.begin() + at);
    keep->parent_ = nullptr;
    changed();
    return keep;
}

void DisplayObject::removeFromParent() {
    if (!parent_) return;
    // The caller may be running inside this object: it lives on until the next frame's work.
    ObjectPtr keep = parent_->removeChild(this);
    if (keep) platform_->keepUntilNextFrame(std::move(keep));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

bool DisplayObject::onStage() const { return stage() != nullptr; }

void DisplayObject::setGlow(std::optional<Glow> g) {
    if (g) g->alpha = std::min(g->alpha, 1.0);
    glow_ = g;
    changed();
}

void DisplayObject::changed() const {
    if (platform_ && platform_->stage) platform_->stage->markDirty();
}

Transform DisplayObject::globalTransform() const {
    Transform t = localTransform();
    // Each ancestor is multiplied on the left, so the object's own transform applies first. An
    // ancestor stage is left out; in a detached tree the walk includes the root.
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (dynamic_cast<const Stage*>(p)) break;
        t = p->localTransform() * t;
    }
    return t;
}

Rect DisplayObject::ownBounds() const {
    if (!look_.hasBox()) return Rect{};
    return Rect::of(look_.x, look_.y, look_.w, look_.h);
}

Rect DisplayObject::localBounds() const {
    Rect r = ownBounds();
    for (auto& c : children_) r.unite(c->localTransform().applyRect(c->localBounds()));
    return r;
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Transform toStage = globalTransform();
    // Goes from local to stage, then back into `space`: with plain offsets, an object at x 30 seen
    // from a space at x 10 lands at 20.
    Transform t = space ? space->globalTransform().inverse() * toStage : toStage;
    // Each own box and child box separately, so a rotated child is bounded tightly.
    Rect out = t.applyRect(ownBounds());
    for (auto& c : children_) {
        Rect cb = c->boundsIn(space);
        out.unite(cb);
    }
    return out;
}

// Compares upright boxes in stage space, so rotated shapes can count as hitting without touching.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return boundsIn(nullptr).intersects(other.boundsIn(nullptr));
}

void DisplayObject::on(EventType type, const std::string& key, Handler h) {
    // An existing key keeps its old handler and its place in the order; the new handler is
    // dropped. The counter still advances, which is harmless because order values are only
    // compared.
    bool added =
        listeners_.try_emplace({type, key}, Listener{++listenerCount_, std::make_shared<Handler>(std::move(h))}).second;
    if (added && type == EventType::EnterFrame) ++platform_->frameNeeds.listeners;
}

void DisplayObject::off(EventType type, const std::string& key) {
    if (listeners_.erase({type, key}) > 0 && type == EventType::EnterFrame) --platform_->frameNeeds.listeners;
}

bool DisplayObject::hasListener(EventType type, const std::string& key) const {
    return listeners_.count({type, key}) > 0;
}

bool DisplayObject::hasListeners(EventType type) const {
    // The empty string sorts before every other key, so this lands on the first listener of the
    // type, if there is one.
    auto it = listeners_.lower_bound({type, std::string()});
    return it != listeners_.end() && it->first.first == type;
}

void DisplayObject::runListeners(Event& e) {
    // A snapshot: handlers may add or remove listeners; one removed meanwhile does not run.
    struct Due {
        uint64_t order;
        std::string key;
        std::shared_ptr<Handler> fn;
    };
    std::vector<Due> due;
    for (auto it = listeners_.lower_bound({e.type, std::string()}); it != listeners_.end() && it->first.first == e.type;
         ++it)
        due.push_back(Due{it->second.order, it->first.second, it->second.fn});
    // The map yields keys alphabetically; sorting by order restores the sequence in which they
    // were added.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
    ObjectPtr keep = shared_from_this();
    for (auto& [order, key, fn] : due) {
        auto it = listeners_.find({e.type, key});
        // Comparing pointers also skips a key removed and added again during this run: its new
        // handler waits for the next event.
        if (it == listeners_.end() || it->second.fn != fn) continue;
        e.currentTarget = this;
        (*fn)(e);
    }
}

}  // namespace plat
