#pragma once

#include <string>

#include "rooms1to5/outside/OutsidePuzzle.h"

namespace rooms1to5 {

// A clock face whose hand `big` must be swept past the zone `hith` and let go over `hit1`
// by its grip `r1hit`, without touching `hit4` or `hit5` on the way after `hith`.
class clockfn : public OutsidePuzzle {
public:
    explicit clockfn(plat::Platform& platform);
    ~clockfn() override;

    bool count1 = false;  // the grip passed over hith
    bool count2 = false;  // the grip passed over hit5 or was let go over hit1
    int angle = 0;        // the hand's angle, whole degrees clockwise from pointing right

    void pressfun(plat::Event& e);
    void movefun(plat::Event& e);
    void releasefun(plat::Event& e);
    bool dragging() const { return !stage_.expired(); }

private:
    void armGrip(bool on);
    void endDrag();
    bool over(const char* zone) const;
    // The drag listens on the stage, where moves and releases arrive wherever the pointer is;
    // the key is this clock's own, so a new clock on the same view gets listeners of its own.
    std::string key_;
    std::weak_ptr<plat::DisplayObject> stage_;
};

}  // namespace rooms1to5
