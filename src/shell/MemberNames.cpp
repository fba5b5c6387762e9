/*
 * Maps spelled-out names to the shell's fields and operations. Plain names are compared first,
 * then levelAfter splits names such as gameScore7 into a prefix and a level. Reads tell an unknown
 * name from a known member that is empty, and calls report failure through a false result and an
 * optional reason.
 */
#include <cmath>

#include "shell/Mainclass.h"
#include "shell/Names.h"

namespace shell {

namespace {

// A null object becomes the empty Value, so a known name with no object differs from the nullopt
// of an unknown name.
Value objectOrNothing(plat::ObjectPtr o) { return o ? Value{std::move(o)} : Value{}; }

// Returns false so that a caller can set the reason and leave in one statement; error may be null.
bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

std::optional<Value> Mainclass::getMember(const std::string& name) {
    if (name == "lev") return Value{double(lev)};
    if (name == "selectCnt") return Value{selectCnt};
    if (name == "cc") return Value{double(cc)};
    if (name == "aa") return Value{aa};
    if (name == "pauseSoundVar") return Value{pauseSoundVar};
    if (name == "overallScore") return Value{double(overallScore)};
    if (name == "overallTime") return Value{double(overallTime)};
    if (name == "bgClip") return objectOrNothing(bgClip.lock());
    if (name == "page") return Value{page()};
    if (name == "options" || name == "ophide") return objectOrNothing(childPtr(name));

    // levelAfter lets through 1 to 24 only, so the index fits the table: timeCount7 reads entry 7,
    // while timeCount25 matches nothing and ends at nullopt.
    if (auto n = levelAfter(name, "timeCount")) return Value{double(timeCount[*n])};
    if (auto n = levelAfter(name, "gameScore")) return Value{double(gameScore[*n])};
    if (auto n = levelAfter(name, "tId")) return Value{double(tId[*n])};
    if (auto n = levelAfter(name, "min")) return Value{min[*n]};
    if (auto n = levelAfter(name, "sec")) return Value{sec[*n]};
    return std::nullopt;
}

bool Mainclass::callMember(const std::string& name, const std::vector<Value>& args, std::string* error) {
    if (name == "showPage") {
        if (args.size() != 1) return fail(error, "showPage takes one page: a label or a frame number");
        if (const auto* label = std::get_if<std::string>(&args[0])) {
            // Checked here because showPage itself only logs an unknown label, and the caller
            // would be told true.
            if (frameOf(*label) == 0) return fail(error, "showPage: no page \"" + *label + "\"");
            showPage(*label);
            return true;
        }
        if (const auto* num = std::get_if<double>(&args[0])) {
            // Refuses fractions and numbers out of range before the cast to int: 3.5 differs from
            // its floor 3, and 0 is below the first frame. NaN fails the first test, infinity the
            // last.
            if (*num != std::floor(*num) || *num < 1 || *num > totalFrames())
                return fail(error, "showPage: no page " + std::to_string(*num));
            showPage(static_cast<int>(*num));
            return true;
        }
        return fail(error, "showPage takes a label or a frame number");
    }

    // Every other operation takes nothing.
    auto run = [&](auto&& op) {
        if (!args.empty()) return fail(error, name + " takes no arguments");
        op();
        return true;
    };
    if (name == "interAdFun") return run([this] { interAdFun(); });
    if (name == "incFunc") return run([this] { incFunc(); });
    if (auto n = levelAfter(name, "timerFunc")) return run([this, n] { timerFunc(*n); });
    if (auto n = levelAfter(name, "scoreFunc")) return run([this, n] { scoreFunc(*n); });
    return fail(error, "the shell has no operation " + name);
}

}  // namespace shell
