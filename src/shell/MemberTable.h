#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace shell {

// A value of a shell member reached by name: nothing, a flag, a number, a text or an object.
using Value = std::variant<std::monostate, bool, double, std::string, plat::ObjectPtr>;

// The shell's members by name, for whatever reaches them by their spelled-out names: the
// driver's `$timeCount7`, a level file's `shell.scoreFunc11()`.
class MemberTable {
public:
    virtual ~MemberTable() = default;
    // A field's value (`lev`, `gameScore7`, `bgClip`, `page`, ...), or nothing if unknown.
    virtual std::optional<Value> getMember(const std::string& name) = 0;
    // Runs an operation (`incFunc`, `scoreFunc11`, `showPage`, ...). False with a reason when
    // the name is unknown or the arguments do not fit.
    virtual bool callMember(const std::string& name, const std::vector<Value>& args, std::string* error) = 0;
};

}  // namespace shell
