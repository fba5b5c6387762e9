// Level 6's tables: its views with what each restores, the main hot spots, the zoom panels and
// their closes, the use table and the removals its puzzles call.
#include "rooms6to10/level6/level6.h"

#include <sstream>

#include "nature/randomNumber.h"

namespace rooms6to10 {

namespace {

// Its first start draws an order it only writes to the debug log.
void traceOrder(Room69& room) {
    std::ostringstream out;
    out << "generateRandom(4, 7):";
    for (int n : nature::randomNumber::generateRandom(4, 7, room.platform())) out << ' ' << n;
    room.platform().log.trace(out.str());
}

// Item 8 placed as one of the letters of item 6's panel.
Use letter(int target, std::string_view used, std::string_view letter) {
    // The four used flags of the letter targets, gathered so that the last steps can test them
    // together. Inside this function the parameter `letter` is a clip path and hides the
    // function's own name.
    std::string_view all[] = {"use3", "use4", "use5", "use6"};
    std::vector<std::string_view> four(std::begin(all), std::end(all));
    // countDown has to come before the whenCountZero steps, which look at the count it leaves.
    // From a full count of 4, the first three placements leave 3, 2 and 1 and item 8 stays in the
    // strip; the fourth reaches 0, removes it, sets "kkh" and moves the panel's "blw" clip to
    // frame 2.
    return {8,
            target,
            "ggvar",
            used,
            {go(letter, 2), countDown(), hideSelf(), whenCountZero(remove(8)), whenCountZero(when(four, set("kkh"))),
             whenCountZero(when(four, go("panel5_mc.blw", 2)))}};
}

RoomDef makeDef() {
    // The empty first hot spot keeps list position and clip number equal: "nce1" leads to "s10"
    // and "nce12" to "s23".
    RoomDef d{.level = 6,
              .frames = 25,
              .hotPrefix = "nce",
              .hotSpots = {"", "s10", "s18", "s6", "s13", "s16", "s20", "s11", "s7", "s21", "s1", "s2", "s23"},
              .items = 14,
              .picked = 14,
              .counted = 8,
              .fullCount = 4,
              .endDelayMs = 400};
    // Several of these are set by the frame acts in Props.cpp, such as "wwq", "fds", "fg" and
    // "eer", and only read here, so a name must be spelled alike in both places. The "use" and "v"
    // flags that the steps test are not in this list.
    d.flags = {"jjd",  "aa1",  "aaf",  "aa2",  "wwq", "fds",  "aa9",  "nnc",  "yu",    "jkk1", "jkk2",
               "jkk3", "jkk4", "tyy",  "bgol", "aa3", "hoii", "aa5",  "fm",   "eer1",  "eer",  "fg",
               "kkh",  "vy",   "fr62", "fr4",  "fr6", "fr2",  "fr44", "fr45", "frr45", "hhg"};
    // Each entry gives a frame, the label its back button leads to, and the steps run on entry.
    // Frame n + 1 is "sn": "hita11" on frame 3, which is "s2", opens "s3", and frame 4 names "s2"
    // as its way back. Most pairs first wire a hot spot, then hide it if its flag shows the work
    // is done.
    d.views = {
        {1,
         "",
         {when("aa1", go("aas1", 2)), when("use2", go("wind1.we", 2)), when("aa2", go("wind1", 2)),
          when("fm", go("ggf1", 2)), when("v10", hide("bbl1")), when("eer", go("nj", 2)), when("eer1", go("jdfl1", 2)),
          when("v13", hide("clbk")), when("aa5", go("dq1", 2)), when("use1", go("drw11", 7)), when("v2", hide("blpn")),
          when("use7", go("ddro1", 5))}},
        {2, "bg1", {set("jjd")}},
        {3, "bg1", {link("hita11", "s3"), when("aa1", hide("hita11")), when("aa1", go("gnpz", 2))}},
        {4, "s2", {}},
        {7, "bg1", {pick("object2", 2)}},
        {8,
         "bg1",
         {link("hita4", "s9"), when("aa5", hide("hita4")), when("aa5", go("drq11", 2)), target("hitobj1"),
          when("use1", hide("hitobj1")), when("use1", go("drw", 7))}},
        {10, "s7", {}},
        {11,
         "bg1",
         {link("hita1", "s1"), link("hita3", "s7"), when("aa5", go("dq", 2)), link("hita7", "s21"),
          link("hita8", "s12"), when("use2", go("wind.p1", 2)), when("aa2", hide("hita8")), when("aa2", go("wind", 2)),
          link("hita104", "s23"), when("eer", hide("hita104")), when("eer", go("blft", 2)), when("use1", go("drw1", 7)),
          when("use7", hide("hita1")), when("use7", hide("hita8")), when("use7", hide("hita7")),
          when("use7", hide("hita3")), when("use7", hide("hita104")), when("use7", go("ddro", 5))}},
        {12, "bg1", {set("aaf")}},
        {13, "s10", {target("hitobj2"), when("use2", view("s24"))}},
        {14, "bg1", {pick("object13", 13)}},
        {17, "bg1", {link("hita72", "s17"), when("aa3", go("lap", 2))}},
        {18, "s16", {when("aa3", go("lap", 3))}},
        {19,
         "bg1",
         {link("hita2", "s2"), when("aa1", go("wlgn", 2)), link("hita5", "s11"), link("hita6", "s19"),
          when("fm", hide("hita6")), when("fm", go("ggf", 2)), link("hita106", {hideSelf(), go("jdfl", 2)}),
          when("eer1", go("jdfl", 2))}},
        {20, "s18", {}},
        {21, "bg1", {piece("object10", 10)}},
        {22, "bg1", {link("hita105", {hideSelf(), go("ftbl", 2)}), when("eer", go("ftbl", 2))}},
        {24, "bg1", {target("hitobj7")}},
        {25, "s10", {}},
    };
    // Each entry gives the panel, the item it belongs to and its restoring steps, which keep the
    // strip icon "invent.objN" and the panel's clip alike. Later steps override earlier ones on
    // the same clip: in panel 5 "fg" sends the icon to frame 3 and "kkh" to 2, so "kkh" has to
    // stay last. Panels with a pick-up inside also name its flag: "wwq" opens the way to item 4,
    // hence "v4" in panel 1.
    d.panels = {
        {1,
         1,
         {when("wwq", go("invent.obj1", 1)), when("wwq", go("panel1_mc.box", 1)), when("aa9", go("invent.obj1", 2)),
          when("aa9", go("panel1_mc.box", 2))},
         "v4",
         "fr62"},
        {2, 3, {when("fds", go("invent.obj3", 2)), when("fds", go("panel2_mc.object3", 2))}},
        {3,
         5,
         {when("yu", go("invent.obj5", 1)), when("yu", go("panel3_mc.toyy", 1)), when("tyy", go("invent.obj5", 2)),
          when("tyy", go("panel3_mc.toyy", 2))},
         "v7",
         "fr4"},
        {4, 7, {when("bgol", go("invent.obj7", 2))}},
        {5,
         6,
         {when("fg", go("invent.obj6", 3)), when("use3", go("invent.obj6.h", 2)), when("use4", go("invent.obj6.e", 2)),
          when("use5", go("invent.obj6.l", 2)), when("use6", go("invent.obj6.o", 2)), when("kkh", go("invent.obj6", 2)),
          when("kkh", go("panel5_mc.blw", 2))},
         "v12",
         "fr6"},
        {6, 13, {when("nnc", go("invent.obj13", 2))}},
        {7, 2, {when("vy", go("invent.obj2", 2))}, "v14", "fr2"},
    };
    // Item, target number, gate, used flag and steps. A use moves its clip to an in-between frame,
    // while the views restore a later one: "drw" goes to 4 here but to 7 on re-entry with "use1".
    // Target 2 has no hideSelf because its view sends the player on to "s24" whenever "use2" is
    // set.
    d.uses = {
        {14, 1, "", "use1", {go("drw", 4), hideSelf(), remove(14)}},
        {4, 2, "", "use2", {view("s24"), remove(4)}},
        letter(3, "use3", "panel5_mc.blw.h"),
        letter(4, "use4", "panel5_mc.blw.e"),
        letter(5, "use5", "panel5_mc.blw.l"),
        letter(6, "use6", "panel5_mc.blw.o"),
        {12, 7, "", "use7", {go("dor", 2), hideSelf(), remove(12), advert()}},
    };
    // Items 13, 7 and 3 have no entry in the use table, so this is where the definition provides
    // for taking them out.
    d.removals = {{1, "fr44", {13}}, {2, "fr45", {7}}, {3, "frr45", {3}}};
    d.firstStart = traceOrder;
    return d;
}

}  // namespace

const RoomDef& level6Def() {
    // Built on the first call and kept until the program ends, so the reference handed to each
    // room stays valid.
    static const RoomDef def = makeDef();
    return def;
}

level6::level6(plat::Platform& platform) : Room69(platform, level6Def()) {}

}  // namespace rooms6to10
