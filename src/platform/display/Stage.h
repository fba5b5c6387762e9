#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat {

// The top of the display tree: the screen of design size 1280 x 720. Backends feed pointer
// input here in design coordinates; the stage hit-tests and dispatches.
class Stage : public DisplayObject {
public:
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 720;

    explicit Stage(Platform& platform);

    // Topmost visible object under a design-space point that takes pointer events,
    // or the stage itself when nothing is there.
    DisplayObject* hitTest(Point p);

    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    void keyBack();
    void activate();
    void deactivate();

    // Dispatches e from target up through every ancestor; the path is fixed first.
    void bubble(DisplayObject* target, Event e);
    // Runs the stage's own listeners of that type.
    void notifyStage(EventType t);

    // The per-frame work of the display: EnterFrame to every listener on the display, then
    // one frame more for every playing timeline on the display, in tree order.
    void frameTick();

    // Drag: the object's reference point follows the pointer until stopDrag.
    void startDrag(DisplayObject& obj, bool lockCentre = true);
    void stopDrag();
    DisplayObject* dragged() const;

    Point pointer() const { return pointer_; }
    // True when the object under the pointer (or an ancestor) shows the hand cursor.
    bool handCursorAt(Point p);

    // The object stays the topmost child of the stage, whatever is added after it.
    void keepOnTop(const ObjectPtr& o);

    // Redraw bookkeeping for backends that draw only on change.
    void markDirty() { dirty_ = true; }
    bool takeDirty() {
        bool d = dirty_;
        dirty_ = false;
        return d;
    }

protected:
    void childAdded(DisplayObject* c) override;

private:
    std::weak_ptr<DisplayObject> topmost_;
    std::weak_ptr<DisplayObject> downTarget_;
    std::weak_ptr<DisplayObject> drag_;
    Point dragOffset_;
    Point pointer_;
    bool dirty_ = true;
};

}  // namespace plat
