// The prop classes that serve several rooms of levels 6 to 9, and those no room's script names.
#include "rooms6to10/shared/SharedProps.h"

#include "rooms6to10/shared/Props69.h"

namespace rooms6to10 {

namespace {

// A display preset: child "s" + k shows frames[k - 1].
Prop69Class preset(std::string_view name, std::vector<int> frames, bool stops, bool plays = false) {
    std::vector<Act> acts;
    // An act keeps its clip name as a string_view, so the names come from literals, which last as
    // long as the program; a name put together here would be gone once the loop moved on. The list
    // ends at "s12", so a preset may have at most twelve frames, and dghghfj_1048 uses them all.
    for (std::size_t k = 0; k < frames.size(); ++k) {
        static const char* const kNames[] = {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10", "s11", "s12"};
        // Frames go by position: Symbol39copy_319 plays s1 from 14, s2 from 11, s3 from 8 and s4
        // from 4, while tftudsetsetstr_1171 stops s1 at 3 and s8 at 1.
        acts.push_back(plays ? play(kNames[k], frames[k]) : go(kNames[k], frames[k]));
    }
    return {name, {{1, {.acts = std::move(acts)}}}, stops};
}

}  // namespace

const std::vector<Prop69Class>& sharedProps() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const std::vector<Prop69Class> table = {
        {"ethytuo79p9oew_394", {{2, {.acts = {pick("object1", 1)}}}}},
        {"dfhgjklk_900", {{2, {.acts = {pick("object4", 4)}}}}},
        {"davgfhghj__1084", {{2, {.acts = {pick("object6", 6)}}}}},
        {"fbgdfhjtkju_966", {{5, {.acts = {pick("object3", 3)}}}}},
        {"jhgfds_1181", timedSteps(5, {pick("object3", 3)})},
        {"kjhgfds_1182", timedSteps(5, {pick("object3", 3)})},
        {"gthkujlkil_1125", timedSteps(5, {})},
        {"dcgfvsdhgtjj_928", {{2, {.acts = {when("v5", hide("object5"))}}}}},
        {"fghgj_1242", {{1, {.acts = {link("bok", {set("hhg"), go("", 2)})}}}}},
        {"jkyuk_622", {}},
        {"jyuki_619", {}},
        {"kuil_623", {}},
        {"mhcopy_121", {}},
        preset("Symbol39copy_319", {14, 11, 8, 4}, false, true),
        preset("dghghfj_1048", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, false),
        preset("gkukujk_1537", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, true),
        preset("tftudsetsetstr_1171", {3, 4, 2, 5, 7, 6, 8, 1}, false),
        preset("tukiuyoo_1080", {2, 3, 5, 4, 7, 8, 6, 1}, false),
    };
    return table;
}

void registerSharedProps(plat::Registry& registry) { registerProps69(registry, sharedProps()); }

}  // namespace rooms6to10
