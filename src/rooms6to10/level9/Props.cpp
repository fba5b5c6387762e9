// The scripted props of level 9, by class: what each of their frames does.
#include <string>

#include "platform/layout/Library.h"
#include "rooms6to10/level9/level9.h"
#include "rooms6to10/shared/Props69.h"

namespace rooms6to10 {

namespace {

Prop69Class farCopy(std::string_view name, int open, std::vector<Act> acts) {
    return {name, {{open, {.acts = std::move(acts)}}}};
}

// Fourteen spots pressed in order, one wired per frame; the last frame marks the sequence
// done and, once "s5" was seen, shows "s6" with its cupboard open.
Prop69Class sequence() {
    static const std::vector<std::string> spots = [] {
        std::vector<std::string> s;
        for (int k = 1; k <= 14; ++k) s.push_back("s" + std::to_string(k));
        return s;
    }();
    Prop69Class c{"_98yt75ffj_889", {}};
    for (int k = 1; k <= 14; ++k)
        c.frames[k] = {.acts = {link(spots[static_cast<std::size_t>(k - 1)], {go("", k + 1)})}};
    c.frames[15] = {.acts = {set("dr"), when("vay1", frame(7))}};
    return c;
}

}  // namespace

const std::vector<Prop69Class>& level9Props() {
    static const std::vector<Prop69Class> table = {
        sequence(),
        // Item 1's pieces: the flower cabinet on "s2" and the cupboard on "s6", with far copies.
        {"dhfgujkjl_870", {{2, {.acts = {piece("object1", 1)}}}}},
        farCopy("dghgdfjhfgj_926", 2, {when("v1", hide("ddgo"))}),
        farCopy("ghk_copy3_906", 2, {when("v1", hide("yye"))}),
        farCopy("ykyluilil_732", 2, {when("v1", hide("whll1"))}),
        {"zsdcfvgbhj_885", {{2, {.acts = {set("asv"), piece("object3", 3)}}}}},
        farCopy("yuoyipou_o__790", 2, {when("v3", hide("object3"))}),
        // The wheel cupboard on "s9": its frame 3 holds the wheels, frame 2 item 4's picture.
        farCopy("kjhgfds_761", 2, {when("v4", hide("obj4"))}),
        // The cabinet on "s11" and its far copies.
        {"ethethrhr_911", timedSteps(5, {pick("object5", 5), pick("object10", 10)})},
        farCopy("dfdehj_741", 5, {when("v5", hide("bblk"))}),
        // Panel contents.
        {"dghyjkulu_lio__842",
         {{1, {.acts = {link("clk", {set("aaq"), go("", 3)})}}}, {2, {.acts = {pick("object6", 6)}}}}},
        {"sfgetdhyriuoi_856", {{1, {.acts = {link("opn", {set("yv"), go("", 2)})}}}}},
        {"fsghfjghkjh_l_859", {{1, {.acts = {link("cclu", {set("ee"), go("", 2)})}}}}},
        // The symbol drawer on "s14" and its far copy.
        {"bdghggh_916", {{2, {.acts = {pick("object7", 7), pick("object8", 8)}}}}},
        farCopy("dfvgsgefht_786", 2, {when("v7", hide("stk1")), when("v8", hide("stk2"))}),
        // The wall box on "s16": item 8 in its lock, one quiet step, item 9; once item 9 is
        // gone it shows its empty frame.
        {"bklkkmk__924",
         {{2, {.acts = {target("hitobj6")}}},
          {3, {.step = 4, .quiet = true}},
          {4, {.acts = {pick("object9", 9), when("v9", set("ddg"))}}}}},
        {"ghjgfjfhjhj_752", {{2, {.acts = {target("hitobj6")}}}, {4, {.acts = {when("v9", hide("object9"))}}}}},
        // The door on "s17": three steps and it stands open; it ends nothing.
        {"egffegefbgb_938", timedSteps(5, {})},
        // The window on "s19": open, its way to the window lock; solved, the level's end.
        {"njhfkjkjkl_942", {{2, {.acts = {link("hita21", {frame(21)})}}}, {3, {.acts = {hideBack(), complete()}}}}},
    };
    return table;
}

void registerLevel9(plat::Registry& registry) {
    registry.add<level9>("level9");
    registerProps69(registry, level9Props());
}

}  // namespace rooms6to10
