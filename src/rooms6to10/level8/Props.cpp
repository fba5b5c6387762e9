// The scripted props of level 8, by class: what each of their frames does.
#include "platform/layout/Library.h"
#include "rooms6to10/level8/level8.h"
#include "rooms6to10/shared/Props69.h"

namespace rooms6to10 {

namespace {

// A clip whose frame `open` hides its picture of an item once that item is picked.
Prop69Class farCopy(std::string_view name, int open, std::string_view picture, std::string_view picked) {
    return {name, {{open, {.acts = {when(picked, hide(picture))}}}}};
}

}  // namespace

const std::vector<Prop69Class>& level8Props() {
    static const std::vector<Prop69Class> table = {
        // Timed animations that end holding an item.
        {"drftgyhjk_1194", timedSteps(6, {pick("object8", 8)})},
        {"uy97oy87t6rtrdtsr_1201", timedSteps(6, {pick("object9", 9)})},
        // The heart box in item 11's panel: its keyhole, then item 3.
        {"dgfhjk_1159", timedSteps(5, {pick("object3", 3)}, {target("hitobj1")})},
        {"gnhjkukyu_1187", quietSteps(3, {pick("object5", 5)})},
        {"jkjkjkjkjj_1142", quietSteps(3, {pick("object7", 7)})},
        {"efhhhghgh_1169", {{2, {.acts = {pick("object2", 2)}}}}},
        // The exit door's inner clip: four steps, then the level-complete calls.
        {"fhgjkl_1213", timedSteps(6, {hideBack(), complete()})},
        // The timer on "s1" and its copy on "bg1".
        {"adfrhytuy_952", quietSteps(4, {})},
        // Clue clips.
        {"gfgyry_1139", {{1, {.acts = {link("clu1", {set("hhg"), go("", 2)})}}}}},
        {"lkjhgfdsa_1150", {{1, {.acts = {link("clu2", {set("ic"), go("", 2)})}}}}},
        {"sfbhnjmk_1153",
         {{1, {.acts = {link("onbk", {set("oor"), go("", 2)})}}}, {2, {.acts = {link("hita26", {go("", 3)})}}}}},
        {"sfgtehrtjry_1147", {{1, {.acts = {link("clu1", {go("", 2)})}}}}},
        // Item 4's zoom panel is itself a prop: the book's clasp and what lies in it.
        {"ghnyjtuioioioiy68_1141",
         {{1, {.acts = {target("hitobj4"), when("use4", hide("hitobj4")), when("use4", go("bkst", 3))}}}}},
        // The cabinet on "s10" and on "s17", and its far view on "bg1".
        {"sdfgrythtr_1207",
         {{2, {.acts = {target("hitobj5"), when("use5", hide("hitobj5")), when("use5", go("kla", 3))}}}}},
        {"sfgthyrjutku_1183", {}},
        {"efefe2wf2efe2f_990",
         {{2, {.acts = {when("ee", go("bodr4", 2)), when("use2", go("dryr4", 6)), when("use5", go("kla2", 3))}}}}},
        // Far copies.
        farCopy("gfjhtjkkl__1202", 2, "slk", "v1"),
        farCopy("rjyujtktukyjk_1036", 2, "gfd", "v1"),
        farCopy("wdfwrgrwegrg_1009", 2, "ikl", "v1"),
        farCopy("ghjtkjutk_971", 6, "kky", "v8"),
        farCopy("fhtrjtkjuykl_1004", 6, "ebk", "v9"),
        farCopy("ghjyhj_1034", 6, "bke", "v9"),
        farCopy("adgfhjk_1047", 2, "ger", "v10"),
        farCopy("jkhggygtu_1205", 2, "object10", "v10"),
    };
    return table;
}

void registerLevel8(plat::Registry& registry) {
    registry.add<level8>("level8");
    registerProps69(registry, level8Props());
}

}  // namespace rooms6to10
