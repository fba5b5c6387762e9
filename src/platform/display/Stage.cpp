/*
 * Turns pointer positions, key and activation signals and frame ticks into events on the display
 * tree. A pointer call stores the position, finds the target from the topmost child down and
 * bubbles an event to its ancestors. The pressed object is remembered weakly, so the release can
 * tell whether it makes a click. Listeners may change the tree, so the walks work on lists of
 * owning pointers taken beforehand.
 */
#include "platform/display/Stage.h"

#include "platform/Platform.h"
#include "platform/display/Timeline.h"

namespace plat {

namespace {

DisplayObject* hitIn(DisplayObject& o, Point p, const Transform& toStage) {
    if (!o.visible()) return nullptr;
    const auto& kids = o.children();
    // The last child is the topmost, so it is asked first. Children are asked even when their
    // parent takes no pointer events itself.
    for (std::size_t i = kids.size(); i-- > 0;) {
        DisplayObject& c = *kids[i];
        if (DisplayObject* h = hitIn(c, p, toStage * c.localTransform())) return h;
    }
    if (!o.mouseEnabled()) return nullptr;
    Rect b = o.ownBounds();
    if (b.empty) return nullptr;
    // The point is brought into the object's own space, so a rotated box is tested exactly and not
    // by its enclosing box.
    return b.contains(toStage.inverse().apply(p)) ? &o : nullptr;
}

void collect(DisplayObject& o, std::vector<ObjectPtr>& out) {
    out.push_back(o.self());
    for (auto& c : o.children()) collect(*c, out);
}

}  // namespace

Stage::Stage(Platform& platform) : DisplayObject(platform) { setName("stage"); }

DisplayObject* Stage::hitTest(Point p) {
    DisplayObject* h = hitIn(*this, p, Transform{});
    return h ? h : this;
}

void Stage::bubble(DisplayObject* target, Event e) {
    if (!target) return;
    // Owning pointers keep the whole path alive if a listener removes or drops one of its objects.
    std::vector<ObjectPtr> path;
    for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->self());
    e.target = target;
    for (auto& o : path) o->runListeners(e);
}

void Stage::notifyStage(EventType t) {
    Event e{t, this, this, pointer_};
    runListeners(e);
}

void Stage::pointerDown(Point p) {
    pointer_ = p;
    DisplayObject* t = hitTest(p);
    downTarget_ = t->weak();
    bubble(t, Event{EventType::Press, t, t, p});
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    if (auto d = drag_.lock()) {
        // A position is relative to the parent, so the pointer is converted to the parent's space
        // first.
        Point local = d->parent() ? d->parent()->globalToLocal(p) : p;
        d->setPosition(local.x - dragOffset_.x, local.y - dragOffset_.y);
    }
    DisplayObject* t = hitTest(p);
    bubble(t, Event{EventType::Move, t, t, p});
}

void Stage::pointerUp(Point p) {
    pointer_ = p;
    DisplayObject* t = hitTest(p);
    // The release listeners may drop the last owner of t, which is still used after them.
    ObjectPtr keep = t->self();
    auto down = downTarget_.lock();
    // Forgotten before the dispatch, so one press gives at most one click.
    downTarget_.reset();
    bubble(t, Event{EventType::Release, t, t, p});
    // The release may have changed the display; the click goes to the same object only.
    if (down && down.get() == t && t->onStage()) bubble(t, Event{EventType::Click, t, t, p});
}

void Stage::keyBack() { notifyStage(EventType::KeyBack); }
void Stage::activate() { notifyStage(EventType::Activate); }
void Stage::deactivate() { notifyStage(EventType::Deactivate); }

void Stage::frameTick() {
    // Each walk only when something anywhere needs it: most frames of the game need neither.
    const FrameNeeds& needs = platform().frameNeeds;
    std::vector<ObjectPtr> all;
    if (needs.listeners > 0) {
        collect(*this, all);
        for (auto& o : all) {
            // An earlier listener may have taken this object off the display since the list was
            // made.
            if (!o->hasListeners(EventType::EnterFrame) || !o->onStage()) continue;
            Event e{EventType::EnterFrame, o.get(), o.get(), pointer_};
            o->runListeners(e);
        }
    }
    // The counter is read by reference, so timelines started by the listeners above are seen in
    // this same tick.
    if (needs.playing == 0) return;
    all.clear();
    collect(*this, all);
    for (auto& o : all) {
        auto* tl = dynamic_cast<Timeline*>(o.get());
        if (tl && tl->isPlaying() && tl->onStage()) tl->advancePlayhead();
    }
}

void Stage::startDrag(DisplayObject& obj, bool lockCentre) {
    drag_ = obj.weak();
    if (lockCentre) {
        dragOffset_ = Point{0, 0};
    } else {
        Point local = obj.parent() ? obj.parent()->globalToLocal(pointer_) : pointer_;
        // Keeps the distance at which the object was grabbed: pointer at 110 and object at 100
        // give 10, so a move to 130 puts it at 120.
        dragOffset_ = Point{local.x - obj.x(), local.y - obj.y()};
    }
}

void Stage::keepOnTop(const ObjectPtr& o) {
    topmost_ = o;
    // Being a child of the stage also means the list is not empty, which back() needs.
    if (o && o->parent() == this && children().back() != o) addChild(o);
}

void Stage::childAdded(DisplayObject* c) {
    auto top = topmost_.lock();
    // The test against c stops the re-adding of the top object from setting off another round.
    if (top && c != top.get() && top->parent() == this) addChild(top);
}

void Stage::stopDrag() { drag_.reset(); }

DisplayObject* Stage::dragged() const { return drag_.lock().get(); }

bool Stage::handCursorAt(Point p) {
    for (DisplayObject* o = hitTest(p); o; o = o->parent())
        if (o->handCursor()) return true;
    return false;
}

}  // namespace plat
