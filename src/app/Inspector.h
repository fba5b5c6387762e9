#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/Script.h"
#include "platform/Platform.h"

namespace shell {
class MemberTable;
}

namespace app {

// A value the driver read off the game.
struct Reading {
    std::string text;              // as `print` shows it
    std::optional<double> number;  // for numeric values
};

// Whether the condition holds for the value read. Numbers compare as numbers (50 == 50.0),
// everything else as text.
bool holds(const Condition& c, const Reading& r);

// Reads the game as the script names it: objects by path, their properties, shell members.
class Inspector {
public:
    explicit Inspector(plat::Platform& platform) : platform_(platform) {}

    // The object at PATH, or null with the reason (which names the path).
    plat::ObjectPtr resolve(const std::string& path, std::string* why) const;
    // The subject's value, or nothing with the reason.
    std::optional<Reading> read(const Subject& s, std::string* why) const;
    // Where a finger lands on the object, in screen design coordinates.
    std::optional<plat::Point> aim(const std::string& path, std::string* why) const;
    // One line per object below `root` (and `root` itself, called `rootName`), indented by depth.
    void tree(std::ostream& out, const plat::DisplayObject& root, const std::string& rootName) const;

private:
    shell::MemberTable* members() const;
    plat::Platform& platform_;
};

// It and every ancestor visible with alpha above 0, on the stage, and on the screen.
bool shown(const plat::DisplayObject& o);

}  // namespace app
