// The room of level 2: three clue views, five dial locks, the picture frame, the sofa, two key
// drawers, and the box of three sockets in item 10's panel that gives the last clue.
#include "platform/display/Names.h"
#include "platform/display/Timeline.h"
#include "rooms1to5/shared/Room25.h"
#include "rooms1to5/shared/Rooms25.h"

namespace rooms1to5 {

namespace {

// The box opens, and asks for the room's one advert, at the first check that finds its three
// sockets filled; later checks find it open already.
void funopen(Room25& r) {
    // Without this clip, or when it is not a Timeline, the check ends with no advert and no
    // change.
    auto* box = r.findAs<plat::Timeline>("panel3_mc.gbox");
    // Frame 5 is itself the record that the box has opened, so no separate flag is kept. The test
    // has to come before the jump below, or the advert would never be asked for.
    if (!box || box->currentFrame() == 5) return;
    r.advert();
    // The same 5 stands in the icon rule for "ph11+ph12+ph13" and in the box's row of level2Props,
    // so a changed frame has to be changed in all of them.
    box->gotoAndStop(5);
}

// What "pg1" and "s18" show of the room from afar.
const std::vector<Restore> kFarRestores = {
    {"ph5", "frame_mc", 6},         {"ph2", "berow.clr_drw", 2},   {"ph7", "berow.key_drw", 3},
    {"ph17", "berow.drw1", 2},      {"ph18", "berow.key_draw", 3}, {"ph8", "berow.num_drw", 2},
    {"ph15", "table_mc.drw_mc", 2}, {"n11", "object11", kHide},
};

// Builds the rows of "pg1" from the shared list, so a row added to kFarRestores reaches both "pg1"
// and "s18", while the two added here show on "pg1" only. The eight shared rows become ten.
std::vector<Restore> mainRestores() {
    // A copy, since kFarRestores is const and "s18" uses it unchanged.
    auto r = kFarRestores;
    // Puts the sofa second, between "ph5" and "ph2"; begin() + 1 needs at least one row in the
    // shared list. Clip and frame are the same as in the restore of "s5", so the sofa looks alike
    // in both views.
    r.insert(r.begin() + 1, {"ph6", "sofa1.sofa2", 4});
    r.push_back({"ph4", "berow.right1", 2});
    return r;
}

}  // namespace

// Builds the room's description at the first call and hands out the same object afterwards. That
// first call reads kFarRestores, a global of this file, so it must not come from another file's
// global initialiser, which could run before the list is filled.
const RoomTable& level2Table() {
    // The parts of the table are tied together by strings and numbers, so both ends must change
    // together. The sofa, for example: view "s5" hooks "sofa1.sofa2.hit" to "sofafun", the uses
    // row of that name takes item 8 and names flag "ph6" and frame 4, and the restores of "s5" and
    // "pg1" bring "ph6" back as frame 4. Both view arrays have an empty entry 0, so they count
    // from 1: zoomarray[9] is "s9", whose back is "s8", the view that lists spot 9. Handlers with
    // item 0 are named by panel parts instead of view hooks.
    static const RoomTable t{
        .level = 2,
        .items = 12,
        .hotSpots = 11,
        .bg1array = {"", "s1", "s18", "s12", "s16", "s6", "s10", "s14", "s4", "s8", "s5", "s7"},
        .zoomarray = {"", "s17", "s12", "s1", "s16", "s6", "s10", "s11", "s13", "s9", "s15", "s3"},
        .views =
            {
                {.label = "pg1", .restores = mainRestores()},
                {.label = "s1", .back = "pg1", .sets = "ph1"},
                {.label = "s2", .back = "s9"},
                {.label = "s3", .back = "s6"},
                {.label = "s4",
                 .back = "pg1",
                 .hooks = {{"frame_mc.hit", "framefun"}},
                 .restores = {{"ph5", "frame_mc", 6}}},
                {.label = "s5",
                 .back = "pg1",
                 .hooks = {{"sofa1.sofa2.hit", "sofafun"}},
                 .restores = {{"ph6", "sofa1.sofa2", 4}}},
                {.label = "s6",
                 .back = "pg1",
                 .spots = {10, 11},
                 .hooks = {{"key_drw.hit", "keydrwfun"}},
                 .restores = {{"ph2", "hits11", kHide},
                              {"ph2", "clr_drw", 2},
                              {"ph7", "key_drw", 3},
                              {"ph17", "hits10", kHide},
                              {"ph17", "drw1", 2}}},
                {.label = "s7", .back = "pg1", .sets = "ph3"},
                {.label = "s8",
                 .back = "pg1",
                 .spots = {9},
                 .restores = {{"ph4", "hits9", kHide}, {"ph4", "berow.right1", 2}}},
                {.label = "s9", .back = "s8"},
                {.label = "s10",
                 .back = "pg1",
                 .hooks = {{"object11", "addfun"}},
                 .restores = {{"n11", "object11", kHide}}},
                {.label = "s11", .back = "s16"},
                {.label = "s12",
                 .back = "pg1",
                 .spots = {8},
                 .restores = {{"ph15", "hits8", kHide}, {"ph15", "table_mc.drw_mc", 2}}},
                {.label = "s13", .back = "s12"},
                {.label = "s14", .back = "pg1", .sets = "ph16"},
                {.label = "s15", .back = "s6"},
                {.label = "s16",
                 .back = "pg1",
                 .spots = {7},
                 .hooks = {{"key_draw.hit", "keydrwfunc"}},
                 .restores = {{"ph18", "key_draw", 3}, {"ph8", "hits7", kHide}, {"ph8", "num_drw", 2}}},
                {.label = "s17", .back = "s18", .hooks = {{"door_mc.hit", "doorfunc"}}},
                {.label = "s18", .back = "pg1", .spots = {1, 2, 3, 4, 5, 6}, .restores = kFarRestores},
                {.label = "end"},
            },
        .uses =
            {
                {.handler = "framefun", .item = 7, .clip = "frame_mc", .hidesBack = true},
                {.handler = "sofafun", .item = 8, .clip = "sofa1.sofa2", .flag = "ph6", .later = 4},
                {.handler = "keydrwfun", .item = 1, .clip = "key_drw", .flag = "ph7", .later = 3},
                {.handler = "keydrwfunc", .item = 2, .clip = "key_draw", .flag = "ph18", .later = 3},
                {.handler = "doorfunc", .item = 3, .clip = "door_mc", .flag = "ph20", .later = 3, .endIfGone = true},
                {.handler = "bookfunc", .item = 0, .clip = "panel1_mc.book_mc", .flag = "ph9"},
                {.handler = "vasefunc", .item = 0, .clip = "panel2_mc.vase", .flag = "ph10", .later = 3},
                {.handler = "cluefunc", .item = 0, .clip = "panel4_mc.clue", .flag = "ph14", .clearsGlows = true},
            },
        .places =
            {{.handler = "gboxfunc",
              .prefix = "panel3_mc.gbox.s",
              .filledFrame = 2,
              .places = {{1, 4, "ph11", "gboxs1func"}, {2, 5, "ph12", "gboxs2func"}, {3, 6, "ph13", "gboxs3func"}},
              .whenAll = funopen,
              .clearsGlowsAfterCheck = true}},
        .panels =
            {
                {.item = 9,
                 .panel = "panel1_mc",
                 .close = "close1",
                 .closeHandler = "close1func",
                 .parts = {{"panel1_mc.book_mc", "bookfunc", "ph9"}},
                 .closesOn = {"ph9"},
                 .icon = {{"ph9", "", 2}}},
                {.item = 11,
                 .panel = "panel2_mc",
                 .close = "close2",
                 .closeHandler = "close2func",
                 .parts = {{"panel2_mc.vase", "vasefunc", "ph10"}},
                 .closesOn = {"ph10"},
                 .icon = {{"ph10", "", 3}},
                 .emptiedBy = "n2"},
                {.item = 10,
                 .panel = "panel3_mc",
                 .close = "close3",
                 .closeHandler = "close3func",
                 .parts = {{"panel3_mc.gbox.s1", "gboxs1func", "ph11"},
                           {"panel3_mc.gbox.s2", "gboxs2func", "ph12"},
                           {"panel3_mc.gbox.s3", "gboxs3func", "ph13"}},
                 .closesOn = {"ph11", "ph12", "ph13"},
                 .icon = {{"ph11", "s1", 2}, {"ph12", "s2", 2}, {"ph13", "s3", 2}, {"ph11+ph12+ph13", "", 5}},
                 .emptiedBy = "n12"},
                {.item = 12,
                 .panel = "panel4_mc",
                 .close = "close4",
                 .closeHandler = "close4func",
                 .parts = {{"panel4_mc.clue", "cluefunc", "ph14"}},
                 .closesOn = {"ph14"},
                 .icon = {{"ph14", "", 2}}},
            },
        .clearsGlows = true,
        .ophideEveryStart = true,
        .endDelay = 400,
    };
    // The object lives until the program ends, so the reference stays good after the call.
    return t;
}

// Gives the scripts of the room's props, built once at the first call. A close prop and its far
// copy have separate rows, as the sofa does, and both rows carry the same frame and item number;
// keep such pairs equal.
const std::vector<Prop25Script>& level2Props() {
    using K = Prop25Script;
    // The frame in a row has to agree with the room table: the sofa's 4 and the vase's 3 are the
    // "later" values of "sofafun" and "vasefunc". The picture frame differs, as "framefun" names
    // no flag; its row here names "ph5" with frame 6, the pair that the restores of "pg1", "s4"
    // and "s18" use. The prop names tell nothing about the prop, so keep the remark at the end of
    // each row correct.
    static const std::vector<Prop25Script> scripts = {
        {"HTRHGSEcopy_3045", K::Holder, 4, {{1}}},        // the sofa
        {"mvbnvmkbv_xcopy2_2897", K::FarCopy, 4, {{1}}},  // the sofa from afar
        {"dcvgfcopy3_3035", K::Holder, 3, {{2}}},         // the vase in item 11's panel
        {"JNRSGNHFD_2945", K::Holder, 2, {{5}}},          // a dial-lock drawer
        {"_mf_jhmgh_2903", K::FarCopy, 2, {{4}}},         // item 4's drawer from afar
        {"NHNFS_2908", K::FarCopy, 2, {{7}}},             // item 7's drawer from afar
        {"fdrf_2859", K::Animation, 6, {{8}}, "ph5"},     // the picture frame
        {"GDHBFADNG_2936", K::Holder, 3, {{9}}},          // a key drawer
        {"jyhdrt_3062", K::Holder, 3, {{10}}},            // the other key drawer
        {"DBHASD_2920", K::FarCopy, 3, {{10}}},           // item 10's key drawer from afar
        {"hghsdhgdcopy2_3038", K::Holder, 5, {{12}}},     // the box of three sockets
        {"K_DGJGH_3076", K::DoorAtOnce, 3},               // the exit door
    };
    return scripts;
}

}  // namespace rooms1to5
