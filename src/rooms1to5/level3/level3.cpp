// The room of level 3: two tables with their drawers and a door, a small chest, a key drawer,
// a lamp box on "s12" and the exit door on "s13"; five zoom panels, one of them with a lock of
// 25 dials in a box.
#include "rooms1to5/shared/Room25.h"
#include "rooms1to5/shared/Rooms25.h"

namespace rooms1to5 {

namespace {

// What "pg1" and "s14" show of the room from afar.
const std::vector<Restore> kFarRestores = {
    {"ph2", "table.num_drw", 2}, {"ph3", "drw_mc", 3},      {"ph4", "table.let_drw", 2},
    {"ph5", "table.key_drw", 3}, {"ph12", "table.door", 3}, {"ph13", "b_box", 2},
};

// Gives "pg1" everything "s14" shows plus the two drawers of "table_mc", eight rows in place of
// six. A new row in kFarRestores appears in both views.
std::vector<Restore> mainRestores() {
    auto r = kFarRestores;
    // The double braces insert a list of two rows in one go. They land before "ph12", giving
    // "ph2", "ph3", "ph4", "ph5", "ph10", "ph11", "ph12", "ph13"; begin() + 4 needs at least four
    // shared rows, so removing some from the list means changing this offset.
    r.insert(r.begin() + 4, {{"ph10", "table_mc.num_drw", 2}, {"ph11", "table_mc.top_drw", 7}});
    return r;
}

}  // namespace

// Builds the description once, at the first call, from this file's global kFarRestores; that call
// must therefore wait until the globals are initialised. Later calls return the same object.
const RoomTable& level3Table() {
    // hotSpots goes with bg1array, which has ten views after its empty entry 0, and not with
    // zoomarray, which has twelve for spots 1 to 12. Spot 1, listed by "s2", stands for "s3",
    // whose back is "s2" again. Handler names must match letter for letter between hooks and uses,
    // as "key_drwfunt" does. Clip paths depend on the view: the key drawer is "table.key_drw" from
    // afar but "key_drw" in "s7", with frame 3 in both. The numbers in panel names follow neither
    // item nor row: item 5 has "panel2_mc" and item 7 "panel1_mc".
    static const RoomTable t{
        .level = 3,
        .items = 10,
        .hotSpots = 10,
        .bg1array = {"", "s1", "s2", "s4", "s5", "s7", "s8", "s10", "s11", "s12", "s14"},
        .zoomarray = {"", "s3", "s6", "s9", "s13", "s7", "s2", "s11", "s5", "s12", "s4", "s10", "s8"},
        .views =
            {
                {.label = "pg1", .restores = mainRestores()},
                {.label = "s1", .back = "pg1", .sets = "ph1"},
                {.label = "s2",
                 .back = "pg1",
                 .spots = {1},
                 .restores = {{"ph2", "hits1", kHide}, {"ph2", "table.num_drw", 2}}},
                {.label = "s3", .back = "s2"},
                {.label = "s4",
                 .back = "pg1",
                 .hooks = {{"drw_mc.hit", "drw_mcfun"}},
                 .restores = {{"ph3", "drw_mc", 3}}},
                {.label = "s5",
                 .back = "pg1",
                 .spots = {2},
                 .restores = {{"ph4", "hits2", kHide}, {"ph4", "table.let_drw", 2}}},
                {.label = "s6", .back = "s5"},
                {.label = "s7",
                 .back = "pg1",
                 .hooks = {{"key_drw.hit", "key_drwfunt"}},
                 .restores = {{"ph5", "key_drw", 3}}},
                {.label = "s8",
                 .back = "pg1",
                 .spots = {3},
                 .restores = {{"ph10", "hits3", kHide}, {"ph10", "table_mc.num_drw", 2}}},
                {.label = "s9", .back = "s8"},
                {.label = "s10",
                 .back = "pg1",
                 .hooks = {{"table_mc.top_drw.hit", "topfunc"}},
                 .restores = {{"ph11", "table_mc.top_drw", 7}}},
                {.label = "s11",
                 .back = "pg1",
                 .hooks = {{"table.door.hit", "tabdrfun"}},
                 .restores = {{"ph12", "table.door", 3}}},
                {.label = "s12", .back = "pg1", .restores = {{"ph13", "b_box", 2}}},
                {.label = "s13", .back = "s14", .hooks = {{"door_mc.hit_mc", "hitfunc"}}},
                {.label = "s14", .back = "pg1", .spots = {4, 5, 6, 7, 8, 9, 10, 11, 12}, .restores = kFarRestores},
                {.label = "end"},
            },
        .uses =
            {
                {.handler = "drw_mcfun", .item = 4, .clip = "drw_mc", .flag = "ph3", .later = 3},
                {.handler = "key_drwfunt", .item = 2, .clip = "key_drw", .flag = "ph5", .later = 3},
                {.handler = "topfunc", .item = 6, .clip = "table_mc.top_drw", .hidesBack = true},
                {.handler = "tabdrfun",
                 .item = 3,
                 .clip = "table.door",
                 .flag = "ph12",
                 .later = 3,
                 .advertLater = true},
                {.handler = "hitfunc", .item = 1, .clip = "door_mc"},
                {.handler = "bookfunc", .item = 0, .clip = "panel1_mc.book_mc", .flag = "ph6", .clearsGlows = true},
                {.handler = "rboxfunc", .item = 0, .clip = "panel4_mc.rbox", .flag = "ph8"},
            },
        .panels =
            {
                {.item = 5, .panel = "panel2_mc", .close = "close2", .closeHandler = "close2func"},
                {.item = 7,
                 .panel = "panel1_mc",
                 .close = "close1",
                 .closeHandler = "close1func",
                 .parts = {{"panel1_mc.book_mc", "bookfunc", "ph6"}},
                 .closesOn = {"ph6"},
                 .icon = {{"ph6", "", 2}}},
                {.item = 8, .panel = "panel3_mc", .close = "close3", .closeHandler = "close3func"},
                {.item = 9,
                 .panel = "panel4_mc",
                 .close = "close4",
                 .closeHandler = "close4func",
                 .parts = {{"panel4_mc.rbox", "rboxfunc", "ph8"}},
                 .closesOn = {"ph8"},
                 .icon = {{"ph8", "", 2}},
                 .emptiedBy = "n3"},
                {.item = 10,
                 .panel = "panel5_mc",
                 .close = "close5",
                 .closeHandler = "close5func",
                 .closesOn = {"ph9"},
                 .icon = {{"ph9", "", 2}},
                 .emptiedBy = "n2"},
            },
        .clearsGlows = true,
        .ophideEveryStart = true,
        .endDelay = 300,
    };
    return t;
}

// Gives the prop scripts of the room, built once at the first call. The key drawer and the table's
// door each have a close row and a far row with equal frame and item number, and a change to one
// belongs in the other too.
const std::vector<Prop25Script>& level3Props() {
    using K = Prop25Script;
    // Frames repeat those of the room table: the key drawer's 3 is the "later" value of
    // "key_drwfunt" and the frame its restores use. For the top drawer the flag "ph11" is named
    // here, because the "topfunc" row has none; its frame 7 is the one the restores of "pg1" and
    // "s10" go to.
    static const std::vector<Prop25Script> scripts = {
        {"NMHJ_2470", K::Holder, 2, {{1}}},                // the lamp box
        {"jytuyt_2533", K::Holder, 3, {{5}}},              // the small chest
        {"_uyky_2815", K::Holder, 3, {{7}}},               // the key drawer
        {"kujku_2822", K::Holder, 3, {{8}}},               // the table's door
        {"bfgr_2240", K::FarCopy, 3, {{7}}},               // the key drawer from afar
        {"lujyjusyhdatr_2446", K::FarCopy, 3, {{8}}},      // the table's door from afar
        {"lukuylk_2460", K::Animation, 7, {{9}}, "ph11"},  // the top drawer
        {"yujj_2824", K::DoorLater, 2},                    // the exit door
    };
    // Returned by reference, so no call copies the list, and it stays valid until the program
    // ends.
    return scripts;
}

}  // namespace rooms1to5
