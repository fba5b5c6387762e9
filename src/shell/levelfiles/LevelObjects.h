#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "shell/levelfiles/Budget.h"

namespace shell::levelfiles {

// A box a level made (its root `level` is one too); it carries its share of the level's memory.
class LevelBox : public plat::DisplayObject {
public:
    LevelBox(plat::Platform& platform, std::shared_ptr<Budget> budget)
        : DisplayObject(platform), charge(std::move(budget)) {}
    Charge charge;
};

// A text a level made.
class LevelText : public plat::TextField {
public:
    LevelText(plat::Platform& platform, std::shared_ptr<Budget> budget)
        : TextField(platform), charge(std::move(budget)) {}
    Charge charge;
};

// The share an object of a level holds, or null for an object no level made.
inline Charge* chargeOf(plat::DisplayObject* o) {
    if (auto* b = dynamic_cast<LevelBox*>(o)) return &b->charge;
    if (auto* t = dynamic_cast<LevelText*>(o)) return &t->charge;
    return nullptr;
}

}  // namespace shell::levelfiles
