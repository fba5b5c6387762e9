// Level 8's tables: its views with what each restores, the main hot spots, the zoom panels and
// their closes, the use table and the removals its puzzles call.
#include "rooms6to10/level8/level8.h"

namespace rooms6to10 {

namespace {

RoomDef makeDef() {
    // The list follows the hot-spot numbers, not the order of the views: "hit8" shows "s18" and
    // "hit9" shows "s14". Entry 0 only fills the place of number 0.
    RoomDef d{.level = 8,
              .frames = 20,
              .hotPrefix = "hit",
              .hotSpots = {"", "s1", "s2", "s4", "s8", "s10", "s13", "s16", "s18", "s14", "s17"},
              .items = 11,
              .picked = 11,
              .endDelayMs = 300};
    // ggt is declared but nothing sets it: the clock pictures keep their first frame.
    d.flags = {"yyv", "ee",  "opo",  "hhg",  "asko", "ic",   "bingo", "oor",  "fms",
               "ggt", "fr3", "fr34", "fr52", "fr9",  "fr44", "fr45",  "frr45"};
    // On view 2 a press on "hita1" sets yyv, hides the spot and starts "timer" at frame 2; later
    // entries find yyv set and go straight to frame 4. View 17 passes on to "s15" once fms is set,
    // though its own "bg1" is already on the back stack by then.
    d.views = {
        {1,
         "",
         {when("asko", go("aasd", 2)), when("ee", go("bbro.bodr1", 2)), when("v11", hide("gft")),
          when("use3", go("tnk1", 6)), when("use2", go("bbro.dryr1", 6)), when("opo", go("bbro", 2)),
          when("bingo", go("sfbx4", 2)), when("fms", go("wld", 2)), when("yyv", go("timer", 4))}},
        {2,
         "bg1",
         {link("hita1", {set("yyv"), hideSelf(), go("timer", 2)}), when("yyv", hide("hita1")),
          when("yyv", go("timer", 4))}},
        {3, "bg1", {link("hita2", "s3")}},
        {4, "s2", {}},
        {5,
         "bg1",
         {link("hita3", "s5"), link("hita7", "s7"), when("asko", hide("hita3")), when("asko", go("aac", 2)),
          when("bingo", hide("hita7")), when("bingo", go("sfbx", 2))}},
        {6, "s4", {}},
        {7, "bg1", {}},
        {8, "s4", {}},
        {9, "bg1", {pick("object11", 11)}},
        {10, "bg1", {}},
        {11,
         "bg1",
         {link("hita21", {set("ee"), hideSelf(), go("aaa.bodr", 2)}), when("ee", hide("hita21")),
          when("ee", go("aaa.bodr", 2))}},
        {12, "s18", {}},
        {13, "s16", {}},
        {14, "bg1", {target("hitobj3"), when("use3", hide("hitobj3")), when("use3", go("tnk", 6))}},
        {15, "bg1", {target("hitobj2"), when("use2", hide("hitobj2")), when("use2", go("dryr", 6))}},
        {16, "bg1", {pick("object10", 10)}},
        {17, "bg1", {when("fms", view("s15"))}},
        // The press opens the cabinet's far copy of the drawer only from the next entry on.
        {18,
         "bg1",
         {link("hita24", {set("opo"), hideSelf(), go("aaa", 2)}), when("opo", hide("hita24")),
          when("opo", go("aaa", 2)), when("ee", go("aaa.bodr1", 2))}},
        {19, "bg1", {link("hita26", "s19")}},
        {20, "s18", {target("hitobj6")}},
    };
    // Rows are found by item or by number, so the gap at 3 does not matter. Closing panel 6 with
    // v3 set removes item 11, and fr52 keeps that from happening twice.
    d.panels = {
        {1, 1, {when("hhg", go("invent.obj1", 2))}, "v2", "fr3"},
        {2, 4, {when("use4", go("invent.obj4", 3))}, "v7", "fr34"},
        {4, 7, {when("ic", go("invent.obj7", 2))}},
        {5, 9, {when("oor", go("invent.obj9", 2)), when("oor", go("panel5_mc.obj9", 2))}, "v10", "fr9"},
        {6, 11, {when("use1", go("invent.obj11", 5))}, "v3", "fr52"},
    };
    // Item 2 has no panel, so selecting it simply holds it, even while panel 6 is open; pressing
    // "hitobj1" then sets use1, sends "panel6_mc.hrt" to frame 2 and removes item 2. hideSelf
    // hides the pressed target and needs no path to it.
    d.uses = {
        {2, 1, "", "use1", {go("panel6_mc.hrt", 2), remove(2)}},
        {3, 4, "", "use4", {go("panel2_mc.bkst", 2), hideSelf(), remove(3)}},
        {6, 3, "", "use3", {go("tnk", 2), hideSelf(), remove(6)}},
        {8, 2, "", "use2", {go("dryr", 2), hideSelf(), remove(8)}},
        {10, 5, "", "use5", {go("aaa.kla", 2), hideSelf(), remove(10)}},
        {5, 6, "", "use6", {go("dor.dorr", 2), hideSelf(), remove(5), advert()}},
    };
    // freefun(2) takes out item 7 and sets fr45; a second call finds the guard set and does
    // nothing. Item 1 can also leave when panel 1 closes, under a guard of its own, fr3.
    d.removals = {{1, "fr44", {1}}, {2, "fr45", {7}}, {3, "frr45", {9}}};
    return d;
}

}  // namespace

// One table, built on the first call, serves each room of this level.
const RoomDef& level8Def() {
    static const RoomDef def = makeDef();
    return def;
}

level8::level8(plat::Platform& platform) : Room69(platform, level8Def()) {}

}  // namespace rooms6to10
