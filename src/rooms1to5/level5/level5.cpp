// The room of level 5: four dial locks and a tile swap on their own views, six things that open
// at a press, the key door, a sofa of four spots for the four green pieces of item 10, and the
// lock of nine items that gives the exit key.
#include "platform/display/Names.h"
#include "platform/display/TextField.h"
#include "rooms1to5/shared/Room25.h"
#include "rooms1to5/shared/Rooms25.h"

namespace rooms1to5 {

namespace {

// Delay between a press on a sofa spot and the test for a full sofa, so the fourth piece shows for
// 300 ms before the sofa changes.
constexpr int64_t kCheckMs = 300;

// The sofa opens once its four spots hold a green piece: item 10 is used up.
void flowopen(Room25& r) {
    // Needs ph14 to ph17 all set and ph18 still clear. Every press on a spot schedules this check,
    // so ph18 keeps several pending checks from opening the sofa twice: the first one sets it and
    // the rest return here.
    if (!(r.ph[14] && r.ph[15] && r.ph[16] && r.ph[17]) || r.ph[18]) return;
    r.ph[18] = true;
    // The request must be set before moveinventory runs, as that call removes just the items whose
    // mi flag is set.
    r.mi[10] = true;
    r.moveinventory();
    // Shows at once what the ph18 row of kWide restores when a view is entered later.
    r.go("sofa_mc", 2);
}

// A sofa spot takes one green piece once all four are picked, while item 10 is held.
void sofafunc(Room25& r, plat::Event& e) {
    // A name without a number after "s" gives 0, which the range test below turns down. Spot k
    // keeps its state in ph[13 + k]: s1 in ph14, s3 in ph16, s4 in ph17.
    int k = plat::numberAfter(e.currentTarget->name(), "s").value_or(0);
    // gncnt counts the pieces picked in all, while gncount falls with each piece placed. Testing
    // gncount for 4 instead would let the first piece in and refuse the other three.
    if (k >= 1 && k <= 4 && r.h[10] && r.gncnt == 4 && !r.ph[13 + k]) {
        --r.gncount;
        // Takes the glow off the icon and writes the pieces left, so a count of 4 becomes 3.
        // Without an icon or text field the piece is still placed.
        if (auto* icon = r.find("inventory.obj10")) {
            icon->setAlpha(1);
            icon->setGlow(std::nullopt);
            if (auto* t = dynamic_cast<plat::TextField*>(icon->child("txt"))) t->setText(std::to_string(r.gncount));
        }
        // The slot has a glow of its own, found through the refid of item 10's strip entry.
        if (const auto* i = r.strip.iconAt(10))
            if (auto* slot = r.strip.slotClip(i->refid)) slot->setGlow(std::nullopt);
        // Item 10 is deselected but stays in the strip, so it must be selected again for each
        // spot; flowopen removes it after the fourth.
        r.h[10] = false;
        r.ph[13 + k] = true;
        e.currentTarget->setAlpha(1);
    }
    // Scheduled on every press, even one that placed nothing; flowopen decides by the flags as
    // they stand when the delay ends. The lambda holds the room by reference, so it must not run
    // after the room is gone.
    r.laterWhileRoom(kCheckMs, [&r] { flowopen(r); });
}

// Runs as the whenAll step of the lastfunc places. Once ph29 is set, the nine rows of kWide that
// begin with "!ph29" stop holding and just the ph29 row acts on last_mc, so the single places are
// no longer put on frame 2.
void opefu(Room25& r) {
    r.ph[29] = true;
    r.go("last_mc", 2);
}

// What "pg1" and "s24" show of the whole room, in this order.
const std::vector<Restore> kWide = {
    {"ph2", "table_mc.drw1", 2},
    {"ph4", "table_mc.drw2", 2},
    {"ph5", "lamp_mc", 2},
    {"ph6", "berow_mc.drw", 2},
    {"ph7", "vase", 2},
    {"ph8", "cupboard_mc.right1", 2},
    {"ph9", "berow_mc.key_door", 3},
    {"ph10", "berow_mc.puz_door", 2},
    {"ph11", "billow1_mc", 2},
    {"ph12", "d_mc", 2},
    {"gn2", "green2", kHide},
    {"ph13", "photo_mc", 2},
    {"!ph18+ph14", "sofa_mc.s1", kOpaque},
    {"!ph18+ph15", "sofa_mc.s2", kOpaque},
    {"!ph18+ph16", "sofa_mc.s3", kOpaque},
    {"!ph18+ph17", "sofa_mc.s4", kOpaque},
    {"ph18", "sofa_mc", 2},
    {"ph19", "box_mc", 2},
    {"n3", "object3", kHide},
    {"!ph29+ph20", "last_mc.s1", 2},
    {"!ph29+ph21", "last_mc.s2", 2},
    {"!ph29+ph22", "last_mc.s3", 2},
    {"!ph29+ph23", "last_mc.s4", 2},
    {"!ph29+ph24", "last_mc.s5", 2},
    {"!ph29+ph25", "last_mc.s6", 2},
    {"!ph29+ph26", "last_mc.s7", 2},
    {"!ph29+ph27", "last_mc.s8", 2},
    {"!ph29+ph28", "last_mc.s9", 2},
    {"ph29", "last_mc", 2},
};

// The rows of the wide list that belong to one of the clips.
std::vector<Restore> wideRowsOf(std::string_view clip) {
    std::vector<Restore> rows;
    // A plain text prefix, so "sofa_mc" takes the four spot rows and the ph18 row, five in all, in
    // kWide's order; a clip whose name merely began the same would be taken too.
    for (const auto& r : kWide)
        if (std::string_view(r.path).starts_with(clip)) rows.push_back(r);
    return rows;
}

}  // namespace

// Spot numbers pair with zoomarray entries, counted from 1 after a leading entry: spot 1 of s2
// goes with s3, whose back is s2, and spot 6 of s24 with s23. A handler named in a hook must be a
// built-in one or appear in uses, places or handlers, or checkHandlers throws at registration.
const RoomTable& level5Table() {
    // Built on the first call and kept for the whole run, because Room25 holds a reference to the
    // table and its handlers point at rows inside it. countedItem makes Room25::flag answer to gn
    // names; without it "gn2" would name no flag.
    static const RoomTable t{
        .level = 5,
        .items = 13,
        .hotSpots = 18,
        .bg1array = {"", "s1", "s2", "s4", "s5", "s7", "s8", "s10", "s11", "s13", "s15", "s16", "s17", "s18", "s19",
                     "s20", "s21", "s22", "s24"},
        .zoomarray = {"", "s3", "s6", "s9", "s12", "s14", "s23", "s18", "s22", "s1", "s15", "s5", "s2", "s10"},
        .views =
            {
                {.label = "pg1", .restores = kWide},
                {.label = "s1", .back = "pg1", .sets = "ph1"},
                {.label = "s2",
                 .back = "pg1",
                 .spots = {1},
                 .restores = {{"ph2", "hits1", kHide}, {"ph2", "table_mc.drw1", 2}}},
                {.label = "s3", .back = "s2"},
                {.label = "s4", .back = "pg1", .sets = "ph3"},
                {.label = "s5",
                 .back = "pg1",
                 .spots = {2},
                 .restores = {{"ph4", "hits2", kHide}, {"ph4", "table_mc.drw2", 2}}},
                {.label = "s6", .back = "s5"},
                {.label = "s7",
                 .back = "pg1",
                 .hooks = {{"lamp_mc.hit", "lampfunc"}},
                 .restores = {{"ph5", "lamp_mc", 2}}},
                {.label = "s8",
                 .back = "pg1",
                 .spots = {3},
                 .restores = {{"ph6", "hits3", kHide}, {"ph6", "table.drw", 2}}},
                {.label = "s9", .back = "s8"},
                {.label = "s10", .back = "pg1", .hooks = {{"vase.hit", "vasefunc"}}, .restores = {{"ph7", "vase", 2}}},
                {.label = "s11",
                 .back = "pg1",
                 .spots = {4},
                 .restores = {{"ph8", "hits4", kHide}, {"ph8", "cupboard_mc.right1", 2}}},
                {.label = "s12", .back = "s11"},
                {.label = "s13",
                 .back = "pg1",
                 .spots = {5},
                 .hooks = {{"berow_mc.key_door.hit", "keydoorfun"}},
                 .restores = {{"ph9", "berow_mc.key_door", 3},
                              {"ph10", "hits5", kHide},
                              {"ph10", "berow_mc.puz_door", 2}}},
                {.label = "s14", .back = "s13"},
                {.label = "s15",
                 .back = "pg1",
                 .hooks = {{"billow1_mc.hit", "billow1fun"}},
                 .restores = {{"ph11", "billow1_mc", 2}}},
                {.label = "s16", .back = "pg1", .hooks = {{"d_mc.hit", "d_mcfunc"}}, .restores = {{"ph12", "d_mc", 2}}},
                {.label = "s17",
                 .back = "pg1",
                 .hooks = {{"green2", "greenfun"}},
                 .restores = {{"gn2", "green2", kHide}}},
                {.label = "s18",
                 .back = "pg1",
                 .hooks = {{"photo_mc", "photofun"}},
                 .restores = {{"ph13", "photo_mc", 2}}},
                {.label = "s19",
                 .back = "pg1",
                 .hooks = {{"sofa_mc.s1", "sofafunc"},
                           {"sofa_mc.s2", "sofafunc"},
                           {"sofa_mc.s3", "sofafunc"},
                           {"sofa_mc.s4", "sofafunc"}},
                 .restores = wideRowsOf("sofa_mc")},
                {.label = "s20",
                 .back = "pg1",
                 .hooks = {{"box_mc.hit", "boxfunc"}},
                 .restores = {{"ph19", "box_mc", 2}}},
                {.label = "s21",
                 .back = "pg1",
                 .hooks = {{"object3", "addfun"}},
                 .restores = {{"n3", "object3", kHide}}},
                {.label = "s22",
                 .back = "pg1",
                 .hooks = {{"last_mc.s1", "lastfunc"},
                           {"last_mc.s2", "lastfunc"},
                           {"last_mc.s3", "lastfunc"},
                           {"last_mc.s4", "lastfunc"},
                           {"last_mc.s5", "lastfunc"},
                           {"last_mc.s6", "lastfunc"},
                           {"last_mc.s7", "lastfunc"},
                           {"last_mc.s8", "lastfunc"},
                           {"last_mc.s9", "lastfunc"}},
                 .restores = wideRowsOf("last_mc")},
                {.label = "s23", .back = "s24", .hooks = {{"door_mc.hit", "finalfun"}}},
                {.label = "s24", .back = "pg1", .spots = {6, 7, 8, 9, 10, 11, 12, 13}, .restores = kWide},
                {.label = "end"},
            },
        .uses =
            {
                {.handler = "lampfunc", .item = 0, .clip = "lamp_mc", .flag = "ph5"},
                {.handler = "vasefunc", .item = 0, .clip = "vase", .flag = "ph7"},
                {.handler = "billow1fun", .item = 0, .clip = "billow1_mc", .flag = "ph11"},
                {.handler = "d_mcfunc", .item = 0, .clip = "d_mc", .flag = "ph12"},
                {.handler = "photofun", .item = 0, .clip = "photo_mc", .flag = "ph13"},
                {.handler = "boxfunc", .item = 0, .clip = "box_mc", .flag = "ph19"},
                {.handler = "keydoorfun", .item = 12, .clip = "berow_mc.key_door", .flag = "ph9", .later = 3},
                {.handler = "finalfun", .item = 13, .clip = "door_mc"},
            },
        .places = {{.handler = "lastfunc",
                    .prefix = "last_mc.s",
                    .filledFrame = 2,
                    .places = {{1, 3, "ph20"},
                               {2, 2, "ph21"},
                               {3, 5, "ph22"},
                               {4, 9, "ph23"},
                               {5, 4, "ph24"},
                               {6, 8, "ph25"},
                               {7, 6, "ph26"},
                               {8, 1, "ph27"},
                               {9, 7, "ph28"}},
                    .whenAll = opefu}},
        .panels = {{.item = 11, .panel = "panel1_mc", .close = "close1", .closeHandler = "close1func"}},
        .handlers = {{"sofafunc", sofafunc}},
        .clearsGlows = false,
        .ophideEveryStart = false,
        .endDelay = 300,
        .countedItem = true,
    };
    return t;
}

// A holder row gives the frame that shows the items and then their numbers, with true marking a
// green piece. The frames must agree with the table: the key door offers item 6 at frame 3, where
// the ph9 row puts it. Green piece 2 has no row here, as greenfun takes it from the green2 clip on
// s17.
const std::vector<Prop25Script>& level5Props() {
    using K = Prop25Script;
    static const std::vector<Prop25Script> scripts = {
        {"jyhtyetg_1834", K::Holder, 2, {{1}}},         // the sofa
        {"jdyhcopy2_1673", K::FarCopy, 2, {{1}}},       // the sofa from afar
        {"jyf_1722", K::Holder, 2, {{13}}},             // the lock of nine items
        {"heythe_1616", K::Holder, 3, {{6}}},           // the key door
        {"jmhgjht_1836", K::DoorLater, 2},              // the exit door
        {"bhgber_1626", K::Holder, 2, {{2}}},           // the drawer of sixteen parts
        {"ghs_1712", K::Holder, 2, {{12}, {5}}},        // the drawer of two items
        {"nghhsd_1601", K::Holder, 2, {{8}}},           // the table drawer
        {"yuiyuiyoiuo_1751", K::Holder, 2, {{7}}},      // the vase
        {"hjtg_1700", K::Holder, 2, {{11}}},            // the cushion
        {"fdfg_1706", K::Holder, 2, {{1, true}}},       // the lamp's green piece
        {"hsgsd_1753", K::Holder, 2, {{3, true}}},      // the photo's green piece
        {"vgyicopy2_1689", K::Holder, 2, {{4, true}}},  // the chest's green piece
    };
    return scripts;
}

}  // namespace rooms1to5
