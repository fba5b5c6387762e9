// Level 7's tables: its views with what each restores, the main hot spots, the zoom panels and
// their closes, the use table and the removals its puzzles call.
#include "rooms6to10/level7/level7.h"

namespace rooms6to10 {

namespace {

// A view that only pushes its back label.
View bare(int frame, std::string_view back) { return {frame, back, {}}; }

RoomDef makeDef() {
    // Entry 0 of hotSpots is empty because hot spots count from 1: a press on "nce4" shows "s6".
    RoomDef d{.level = 7,
              .frames = 22,
              .hotPrefix = "nce",
              .hotSpots = {"", "s2", "s12", "s15", "s6", "s9", "s20"},
              .items = 11,
              .picked = 12,
              .endDelayMs = 400};
    // Setting a name that is neither here nor among the v, use and built-in flags does nothing,
    // and a when on it does not pass, so a new table flag has to join this list.
    d.flags = {"woo", "seet",  "cen", "rt",  "fd",   "yy",   "qw",    "kr",    "kum",   "dv",  "aa1",  "aa2",  "aa3",
               "aa4", "bingo", "fms", "sym", "fr44", "fr45", "frr45", "drr45", "dsr45", "fs4", "fs14", "fs10", "hhg"};
    // A row runs on every entry to its frame and brings the clips back in line with the flags.
    // View 7 hooks "hitobj1"; after use1 it hides that target and sends "bxx" straight to frame 5,
    // while the use row starts it at frame 2.
    d.views = {
        {1,
         "",
         {when("aa1", go("flddr", 2)), when("aa2", go("bllr", 2)), when("aa3", go("tbclh", 2)),
          when("use1", go("bxbx", 5)), when("use2", go("brbed", 5)), when("aa4", go("kkij", 2))}},
        {2, "s2", {set("woo")}},
        {3,
         "bg1",
         {link("hita1", "s1"), link("hita2", "s3"), link("hita3", "s4"), link("hita4", "s5"),
          when("aa1", hide("hita2")), when("aa1", go("fldr", 2)), when("aa3", hide("hita3")),
          when("aa3", go("tbcl", 2)), when("aa2", hide("hita4")), when("aa2", go("bll", 2))}},
        bare(4, "s2"),
        bare(5, "s2"),
        bare(6, "s2"),
        {7, "bg1", {target("hitobj1"), when("use1", hide("hitobj1")), when("use1", go("bxx", 5))}},
        bare(8, "s10"),
        bare(9, "s2"),
        {10, "bg1", {target("hitobj2"), when("use2", hide("hitobj2")), when("use2", go("bed", 5))}},
        bare(11, "bg1"),
        bare(12, "s18"),
        {13, "bg1", {link("hita5", "s14"), when("aa4", hide("hita5")), when("aa4", go("kki", 2)), pick("object7", 7)}},
        bare(14, "bg1"),
        bare(15, "s12"),
        {16, "bg1", {set("seet")}},
        bare(17, "bg1"),
        bare(18, "bg1"),
        bare(19, "bg1"),
        bare(20, "s18"),
        {21,
         "bg1",
         {target("hitobj3"), when("aa3", go("ttbl", 2)), when("aa1", go("axa", 2)), when("aa2", go("aaw", 2))}},
        bare(22, "s10"),
    };
    // Later steps win: with kum and fms both set, "invent.obj5" goes to frame 1 and then to 2.
    // Closing panel 5 once v9 is set takes item 5 out of the strip, and fs4 keeps that to one
    // time.
    d.panels = {
        {1,
         3,
         {when("cen", go("invent.obj3", 2)), when("rt", go("invent.obj3", 2)), when("rt", go("panel1_mc.vd", 2))}},
        // Item 6 is the only way back into the suitcase: while item 10 waits there, a close
        // puts item 6 back into the strip even after the suitcase's lock took it out.
        {2,
         6,
         {when("qw", go("invent.obj6", 1)), when("qw", go("panel2_mc.suit", 1)), when("bingo", go("invent.obj6", 2)),
          when("bingo", go("panel2_mc.suit", 2))},
         "v10",
         "fs10",
         true},
        {3, 7, {when("fd", go("invent.obj7", 1)), when("fd", go("panel3_mc.object7", 1))}},
        {4, 8, {when("yy", go("invent.obj8", 2))}},
        {5,
         5,
         {when("kum", go("invent.obj5", 1)), when("kum", go("panel5_mc.obj5", 1)), when("fms", go("invent.obj5", 2)),
          when("fms", go("panel5_mc.obj5", 2))},
         "v9",
         "fs4"},
        {6, 9, {when("dv", go("invent.obj9", 1))}, "v11", "fs14"},
        {7, 10, {when("kr", go("invent.obj10", 2))}},
    };
    // Pressing "hitobj2" with item 4 held sets use2, starts "bed" at frame 2, hides the target and
    // removes the item.
    d.uses = {
        {1, 1, "", "use1", {go("bxx", 2), hide("hitobj1"), remove(1)}},
        {4, 2, "", "use2", {go("bed", 2), hide("hitobj2"), remove(4)}},
        {11, 3, "", "use3", {go("dor", 2), remove(11), advert()}},
    };
    // The first number is the one passed to freefun, not a panel number: 3 removes item 6, whose
    // panel is 2.
    d.removals = {{1, "fr44", {3}}, {2, "fr45", {7}}, {3, "frr45", {6}}, {4, "drr45", {8}}, {5, "dsr45", {10}}};
    return d;
}

}  // namespace

// Built on the first call and kept, so handlers may point into its rows.
const RoomDef& level7Def() {
    static const RoomDef def = makeDef();
    return def;
}

level7::level7(plat::Platform& platform) : Room69(platform, level7Def()) {}

}  // namespace rooms6to10
