// The scripted props of level 7, by class: what each of their frames does.
#include "platform/layout/Library.h"
#include "rooms6to10/level7/level7.h"
#include "rooms6to10/shared/Props69.h"

namespace rooms6to10 {

namespace {

// The condition is tested each time the frame is shown, not when the table is built, so the
// picture goes at the next opening after the pick. For example, farView(5, "camera", "v3") leaves
// "camera" alone on frame 5 while `v3` is false and hides it once `v3` is true. The picture's path
// is looked up below the clip.
std::map<int, Frame69> farView(int frame, std::string_view picture, std::string_view picked) {
    return {{frame, {.acts = {when(picked, hide(picture))}}}};
}

}  // namespace

// The table is static because the registered factories keep pointers to its entries and each prop
// keeps a reference to its own; a temporary table, or one changed after registration, would leave
// them dangling. In the acts an empty path means the prop itself, so go("", 2) moves the very clip
// that carries the act.
const std::vector<Prop69Class>& level7Props() {
    static const std::vector<Prop69Class> table = {
        // The table drawer on "s2".
        {"gjhfjhjkk_396", {{2, {.acts = {pick("object8", 8)}}}}},
        // The box on "s6", the bed on "s9", the exit door on "s20".
        {"sfrgteryuj_410", timedSteps(5, {pick("object3", 3)}, {target("hitobj1")})},
        {"fbgdjhfikjhlk_229", timedSteps(5, {pick("object5", 5)})},
        {"sfdgdthjykjhlkl_425", timedSteps(5, {hideBack(), complete()})},
        {"dgfrhyhkyul_284", timedSteps(5, {hideBack()})},
        // Far views.
        {"fsgbdhjgkj_216", farView(5, "camera", "v3")},
        {"advfsbhgjtkyl_423", farView(2, "object8", "v8")},
        {"fdghfjhgkjhl_193", farView(2, "paper", "v8")},
        {"dfbghdgfhyjghj_160", farView(2, "object1", "v1")},
        {"fgfdhgjhg_188", farView(2, "object4", "v4")},
        {"gdtyk_171", farView(2, "object6", "v6")},
        // Panel contents.
        {"sdfgdfhgfgjhjk_332",
         {{1, {.acts = {link("lli", {set("cen"), go("", 2)})}}},
          {2, {.acts = {link("hita21", {go("", 3)})}}},
          {3, {.acts = {set("rt")}}}}},
        {"fshgjgl_313", {{1, {.acts = {link("brf", {set("qw"), go("", 4)})}}}, {2, {.acts = {pick("object10", 10)}}}}},
        {"fhggjytutk_336",
         {{1, {.acts = {link("bok1", {set("fd"), go("", 2)})}}}, {2, {.acts = {link("hita22", {go("", 3)})}}}}},
        {"thyrjuytii_341", {{1, {.acts = {link("clu1", {set("yy"), go("", 2)})}}}}},
        {"fjtkiyuuiop__344",
         {{1, {.acts = {link("pkl", {set("kum"), go("", 3)})}}}, {2, {.acts = {pick("object9", 9)}}}}},
        {"lpkj980uoy98_357",
         {{1, {.acts = {link("bwbk", {set("dv"), go("", 4)})}}}, {2, {.acts = {pick("object11", 11)}}}}},
        {"sfhgtjtuki_385", {{1, {.acts = {link("oeq", {set("kr"), go("", 2)})}}}}},
    };
    return table;
}

void registerLevel7(plat::Registry& registry) {
    registry.add<level7>("level7");
    registerProps69(registry, level7Props());
}

}  // namespace rooms6to10
