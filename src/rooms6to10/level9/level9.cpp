// Level 9's tables: its views with what each restores, the main hot spots, the zoom panels and
// their closes, the use table and the removals its puzzles call.
#include "rooms6to10/level9/level9.h"

namespace rooms6to10 {

namespace {

// Entering "s5" undoes a sequence finished before this view was seen, until the cupboard on
// "s6" has once stood open.
void sequenceKept(Room69& room) {
    if (bool* dr = room.flag("dr")) *dr = room.isSet("asv");
}

// A piece of item 1 placed on letter target `target`. The last of the three takes the item out
// of the strip and opens the wheel cupboard on "s9".
Use letter(int target, std::string_view used, std::string_view letter) {
    std::vector<std::string_view> all = {"use1", "use2", "use3", "ggvar"};
    return {1,
            target,
            "ggvar",
            used,
            {countDown(), go(letter, 2), hideSelf(), whenCountZero(remove(1)), whenCountZero(when(all, set("kkh"))),
             whenCountZero(when(all, view("s9"))), whenCountZero(when(all, advert()))}};
}

View bare(int frame, std::string_view back) { return {frame, back, {}}; }

RoomDef makeDef() {
    RoomDef d{.level = 9,
              .frames = 21,
              .hotPrefix = "hit",
              .hotSpots = {"", "s1", "s2", "s4", "s5", "s6", "s8", "s9", "s11", "s14", "s16", "s19", "s17"},
              .items = 10,
              .picked = 12,
              .counted = 1,
              .fullCount = 3,
              .endDelayMs = 400};
    d.flags = {"vay", "bingo", "vay1", "dr",  "asv", "vay2", "kkh",  "dds",  "yv",   "tango",
               "ee",  "aaq",   "aal",  "ddg", "ggf", "rare", "fr52", "fr44", "fr45", "hhg"};
    // The sequence done once "s5" was seen: the cupboard on "s6" stands open.
    const std::vector<std::string_view> done = {"dr", "vay1"};
    d.views = {
        {1,
         "",
         {when("bingo", go("dryr", 2)), when("v2", hide("whll2")), when(done, go("clm1", 2)), when("kkh", go("sfa", 3)),
          when("dds", go("sfa", 2)), when("use4", go("bro1", 5)), when("tango", go("vdr1", 2)),
          when("use5", go("wdbx1", 2)), when("use6", go("wdbx1", 4)), when("use7", go("pkdr", 5)),
          when("ggf", go("wolf", 2))}},
        {2, "bg1", {set("vay")}},
        {3, "bg1", {link("hita2", "s3"), when("bingo", hide("hita2")), when("bingo", go("blwdr", 2))}},
        bare(4, "s2"),
        {5, "bg1", {piece("object2", 2)}},
        {6, "bg1", {set("vay1"), call(sequenceKept)}},
        {7, "bg1", {link("hita1", "s7"), when(done, hide("hita1")), when(done, go("clm", 2))}},
        bare(8, "s6"),
        {9, "bg1", {set("vay2")}},
        {10,
         "bg1",
         {link("hita3", "s10"), when("kkh", hide("hita3")), when("kkh", go("pnkr", 3)), when("dds", go("pnkr", 2))}},
        {11,
         "s9",
         {target("hitobj1"), target("hitobj2"), target("hitobj3"), when("use1", go("h", 2)),
          when("use1", hide("hitobj1")), when("use2", go("e", 2)), when("use2", hide("hitobj2")),
          when("use3", go("l", 2)), when("use3", hide("hitobj3"))}},
        // The cabinet's keyhole stays after its key: it lies clear of the open cabinet.
        {12, "bg1", {target("hitobj4"), when("use4", go("bro", 5)), when("bingo", go("blwdr7", 2))}},
        {13, "bg1", {pick("object4", 4)}},
        bare(14, "bg1"),
        {15, "bg1", {link("hita7", "s15"), when("tango", hide("hita7")), when("tango", go("vdr", 2))}},
        bare(16, "s14"),
        {17,
         "bg1",
         {target("hitobj5"), when("use5", hide("hitobj5")), when("use5", go("wdbx", 2)), when("use6", go("wdbx", 4)),
          when("ddg", go("wdbx", 5))}},
        {18,
         "bg1",
         {target("hitobj7"), when("use7", go("dor", 5)), when("use4", go("bbrro", 5)), when("bingo", go("mnmn", 2)),
          when("dds", go("pskr", 2))}},
        bare(19, "s17"),
        // The window's latch stays after its press: it lies clear of the window.
        {20,
         "bg1",
         {link("hita9", {set("ggf"), go("out", 2)}), when("ggf", hide("hita9")), when("ggf", go("out", 2)),
          when("rare", go("out", 3))}},
        bare(21, "s19"),
    };
    d.panels = {
        {1,
         5,
         {when("aaq", go("invent.obj5", 1)), when("aaq", go("panel1_mc.blkbx", 1)), when("aal", go("invent.obj5", 2)),
          when("aal", go("panel1_mc.blkbx", 2))},
         "v6",
         "fr52"},
        {2, 10, {when("yv", go("invent.obj10", 2))}},
        {3, 9, {when("ee", go("invent.obj9", 2))}},
    };
    d.uses = {
        letter(1, "use1", "h"),
        letter(2, "use2", "e"),
        letter(3, "use3", "l"),
        {4, 4, "", "use4", {go("bro", 2), hideSelf(), remove(4)}},
        {7, 5, "", "use5", {go("wdbx", 2), hideSelf(), remove(7)}},
        // The far copy on "bg1" carries a live target too: there the copy opens in place.
        {8, 6, "", "use6", {go("wdbx", 3), go("wdbx1", 4), remove(8)}},
        {6, 7, "", "use7", {go("dor", 2), remove(6)}},
    };
    d.removals = {{1, "fr44", {10}}, {2, "fr45", {9}}};
    return d;
}

}  // namespace

const RoomDef& level9Def() {
    static const RoomDef def = makeDef();
    return def;
}

level9::level9(plat::Platform& platform) : Room69(platform, level9Def()) {}

}  // namespace rooms6to10
