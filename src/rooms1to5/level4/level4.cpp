// The room of level 4: three dial locks on the tables, a sofa whose picture is a tile swap, six
// things that open at a press, the cupboard, the photo, and the heart door of eight items.
#include "rooms1to5/shared/Room25.h"
#include "rooms1to5/shared/Rooms25.h"

namespace rooms1to5 {

namespace {

// The heart door opens once, 300 ms after a press finds its eight slots filled.
void hropenfun(Room25& r) {
    // A second call finds ph21 already up and leaves without changing the view, so a player who
    // has since moved on is not pulled back to s17.
    if (r.ph[21]) return;
    // The flag goes up before the view changes, because the rows of s17 read ph21 to hide hit_m1
    // and to put h_mc.door on frame 2. In the other order s17 could come up with the door still
    // closed.
    r.ph[21] = true;
    r.showView("s17");
}

// Hooked to hit_m on s16. The view st goes back to s16, where the ph12 row hides hit_m, so this
// way to the tile swap closes once ph12 is up.
void hit_mfunc(Room25& r, plat::Event&) { r.showView("st"); }
// The heart door follows the same pattern: hit_m1 on s17 leads to the slots on st1, and the ph21
// row hides it once the door is open.
void hit_m1fun(Room25& r, plat::Event&) { r.showView("st1"); }

// (heart slot, item, flag) of the heart door.
const std::vector<Place> kHeart = {{2, 6, "ph13"}, {3, 3, "ph14"},  {5, 1, "ph15"},  {6, 2, "ph16"},
                                   {8, 8, "ph17"}, {10, 4, "ph18"}, {11, 7, "ph19"}, {13, 5, "ph20"}};

// The filled heart slots at alpha 1: the room's own on "st1", the door's elsewhere.
std::vector<Restore> heartAlphas(bool onDoor) {
    // Both name arrays run parallel to kHeart by index, not by slot number. Entry 2 of kHeart is
    // slot 5 with flag ph15, so kOwn[2] is s5 and kDoor[2] is h_mc.door.s5. A change to the order
    // of kHeart has to be made in all three.
    static const char* kOwn[] = {"s2", "s3", "s5", "s6", "s8", "s10", "s11", "s13"};
    static const char* kDoor[] = {"h_mc.door.s2", "h_mc.door.s3",  "h_mc.door.s5",  "h_mc.door.s6",
                                  "h_mc.door.s8", "h_mc.door.s10", "h_mc.door.s11", "h_mc.door.s13"};
    std::vector<Restore> rows;
    // The loop is bounded by kHeart alone, so each array needs at least as many names; a ninth
    // place without a ninth name would read past the end.
    for (std::size_t i = 0; i < kHeart.size(); ++i)
        rows.push_back({kHeart[i].flag, onDoor ? kDoor[i] : kOwn[i], kOpaque});
    return rows;
}

// Until the tile swap is solved the sofa shows its tiles in the swap's start order.
std::vector<Restore> sofa() {
    // Entry k is the frame of tile k + 1: s1 shows frame 9, s2 frame 1 and s3 frame 8.
    static const int kStart[] = {9, 1, 8, 2, 4, 7, 3, 5, 6};
    static const char* kTiles[] = {"sofa_mc.frame_mc.s1", "sofa_mc.frame_mc.s2", "sofa_mc.frame_mc.s3",
                                   "sofa_mc.frame_mc.s4", "sofa_mc.frame_mc.s5", "sofa_mc.frame_mc.s6",
                                   "sofa_mc.frame_mc.s7", "sofa_mc.frame_mc.s8", "sofa_mc.frame_mc.s9"};
    std::vector<Restore> rows;
    // A leading "!" makes a row hold while its flag is down. The nine tile rows and the closing
    // ph12 row therefore exclude each other: either the tiles are set one by one, or the whole
    // sofa goes to frame 2.
    for (int k = 0; k < 9; ++k) rows.push_back({"!ph12", kTiles[k], kStart[k]});
    rows.push_back({"ph12", "sofa_mc", 2});
    return rows;
}

// Appends copies of the lists in argument order, since the fold over the comma operator runs from
// left to right; that order becomes the order of the rows. Without arguments the result is empty.
template <class... Lists>
std::vector<Restore> join(Lists&&... lists) {
    std::vector<Restore> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// The whole-room view needs a row for each change it shows, with the same flag and frame as the
// close view: ph6 puts lamp_mc on frame 2 both here and on s9. Nine rows, eight heart slots and
// ten sofa rows make 27. The table drawers of ph2, ph3 and ph4 are not among them; s19 has those.
std::vector<Restore> mainRestores() {
    return join(std::vector<Restore>{{"ph22", "photo_mc.photo", 8},
                                     {"ph5", "billow1_mc", 2},
                                     {"ph6", "lamp_mc", 2},
                                     {"ph7", "cupboard_mc.key_mc", 3},
                                     {"ph8", "billow2_mc", 2},
                                     {"ph9", "box_mc", 2},
                                     {"ph10", "book_mc", 2},
                                     {"ph11", "table.right_mc", 2},
                                     {"ph21", "h_mc.door", 2}},
                heartAlphas(true), sofa());
}

}  // namespace

// The names in this table have to agree with each other. A hook ties a clip to a handler name,
// which must be found in uses, places or handlers: lamp_mc.hit_mc on s9 names lampfunc, whose row
// in uses gives the clip lamp_mc and the flag ph6, and the restore rows of pg1 and s9 read ph6
// again. Spot numbers line up with zoomarray, whose entry 0 is blank: spot 1 on s2 stands for s3,
// and s3 goes back to s2. Likewise bg1array has one blank and then as many views as hotSpots says.
const RoomTable& level4Table() {
    // Built on the first call and shared by later ones. That call must come after kHeart has been
    // initialised, because the restore rows and the places row are made from it. The photo's row
    // in uses has no flag; ph22, which its restore rows read, is named by the photo's row in
    // level4Props, with the same frame 8.
    static const RoomTable t{
        .level = 4,
        .items = 11,
        .hotSpots = 15,
        .bg1array = {"", "s1", "s2", "s4", "s5", "s6", "s8", "s9", "s10", "s11", "s12", "s13", "s14", "s16", "s17",
                     "s19"},
        .zoomarray = {"", "s3", "s7", "s15", "s18", "s13", "s14", "s2", "s6", "s4"},
        .views =
            {
                {.label = "pg1", .restores = mainRestores()},
                {.label = "s1", .back = "pg1", .sets = "ph1"},
                {.label = "s2",
                 .back = "pg1",
                 .spots = {1},
                 .restores = {{"ph2", "hits1", kHide}, {"ph2", "table_mc.drw1", 2}}},
                {.label = "s3", .back = "s2"},
                {.label = "s4",
                 .back = "pg1",
                 .hooks = {{"table_mc.drw3", "drw3func"}},
                 .restores = {{"ph3", "table_mc.drw3", 2}}},
                {.label = "s5",
                 .back = "pg1",
                 .hooks = {{"photo_mc.photo", "dust_hitfun"}},
                 .restores = {{"ph22", "photo_mc.photo", 8}}},
                {.label = "s6",
                 .back = "pg1",
                 .spots = {2},
                 .restores = {{"ph4", "hits2", kHide}, {"ph4", "table_mc.drw2", 2}}},
                {.label = "s7", .back = "s6"},
                {.label = "s8",
                 .back = "pg1",
                 .hooks = {{"billow1_mc", "billow1_mcfun"}},
                 .restores = {{"ph5", "billow1_mc", 2}, {"ph8", "billow2_mc", 2}}},
                {.label = "s9",
                 .back = "pg1",
                 .hooks = {{"lamp_mc.hit_mc", "lampfunc"}},
                 .restores = {{"ph6", "lamp_mc", 2}}},
                {.label = "s10",
                 .back = "pg1",
                 .hooks = {{"cupboard_mc.key_mc.hit", "cupboard_mcfun"}},
                 .restores = {{"ph7", "cupboard_mc.key_mc", 3}}},
                {.label = "s11",
                 .back = "pg1",
                 .hooks = {{"billow2_mc", "billow2_mcfun"}},
                 .restores = {{"ph5", "billow1_mc", 2}, {"ph8", "billow2_mc", 2}}},
                {.label = "s12",
                 .back = "pg1",
                 .hooks = {{"box_mc.hit_mc", "box_mcfun"}},
                 .restores = {{"ph9", "box_mc", 2}}},
                {.label = "s13",
                 .back = "pg1",
                 .hooks = {{"book_mc.hit", "bookfunc"}},
                 .restores = {{"ph10", "book_mc", 2}}},
                {.label = "s14",
                 .back = "pg1",
                 .spots = {3},
                 .restores = {{"ph11", "hits3", kHide}, {"ph11", "table.right_mc", 2}}},
                {.label = "s15", .back = "s14"},
                {.label = "s16",
                 .back = "pg1",
                 .hooks = {{"hit_m", "hit_mfunc"}},
                 .restores = join(std::vector<Restore>{{"ph12", "hit_m", kHide}}, sofa())},
                {.label = "st", .back = "s16"},
                {.label = "s17",
                 .back = "pg1",
                 .hooks = {{"hit_m1", "hit_m1fun"}},
                 .restores = join(heartAlphas(true),
                                  std::vector<Restore>{{"ph21", "hit_m1", kHide}, {"ph21", "h_mc.door", 2}})},
                {.label = "st1",
                 .back = "s17",
                 .hooks = {{"s1", "heartfunc"},
                           {"s2", "heartfunc"},
                           {"s3", "heartfunc"},
                           {"s4", "heartfunc"},
                           {"s5", "heartfunc"},
                           {"s6", "heartfunc"},
                           {"s7", "heartfunc"},
                           {"s8", "heartfunc"},
                           {"s9", "heartfunc"},
                           {"s10", "heartfunc"},
                           {"s11", "heartfunc"},
                           {"s12", "heartfunc"},
                           {"s13", "heartfunc"},
                           {"s14", "heartfunc"}},
                 .restores = heartAlphas(false)},
                {.label = "s18", .back = "s19", .hooks = {{"door_mc.hit", "finalfun"}}},
                {.label = "s19",
                 .back = "pg1",
                 .spots = {4, 5, 6, 7, 8, 9},
                 .restores = {{"ph2", "table_mc.drw1", 2},
                              {"ph3", "table_mc.drw3", 2},
                              {"ph4", "table_mc.drw2", 2},
                              {"ph10", "book_mc", 2},
                              {"ph11", "table.right_mc", 2}}},
                {.label = "end"},
            },
        .uses =
            {
                {.handler = "drw3func", .item = 0, .clip = "table_mc.drw3", .flag = "ph3"},
                {.handler = "billow1_mcfun", .item = 0, .clip = "billow1_mc", .flag = "ph5"},
                {.handler = "lampfunc", .item = 0, .clip = "lamp_mc", .flag = "ph6"},
                {.handler = "billow2_mcfun", .item = 0, .clip = "billow2_mc", .flag = "ph8"},
                {.handler = "box_mcfun", .item = 0, .clip = "box_mc", .flag = "ph9"},
                {.handler = "bookfunc", .item = 0, .clip = "book_mc", .flag = "ph10"},
                {.handler = "dust_hitfun", .item = 9, .clip = "photo_mc.photo", .hidesBack = true},
                {.handler = "cupboard_mcfun", .item = 10, .clip = "cupboard_mc.key_mc", .flag = "ph7", .later = 3},
                {.handler = "finalfun", .item = 11, .clip = "door_mc"},
            },
        .places =
            {{.handler = "heartfunc", .prefix = "s", .filledFrame = kOpaque, .places = kHeart, .whenAll = hropenfun}},
        .handlers = {{"hit_mfunc", hit_mfunc}, {"hit_m1fun", hit_m1fun}},
        .clearsGlows = false,
        .ophideEveryStart = false,
        .endDelay = 400,
    };
    return t;
}

// The frame in each row has to match the one the view table uses for the same prop: the key box
// has 3 here, in later and in its ph7 rows. The item numbers link the props into a chain. The
// second cushion lists item 10, which cupboard_mcfun asks for; the key box lists item 1, which
// belongs in heart slot 5; and the heart door lists item 11, which finalfun needs for the exit.
const std::vector<Prop25Script>& level4Props() {
    using K = Prop25Script;
    // A near and a far row of one prop repeat the same item, as the two heart door rows do with
    // 11, so a changed item number must be changed in both.
    static const std::vector<Prop25Script> scripts = {
        {"Symbol54_2201", K::Holder, 2, {{11}}},       // the heart door
        {"Symbol56_1987", K::FarCopy, 2, {{11}}},      // the heart door from afar
        {"juyh5ey_2193", K::Holder, 2, {{5}}},         // the sofa
        {"jyhj_2061", K::FarCopy, 2, {{5}}},           // the sofa from afar
        {"nhj_2113", K::Holder, 2, {{4}}},             // the book
        {"gdsafasdawdas_2210", K::FarCopy, 2, {{4}}},  // the book from afar
        {"yhrtyh_2037", K::Holder, 3, {{1}}},          // the cupboard's key box
        {"bvhbfdcopy_2068", K::Holder, 2, {{8}}},      // the lamp
        {"ghdghrds_2186", K::FarCopy, 2, {{10}}},      // the second cushion from afar
        {"jhth_2183", K::FarCopy, 2, {{2}}},           // the first table drawer from afar
        {"gyol_2120", K::Animation, 8, {}, "ph22"},    // the photo
        {"jtrh_2203", K::DoorLater, 2},                // the exit door
    };
    return scripts;
}

}  // namespace rooms1to5
