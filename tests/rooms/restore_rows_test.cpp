// Every room's restores, one flag at a time: on a fresh room with one flag alone set, entering a
// view changes exactly the clips that flag's rows of that view name (from the look the view has
// with no flag set), and nothing else. A row that reads another flag shows under the wrong one.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/support/QuietPlatform.h"
#include "rooms1to5/level1/level1.h"
#include "rooms1to5/shared/Room25.h"
#include "rooms6to10/level10/level10.h"
#include "rooms6to10/shared/Room69.h"

namespace {

using rooms1to5::level1;
using rooms1to5::Room25;
using rooms6to10::level10;
using rooms6to10::Room69;

// The flags of a room by the names its rows use; null for a name it has not.
using FlagOf = std::function<bool*(roomkit::Room&, const std::string&)>;

// What the test needs to drive one room. The functions take a plain roomkit::Room and cast it
// themselves, so enter and the test body treat all ten rooms alike. Each name that names returns
// must be known to flag, because enter writes through the pointer without testing it for null.
struct Kind {
    // Used three ways: to create the room, to pick its rows by equal text from kRows, and as the
    // ending of the test's name. The spelling must therefore agree in all of these places.
    const char* room;
    // The pointer leads into the very room passed in, so it is looked up anew for each fresh room
    // and must not be kept past it.
    FlagOf flag;
    // A flag missing from this list is never set by the test; a row for it is then left over and
    // fails at the end.
    std::vector<std::string> (*names)(roomkit::Room&);  // every flag of the room
    // Given as labels and turned into frames by the test, so the entries hold even if a view moves
    // to another frame.
    std::set<std::string> notEntered;                   // views whose entry ends the level
};

// Level 1's state flags by name; its picked and used flags are the families th and use.
std::map<std::string, bool*> level1Named(level1& r) {
    // The map is built anew on each call, but its values point at the room's own members: writing
    // through one changes the room. Both level1Flag and level1Names read this table, so a flag
    // added here can be set and is also tested.
    return {{"clock", &r.clock},   {"color1", &r.color1},   {"puzx", &r.puzx},          {"xylo", &r.xylo},
            {"coat", &r.coat},     {"mirror1", &r.mirror1}, {"cloth", &r.cloth},        {"dr", &r.dr},
            {"pillow", &r.pillow}, {"toy", &r.toy},         {"mega", &r.mega},          {"last1", &r.last1},
            {"c5", &r.c5},         {"panopen", &r.panopen}, {"panelvar3", &r.panelvar3}};
}

// The cast is unchecked, so only a level1 may be passed. Whole names are tried first, then the two
// numbered families.
bool* level1Flag(roomkit::Room& room, const std::string& name) {
    auto& r = static_cast<level1&>(room);
    auto named = level1Named(r);
    // The local map dies on return, but the pointer stays good, since it points into the room and
    // not into the map.
    if (auto it = named.find(name); it != named.end()) return it->second;
    // "th4" gives k = 4 and so &r.th[4]. The holds test comes before the indexing; a number the
    // family does not hold falls through to the null at the end.
    if (auto k = plat::numberAfter(name, "th"); k && r.th.holds(*k)) return &r.th[*k];
    if (auto k = plat::numberAfter(name, "use"); k && r.use.holds(*k)) return &r.use[*k];
    return nullptr;
}

// Makes 15 named flags, 25 of th and 30 of use, 70 names in all, each of which gets its own entry
// into every view the test visits.
std::vector<std::string> level1Names(roomkit::Room& room) {
    auto& r = static_cast<level1&>(room);
    std::vector<std::string> out;
    for (const auto& [name, f] : level1Named(r)) out.push_back(name);
    // The bounds here and in the next loop must stay within what th and use hold. A number beyond
    // them makes level1Flag return null, and enter would write through it.
    for (int k = 1; k <= 25; ++k) out.push_back("th" + std::to_string(k));
    for (int k = 1; k <= 30; ++k) out.push_back("use" + std::to_string(k));
    return out;
}

// The lookup is the room's own. That it gives null for a name the room lacks is what room25Names
// builds on.
bool* room25Flag(roomkit::Room& room, const std::string& name) { return static_cast<Room25&>(room).flag(name); }

// Levels 2 to 5 share this function, so the list is found by asking: 5 prefixes times 60 numbers
// make 300 candidates, and those with a flag behind them are kept. Each name returned is thus
// known to resolve.
std::vector<std::string> room25Names(roomkit::Room& room) {
    std::vector<std::string> out;
    // A flag with another prefix, or numbered above 60, is not tried and so goes untested, with no
    // failure unless kRows has a row for it. Widen the lists here when a room gains such a flag.
    for (const char* prefix : {"ph", "n", "h", "mi", "gn"})
        for (int k = 1; k <= 60; ++k)
            if (room25Flag(room, prefix + std::to_string(k))) out.push_back(prefix + std::to_string(k));
    return out;
}

bool* room69Flag(roomkit::Room& room, const std::string& name) { return static_cast<Room69&>(room).flag(name); }

// Takes the names from the room's own definition instead of probing, so levels 6 to 9 each get
// their own list. Nothing here checks that Room69::flag knows each name; enter relies on it.
std::vector<std::string> room69Names(roomkit::Room& room) {
    const auto& def = static_cast<Room69&>(room).def();
    std::vector<std::string> out(def.flags.begin(), def.flags.end());
    // The count is inclusive and starts at 1: picked = 3 gives v1, v2 and v3, and picked = 0 gives
    // none.
    for (int k = 1; k <= def.picked; ++k) out.push_back("v" + std::to_string(k));
    // The same seven for each of the four rooms, whatever the definition says.
    for (int k = 1; k <= 7; ++k) out.push_back("use" + std::to_string(k));
    return out;
}

// No name starts with both "temp" and "a", so the two tests could stand in either order. "temp3"
// leads to r.temp[3] and "a7" to r.a[7]; anything else ends in null.
bool* level10Flag(roomkit::Room& room, const std::string& name) {
    auto& r = static_cast<level10&>(room);
    if (auto k = plat::numberAfter(name, "temp"); k && r.temp.holds(*k)) return &r.temp[*k];
    if (auto k = plat::numberAfter(name, "a"); k && r.a.holds(*k)) return &r.a[*k];
    return nullptr;
}

// The list is fixed, hence the unnamed parameter, kept only to fit Kind::names. It makes 15 names,
// a1 to a10 and temp1 to temp5.
std::vector<std::string> level10Names(roomkit::Room&) {
    std::vector<std::string> out;
    for (int k = 1; k <= 10; ++k) out.push_back("a" + std::to_string(k));
    for (int k = 1; k <= 5; ++k) out.push_back("temp" + std::to_string(k));
    return out;
}

// Each entry becomes one test. Levels 2 to 5 share one pair of functions and levels 6 to 9
// another; what differs among them comes from the room object. An empty last member means that
// every frame of the room is entered.
const Kind kKinds[] = {
    {"level1", level1Flag, level1Names, {"end"}}, {"level2", room25Flag, room25Names, {"end"}},
    {"level3", room25Flag, room25Names, {"end"}}, {"level4", room25Flag, room25Names, {"end"}},
    {"level5", room25Flag, room25Names, {"end"}}, {"level6", room69Flag, room69Names, {}},
    {"level7", room69Flag, room69Names, {}},      {"level8", room69Flag, room69Names, {}},
    {"level9", room69Flag, room69Names, {}},      {"level10", level10Flag, level10Names, {"z13"}},
};

// What a player sees of an object: shown or hidden, its frame, its alpha.
struct Seen {
    // Kept as the words that changes prints, so comparing and reporting use the same text. An
    // empty frame marks an object that is no Timeline, an empty alpha one at exactly 1. A hidden
    // timeline at frame 2 and half alpha reads "hidden", "frame 2", "alpha 0.500000".
    std::string shown, frame, alpha;
    // Compares all three strings; changes uses it to pass over objects that look the same in both
    // entries.
    bool operator==(const Seen&) const = default;
};
using Look = std::map<std::string, Seen>;  // by path below the room ("#i" an unnamed child)

// Walks the tree depth first and files one Seen per object under its dotted path, the starting
// object under the path it is given. Children of a hidden object are walked too, so a change below
// it is still recorded.
void lookAt(const plat::DisplayObject& o, const std::string& path, Look& out) {
    // std::to_string writes six decimals, so two alphas that differ only beyond those count as
    // equal.
    Seen seen{o.visible() ? "shown" : "hidden", "", o.alpha() == 1 ? "" : "alpha " + std::to_string(o.alpha())};
    // Only a Timeline has a current frame; for any other object the cast gives null and the frame
    // stays empty.
    if (auto* t = dynamic_cast<const plat::Timeline*>(&o)) seen.frame = "frame " + std::to_string(t->currentFrame());
    out[path] = seen;
    int i = 0;
    for (const auto& c : o.children()) {
        // An unnamed child is known by its place: the third child of "table", if unnamed, is
        // "table.#2". The place counts from 0 and includes named siblings, so a clip put in before
        // it changes its path.
        std::string name = c->name().empty() ? "#" + std::to_string(i) : c->name();
        // The room itself has the empty path, and its children must not start with a dot, or no
        // path in kRows would match.
        std::string at = path.empty() ? name : path + "." + name;
        // Siblings may share a name. With two called "lamp" at places 0 and 3, the second is filed
        // as "lamp#3"; without the suffix it would overwrite the first, and a change to the first
        // would go unseen.
        if (out.count(at)) at += "#" + std::to_string(i);
        lookAt(*c, at, out);
        ++i;
    }
}

struct Entry {
    // The view the room stands at after the entry, which need not be the one asked for: a flag may
    // send the player on to another.
    std::string label;
    // A copy in plain strings, so it can still be compared after its room has left the stage.
    Look look;
};

// A fresh room of that kind, started, with `flag` alone set (none for ""), then at the view of
// frame f (entered anew when the room stands there already).
Entry enter(plat::Platform& p, const Kind& kind, int frame, const std::string& flag) {
    // Seeding comes before the room is created, so draws made while it is built or started repeat
    // as well.
    p.rng.seed(1);  // every entry draws what the first one drew
    // The result is not tested here. The test has already made a probe of the same name and stops
    // if that cast fails.
    auto room = std::dynamic_pointer_cast<roomkit::Room>(p.createByName(kind.room));
    p.stage->addChild(room);
    // Runs before the flag is set, so whatever the start itself writes to the flags cannot undo
    // the one under test.
    p.clock.advanceBy(500);  // the room's start
    // With the empty name all flags stay as the start left them, which gives the entry the others
    // are compared with.
    if (!flag.empty()) *kind.flag(*room, flag) = true;
    // Going to the frame it already shows would not count as an entry, so the room first steps
    // away: for frame 1 to frame 2, for any other to frame 1. The flag is already set during this
    // detour, and the base entry takes the same detour without it.
    if (room->currentFrame() == frame) room->gotoAndStop(frame == 1 ? 2 : 1);
    room->gotoAndStop(frame);
    // Lets work that the entry left due run first, so the label and the look below show its
    // outcome.
    p.clock.runDue();
    Entry e{room->currentLabel(), {}};
    lookAt(*room, "", e.look);
    // All entries of a test share one platform. A room left on the stage would still be there when
    // the next one is added.
    room->removeFromParent();
    return e;
}

// What differs from `before`, by path, with what `now` shows of it; below an object that shows
// another frame, what went with that frame is left out.
std::string changes(const Entry& before, const Entry& now) {
    // Two different views have different clips, so listing them would be noise; the new view's
    // name is the whole answer. Level 6 at frame 13 with use2 set gives "view s24".
    if (now.label != before.label) return "view " + now.label;
    // Joining both sides catches objects that appear as well as ones that go. The set also sorts
    // the paths, which fixes the order of the text whatever the order of the children, and brings
    // an object before what lies below it, as the skipping in the loop needs.
    std::set<std::string> paths;
    for (const auto& [p, l] : before.look) paths.insert(p);
    for (const auto& [p, l] : now.look) paths.insert(p);
    // moved holds the path of the latest object found at another frame.
    std::string out, moved;
    for (const auto& p : paths) {
        // Another frame may bring wholly other children, so they are not compared. The dot keeps
        // this to real descendants: once "table" has moved, "table.drw" is skipped but "table_mc"
        // is not.
        if (!moved.empty() && p.starts_with(moved + ".")) continue;
        auto b = before.look.find(p);
        auto n = now.look.find(p);
        std::string is;
        // The object was there without the flag and is gone with it; the opposite case reads
        // "present". Neither sets moved, so objects below such a one are listed each on their own.
        if (n == now.look.end()) {
            if (b == before.look.end()) continue;
            is = "absent";
        } else if (b == before.look.end()) {
            is = "present";
        } else if (b->second == n->second) {
            continue;
        } else {
            const Seen &was = b->second, &seen = n->second;
            // The order here is the order of the words: an object that is now hidden and at frame
            // 2 reads "hidden frame 2". Parts that did not change are left out.
            for (auto part : {&Seen::shown, &Seen::frame, &Seen::alpha})
                if (was.*part != seen.*part) {
                    // Full alpha is stored as an empty string, which would say nothing in the
                    // result, so it is spelled out. Level 4's ph13 row expects this form,
                    // "h_mc.door.s2: alpha 1".
                    const std::string& now_ = (seen.*part).empty() ? std::string("alpha 1") : seen.*part;
                    is += (is.empty() ? "" : " ") + now_;
                }
            // Set after the object's own words are gathered, so the object is still reported and
            // only what lies below it is dropped.
            if (was.frame != seen.frame) moved = p;
        }
        out += (out.empty() ? "" : "; ") + p + ": " + is;
    }
    // Empty when the two entries look alike, which is what the test expects of a flag that has no
    // row.
    return out;
}

// The restore rows of every room as a player sees them: entering the view of that frame with the
// flag alone set changes exactly these objects (what lies below one that shows another frame
// left out); every other flag alone changes nothing there.
struct Row {
    // Must equal a Kind's room. The test picks rows by this text, so a row with a misspelt room is
    // picked by no test and goes unchecked without a failure.
    const char* room;
    // Counted from 1. Together with the flag it identifies a row within its room: of two rows with
    // the same pair the later replaces the earlier, and the earlier is then not checked.
    int frame;
    // Compared with the label of the entry made without a flag, so a row whose frame has come to
    // mean another view is noticed.
    const char* view;
    // Must be one of the names the room's Kind lists, or the row is left over and fails.
    const char* flag;
    // Must match the text of changes letter for letter: paths in sorted order, joined by "; ". The
    // order is that of text and not of numbers, so in level 6's use7 row at frame 11 hita104
    // stands before hita3.
    const char* changes;
};

// What is absent here is tested too. Level 1's c5 is among the names but has no row, so setting it
// alone must change nothing in any view entered. Where one flag matters in several views it needs
// a row for each: level 1's clock has one at frame 1 and one at frame 2. A flag that works only
// together with another cannot be shown here, since flags are set one at a time.
const Row kRows[] = {
    {"level1", 1, "s1", "clock", "clock_mc: frame 2"},
    {"level1", 1, "s1", "color1", "lg1_mc: frame 2"},
    {"level1", 1, "s1", "puzx", "clock1_mc: frame 3"},
    {"level1", 1, "s1", "xylo", "xylo_mc: frame 4"},
    {"level1", 1, "s1", "coat", "coat_mc: frame 3"},
    {"level1", 1, "s1", "mirror1", "draw_mc: frame 2"},
    {"level1", 1, "s1", "cloth", "mat_mc: frame 2"},
    {"level1", 1, "s1", "dr", "dr_mc.draw1_mc: frame 2"},
    {"level1", 1, "s1", "pillow", "pillow_mc: frame 2"},
    {"level1", 1, "s1", "toy", "dr_mc.dr1_mc: frame 4"},
    {"level1", 1, "s1", "mega", "megazine_mc: frame 2"},
    {"level1", 1, "s1", "last1", "megazine_mc: frame 4"},
    {"level1", 1, "s1", "th4", "sobj4_mc: hidden"},
    {"level1", 1, "s1", "th5", "bgu.thing5: hidden"},
    {"level1", 1, "s1", "th10", "thing10: hidden"},
    {"level1", 1, "s1", "th11", "umb_mc: hidden"},
    {"level1", 1, "s1", "th14", "sobj14_mc: hidden"},
    {"level1", 2, "s2", "clock", "clock_mc: frame 2"},
    {"level1", 2, "s2", "th11", "umb_mc: hidden"},
    {"level1", 3, "s3", "color1", "lg1_mc: frame 2"},
    {"level1", 4, "s4", "puzx", "clock1_mc: frame 3"},
    {"level1", 5, "s5", "xylo", "xylo_mc: frame 4"},
    {"level1", 6, "s6", "th4", "thing4: hidden"},
    {"level1", 7, "s7", "th5", "pbox.thing5: hidden"},
    {"level1", 8, "s8", "coat", "coat_mc: frame 3; hitstobj7: hidden"},
    {"level1", 9, "s9", "mirror1", "draw_mc: frame 2"},
    {"level1", 10, "s10", "cloth", "mat_mc: frame 2"},
    {"level1", 11, "s11", "dr", "dr_mc.draw1_mc: frame 2"},
    {"level1", 11, "s11", "toy", "dr_mc.dr1_mc: frame 4"},
    {"level1", 11, "s11", "th11", "thing11: hidden"},
    {"level1", 12, "s12", "pillow", "pillow_mc: frame 2"},
    {"level1", 13, "s13", "toy", "hitstobj1: hidden; lock_mc: frame 4"},
    {"level1", 14, "s14", "th14", "thing14: hidden"},
    {"level1", 15, "s15", "mega", "megazine_mc: frame 2"},
    {"level1", 15, "s15", "last1", "megazine_mc: frame 4"},
    {"level2", 1, "pg1", "ph2", "berow.clr_drw: frame 2"},
    {"level2", 1, "pg1", "ph4", "berow.right1: frame 2"},
    {"level2", 1, "pg1", "ph5", "frame_mc: frame 6"},
    {"level2", 1, "pg1", "ph6", "sofa1.sofa2: frame 4"},
    {"level2", 1, "pg1", "ph7", "berow.key_drw: frame 3"},
    {"level2", 1, "pg1", "ph8", "berow.num_drw: frame 2"},
    {"level2", 1, "pg1", "ph15", "table_mc.drw_mc: frame 2"},
    {"level2", 1, "pg1", "ph17", "berow.drw1: frame 2"},
    {"level2", 1, "pg1", "ph18", "berow.key_draw: frame 3"},
    {"level2", 1, "pg1", "n11", "object11: hidden"},
    {"level2", 5, "s4", "ph5", "frame_mc: frame 6"},
    {"level2", 6, "s5", "ph6", "sofa1.sofa2: frame 4"},
    {"level2", 7, "s6", "ph2", "clr_drw: frame 2; hits11: hidden"},
    {"level2", 7, "s6", "ph7", "key_drw: frame 3"},
    {"level2", 7, "s6", "ph17", "drw1: frame 2; hits10: hidden"},
    {"level2", 9, "s8", "ph4", "berow.right1: frame 2; hits9: hidden"},
    {"level2", 11, "s10", "n11", "object11: hidden"},
    {"level2", 13, "s12", "ph15", "hits8: hidden; table_mc.drw_mc: frame 2"},
    {"level2", 17, "s16", "ph8", "hits7: hidden; num_drw: frame 2"},
    {"level2", 17, "s16", "ph18", "key_draw: frame 3"},
    {"level2", 19, "s18", "ph2", "berow.clr_drw: frame 2"},
    {"level2", 19, "s18", "ph5", "frame_mc: frame 6"},
    {"level2", 19, "s18", "ph7", "berow.key_drw: frame 3"},
    {"level2", 19, "s18", "ph8", "berow.num_drw: frame 2"},
    {"level2", 19, "s18", "ph15", "table_mc.drw_mc: frame 2"},
    {"level2", 19, "s18", "ph17", "berow.drw1: frame 2"},
    {"level2", 19, "s18", "ph18", "berow.key_draw: frame 3"},
    {"level2", 19, "s18", "n11", "object11: hidden"},
    {"level3", 1, "pg1", "ph2", "table.num_drw: frame 2"},
    {"level3", 1, "pg1", "ph3", "drw_mc: frame 3"},
    {"level3", 1, "pg1", "ph4", "table.let_drw: frame 2"},
    {"level3", 1, "pg1", "ph5", "table.key_drw: frame 3"},
    {"level3", 1, "pg1", "ph10", "table_mc.num_drw: frame 2"},
    {"level3", 1, "pg1", "ph11", "table_mc.top_drw: frame 7"},
    {"level3", 1, "pg1", "ph12", "table.door: frame 3"},
    {"level3", 1, "pg1", "ph13", "b_box: frame 2"},
    {"level3", 3, "s2", "ph2", "hits1: hidden; table.num_drw: frame 2"},
    {"level3", 5, "s4", "ph3", "drw_mc: frame 3"},
    {"level3", 6, "s5", "ph4", "hits2: hidden; table.let_drw: frame 2"},
    {"level3", 8, "s7", "ph5", "key_drw: frame 3"},
    {"level3", 9, "s8", "ph10", "hits3: hidden; table_mc.num_drw: frame 2"},
    {"level3", 11, "s10", "ph11", "table_mc.top_drw: frame 7"},
    {"level3", 12, "s11", "ph12", "table.door: frame 3"},
    {"level3", 13, "s12", "ph13", "b_box: frame 2"},
    {"level3", 15, "s14", "ph2", "table.num_drw: frame 2"},
    {"level3", 15, "s14", "ph3", "drw_mc: frame 3"},
    {"level3", 15, "s14", "ph4", "table.let_drw: frame 2"},
    {"level3", 15, "s14", "ph5", "table.key_drw: frame 3"},
    {"level3", 15, "s14", "ph12", "table.door: frame 3"},
    {"level3", 15, "s14", "ph13", "b_box: frame 2"},
    {"level4", 1, "pg1", "ph5", "billow1_mc: frame 2"},
    {"level4", 1, "pg1", "ph6", "lamp_mc: frame 2"},
    {"level4", 1, "pg1", "ph7", "cupboard_mc.key_mc: frame 3"},
    {"level4", 1, "pg1", "ph8", "billow2_mc: frame 2"},
    {"level4", 1, "pg1", "ph9", "box_mc: frame 2"},
    {"level4", 1, "pg1", "ph10", "book_mc: frame 2"},
    {"level4", 1, "pg1", "ph11", "table.right_mc: frame 2"},
    {"level4", 1, "pg1", "ph12", "sofa_mc: frame 2"},
    {"level4", 1, "pg1", "ph13", "h_mc.door.s2: alpha 1"},
    {"level4", 1, "pg1", "ph14", "h_mc.door.s3: alpha 1"},
    {"level4", 1, "pg1", "ph15", "h_mc.door.s5: alpha 1"},
    {"level4", 1, "pg1", "ph16", "h_mc.door.s6: alpha 1"},
    {"level4", 1, "pg1", "ph17", "h_mc.door.s8: alpha 1"},
    {"level4", 1, "pg1", "ph18", "h_mc.door.s10: alpha 1"},
    {"level4", 1, "pg1", "ph19", "h_mc.door.s11: alpha 1"},
    {"level4", 1, "pg1", "ph20", "h_mc.door.s13: alpha 1"},
    {"level4", 1, "pg1", "ph21", "h_mc.door: frame 2"},
    {"level4", 1, "pg1", "ph22", "photo_mc.photo: frame 8"},
    {"level4", 3, "s2", "ph2", "hits1: hidden; table_mc.drw1: frame 2"},
    {"level4", 5, "s4", "ph3", "table_mc.drw3: frame 2"},
    {"level4", 6, "s5", "ph22", "photo_mc.photo: frame 8"},
    {"level4", 7, "s6", "ph4", "hits2: hidden; table_mc.drw2: frame 2"},
    {"level4", 9, "s8", "ph5", "billow1_mc: frame 2"},
    {"level4", 9, "s8", "ph8", "billow2_mc: frame 2"},
    {"level4", 10, "s9", "ph6", "lamp_mc: frame 2"},
    {"level4", 11, "s10", "ph7", "cupboard_mc.key_mc: frame 3"},
    {"level4", 12, "s11", "ph5", "billow1_mc: frame 2"},
    {"level4", 12, "s11", "ph8", "billow2_mc: frame 2"},
    {"level4", 13, "s12", "ph9", "box_mc: frame 2"},
    {"level4", 14, "s13", "ph10", "book_mc: frame 2"},
    {"level4", 15, "s14", "ph11", "hits3: hidden; table.right_mc: frame 2"},
    {"level4", 17, "s16", "ph12", "hit_m: hidden; sofa_mc: frame 2"},
    {"level4", 19, "s17", "ph13", "h_mc.door.s2: alpha 1"},
    {"level4", 19, "s17", "ph14", "h_mc.door.s3: alpha 1"},
    {"level4", 19, "s17", "ph15", "h_mc.door.s5: alpha 1"},
    {"level4", 19, "s17", "ph16", "h_mc.door.s6: alpha 1"},
    {"level4", 19, "s17", "ph17", "h_mc.door.s8: alpha 1"},
    {"level4", 19, "s17", "ph18", "h_mc.door.s10: alpha 1"},
    {"level4", 19, "s17", "ph19", "h_mc.door.s11: alpha 1"},
    {"level4", 19, "s17", "ph20", "h_mc.door.s13: alpha 1"},
    {"level4", 19, "s17", "ph21", "h_mc.door: frame 2; hit_m1: hidden"},
    {"level4", 20, "st1", "ph13", "s2: alpha 1"},
    {"level4", 20, "st1", "ph14", "s3: alpha 1"},
    {"level4", 20, "st1", "ph15", "s5: alpha 1"},
    {"level4", 20, "st1", "ph16", "s6: alpha 1"},
    {"level4", 20, "st1", "ph17", "s8: alpha 1"},
    {"level4", 20, "st1", "ph18", "s10: alpha 1"},
    {"level4", 20, "st1", "ph19", "s11: alpha 1"},
    {"level4", 20, "st1", "ph20", "s13: alpha 1"},
    {"level4", 22, "s19", "ph2", "table_mc.drw1: frame 2"},
    {"level4", 22, "s19", "ph3", "table_mc.drw3: frame 2"},
    {"level4", 22, "s19", "ph4", "table_mc.drw2: frame 2"},
    {"level4", 22, "s19", "ph10", "book_mc: frame 2"},
    {"level4", 22, "s19", "ph11", "table.right_mc: frame 2"},
    {"level5", 1, "pg1", "ph2", "table_mc.drw1: frame 2"},
    {"level5", 1, "pg1", "ph4", "table_mc.drw2: frame 2"},
    {"level5", 1, "pg1", "ph5", "lamp_mc: frame 2"},
    {"level5", 1, "pg1", "ph6", "berow_mc.drw: frame 2"},
    {"level5", 1, "pg1", "ph7", "vase: frame 2"},
    {"level5", 1, "pg1", "ph8", "cupboard_mc.right1: frame 2"},
    {"level5", 1, "pg1", "ph9", "berow_mc.key_door: frame 3"},
    {"level5", 1, "pg1", "ph10", "berow_mc.puz_door: frame 2"},
    {"level5", 1, "pg1", "ph11", "billow1_mc: frame 2"},
    {"level5", 1, "pg1", "ph12", "d_mc: frame 2"},
    {"level5", 1, "pg1", "ph13", "photo_mc: frame 2"},
    {"level5", 1, "pg1", "ph14", "sofa_mc.s1: alpha 1"},
    {"level5", 1, "pg1", "ph15", "sofa_mc.s2: alpha 1"},
    {"level5", 1, "pg1", "ph16", "sofa_mc.s3: alpha 1"},
    {"level5", 1, "pg1", "ph17", "sofa_mc.s4: alpha 1"},
    {"level5", 1, "pg1", "ph18", "sofa_mc: frame 2"},
    {"level5", 1, "pg1", "ph19", "box_mc: frame 2"},
    {"level5", 1, "pg1", "ph20", "last_mc.s1: frame 2"},
    {"level5", 1, "pg1", "ph21", "last_mc.s2: frame 2"},
    {"level5", 1, "pg1", "ph22", "last_mc.s3: frame 2"},
    {"level5", 1, "pg1", "ph23", "last_mc.s4: frame 2"},
    {"level5", 1, "pg1", "ph24", "last_mc.s5: frame 2"},
    {"level5", 1, "pg1", "ph25", "last_mc.s6: frame 2"},
    {"level5", 1, "pg1", "ph26", "last_mc.s7: frame 2"},
    {"level5", 1, "pg1", "ph27", "last_mc.s8: frame 2"},
    {"level5", 1, "pg1", "ph28", "last_mc.s9: frame 2"},
    {"level5", 1, "pg1", "ph29", "last_mc: frame 2"},
    {"level5", 1, "pg1", "n3", "object3: hidden"},
    {"level5", 1, "pg1", "gn2", "green2: hidden"},
    {"level5", 3, "s2", "ph2", "hits1: hidden; table_mc.drw1: frame 2"},
    {"level5", 6, "s5", "ph4", "hits2: hidden; table_mc.drw2: frame 2"},
    {"level5", 8, "s7", "ph5", "lamp_mc: frame 2"},
    {"level5", 9, "s8", "ph6", "hits3: hidden; table.drw: frame 2"},
    {"level5", 11, "s10", "ph7", "vase: frame 2"},
    {"level5", 12, "s11", "ph8", "cupboard_mc.right1: frame 2; hits4: hidden"},
    {"level5", 14, "s13", "ph9", "berow_mc.key_door: frame 3"},
    {"level5", 14, "s13", "ph10", "berow_mc.puz_door: frame 2; hits5: hidden"},
    {"level5", 16, "s15", "ph11", "billow1_mc: frame 2"},
    {"level5", 17, "s16", "ph12", "d_mc: frame 2"},
    {"level5", 18, "s17", "gn2", "green2: hidden"},
    {"level5", 19, "s18", "ph13", "photo_mc: frame 2"},
    {"level5", 20, "s19", "ph14", "sofa_mc.s1: alpha 1"},
    {"level5", 20, "s19", "ph15", "sofa_mc.s2: alpha 1"},
    {"level5", 20, "s19", "ph16", "sofa_mc.s3: alpha 1"},
    {"level5", 20, "s19", "ph17", "sofa_mc.s4: alpha 1"},
    {"level5", 20, "s19", "ph18", "sofa_mc: frame 2"},
    {"level5", 21, "s20", "ph19", "box_mc: frame 2"},
    {"level5", 22, "s21", "n3", "object3: hidden"},
    {"level5", 23, "s22", "ph20", "last_mc.s1: frame 2"},
    {"level5", 23, "s22", "ph21", "last_mc.s2: frame 2"},
    {"level5", 23, "s22", "ph22", "last_mc.s3: frame 2"},
    {"level5", 23, "s22", "ph23", "last_mc.s4: frame 2"},
    {"level5", 23, "s22", "ph24", "last_mc.s5: frame 2"},
    {"level5", 23, "s22", "ph25", "last_mc.s6: frame 2"},
    {"level5", 23, "s22", "ph26", "last_mc.s7: frame 2"},
    {"level5", 23, "s22", "ph27", "last_mc.s8: frame 2"},
    {"level5", 23, "s22", "ph28", "last_mc.s9: frame 2"},
    {"level5", 23, "s22", "ph29", "last_mc: frame 2"},
    {"level5", 25, "s24", "ph2", "table_mc.drw1: frame 2"},
    {"level5", 25, "s24", "ph4", "table_mc.drw2: frame 2"},
    {"level5", 25, "s24", "ph5", "lamp_mc: frame 2"},
    {"level5", 25, "s24", "ph6", "berow_mc.drw: frame 2"},
    {"level5", 25, "s24", "ph7", "vase: frame 2"},
    {"level5", 25, "s24", "ph8", "cupboard_mc.right1: frame 2"},
    {"level5", 25, "s24", "ph9", "berow_mc.key_door: frame 3"},
    {"level5", 25, "s24", "ph10", "berow_mc.puz_door: frame 2"},
    {"level5", 25, "s24", "ph11", "billow1_mc: frame 2"},
    {"level5", 25, "s24", "ph12", "d_mc: frame 2"},
    {"level5", 25, "s24", "ph13", "photo_mc: frame 2"},
    {"level5", 25, "s24", "ph14", "sofa_mc.s1: alpha 1"},
    {"level5", 25, "s24", "ph15", "sofa_mc.s2: alpha 1"},
    {"level5", 25, "s24", "ph16", "sofa_mc.s3: alpha 1"},
    {"level5", 25, "s24", "ph17", "sofa_mc.s4: alpha 1"},
    {"level5", 25, "s24", "ph18", "sofa_mc: frame 2"},
    {"level5", 25, "s24", "ph19", "box_mc: frame 2"},
    {"level5", 25, "s24", "ph20", "last_mc.s1: frame 2"},
    {"level5", 25, "s24", "ph21", "last_mc.s2: frame 2"},
    {"level5", 25, "s24", "ph22", "last_mc.s3: frame 2"},
    {"level5", 25, "s24", "ph23", "last_mc.s4: frame 2"},
    {"level5", 25, "s24", "ph24", "last_mc.s5: frame 2"},
    {"level5", 25, "s24", "ph25", "last_mc.s6: frame 2"},
    {"level5", 25, "s24", "ph26", "last_mc.s7: frame 2"},
    {"level5", 25, "s24", "ph27", "last_mc.s8: frame 2"},
    {"level5", 25, "s24", "ph28", "last_mc.s9: frame 2"},
    {"level5", 25, "s24", "ph29", "last_mc: frame 2"},
    {"level5", 25, "s24", "n3", "object3: hidden"},
    {"level5", 25, "s24", "gn2", "green2: hidden"},
    {"level6", 1, "bg1", "aa1", "aas1: frame 2"},
    {"level6", 1, "bg1", "aa2", "wind1: frame 2"},
    {"level6", 1, "bg1", "aa5", "dq1: frame 2"},
    {"level6", 1, "bg1", "fm", "ggf1: frame 2"},
    {"level6", 1, "bg1", "eer1", "jdfl1: frame 2"},
    {"level6", 1, "bg1", "eer", "nj: frame 2"},
    {"level6", 1, "bg1", "v2", "blpn: hidden"},
    {"level6", 1, "bg1", "v10", "bbl1: hidden"},
    {"level6", 1, "bg1", "v13", "clbk: hidden"},
    {"level6", 1, "bg1", "use1", "drw11: frame 7"},
    {"level6", 1, "bg1", "use2", "wind1.we: frame 2"},
    {"level6", 1, "bg1", "use7", "ddro1: frame 5"},
    {"level6", 3, "s2", "aa1", "gnpz: frame 2; hita11: hidden"},
    {"level6", 7, "s6", "v2", "object2: hidden"},
    {"level6", 8, "s7", "aa5", "drq11: frame 2; hita4: hidden"},
    {"level6", 8, "s7", "use1", "drw: frame 7; hitobj1: hidden"},
    {"level6", 11, "s10", "aa2", "hita8: hidden; wind: frame 2"},
    {"level6", 11, "s10", "aa5", "dq: frame 2"},
    {"level6", 11, "s10", "eer", "blft: frame 2; hita104: hidden"},
    {"level6", 11, "s10", "use1", "drw1: frame 7"},
    {"level6", 11, "s10", "use2", "wind.p1: frame 2"},
    {"level6", 11, "s10", "use7",
     "ddro: frame 5; hita1: hidden; hita104: hidden; hita3: hidden; hita7: hidden; hita8: hidden"},
    {"level6", 13, "s12", "use2", "view s24"},
    {"level6", 14, "s13", "v13", "object13: hidden"},
    {"level6", 17, "s16", "aa3", "lap: frame 2"},
    {"level6", 18, "s17", "aa3", "lap: frame 3"},
    {"level6", 19, "s18", "aa1", "wlgn: frame 2"},
    {"level6", 19, "s18", "fm", "ggf: frame 2; hita6: hidden"},
    {"level6", 19, "s18", "eer1", "jdfl: frame 2"},
    {"level6", 21, "s20", "v10", "object10: hidden"},
    {"level6", 22, "s21", "eer", "ftbl: frame 2"},
    {"level7", 1, "bg1", "aa1", "flddr: frame 2"},
    {"level7", 1, "bg1", "aa2", "bllr: frame 2"},
    {"level7", 1, "bg1", "aa3", "tbclh: frame 2"},
    {"level7", 1, "bg1", "aa4", "kkij: frame 2"},
    {"level7", 1, "bg1", "use1", "bxbx: frame 5"},
    {"level7", 1, "bg1", "use2", "brbed: frame 5"},
    {"level7", 3, "s2", "aa1", "fldr: frame 2; hita2: hidden"},
    {"level7", 3, "s2", "aa2", "bll: frame 2; hita4: hidden"},
    {"level7", 3, "s2", "aa3", "hita3: hidden; tbcl: frame 2"},
    {"level7", 7, "s6", "use1", "bxx: frame 5; hitobj1: hidden"},
    {"level7", 10, "s9", "use2", "bed: frame 5; hitobj2: hidden"},
    {"level7", 13, "s12", "aa4", "hita5: hidden; kki: frame 2"},
    {"level7", 13, "s12", "v7", "object7: hidden"},
    {"level7", 21, "s20", "aa1", "axa: frame 2"},
    {"level7", 21, "s20", "aa2", "aaw: frame 2"},
    {"level7", 21, "s20", "aa3", "ttbl: frame 2"},
    {"level8", 1, "bg1", "yyv", "timer: frame 4"},
    {"level8", 1, "bg1", "ee", "bbro.bodr1: frame 2"},
    {"level8", 1, "bg1", "opo", "bbro: frame 2"},
    {"level8", 1, "bg1", "asko", "aasd: frame 2"},
    {"level8", 1, "bg1", "bingo", "sfbx4: frame 2"},
    {"level8", 1, "bg1", "fms", "wld: frame 2"},
    {"level8", 1, "bg1", "v11", "gft: hidden"},
    {"level8", 1, "bg1", "use2", "bbro.dryr1: frame 6"},
    {"level8", 1, "bg1", "use3", "tnk1: frame 6"},
    {"level8", 2, "s1", "yyv", "hita1: hidden; timer: frame 4"},
    {"level8", 5, "s4", "asko", "aac: frame 2; hita3: hidden"},
    {"level8", 5, "s4", "bingo", "hita7: hidden; sfbx: frame 2"},
    {"level8", 9, "s8", "v11", "object11: hidden"},
    {"level8", 11, "s10", "ee", "aaa.bodr: frame 2; hita21: hidden"},
    {"level8", 14, "s13", "use3", "hitobj3: hidden; tnk: frame 6"},
    {"level8", 15, "s14", "use2", "dryr: frame 6; hitobj2: hidden"},
    {"level8", 16, "s15", "v10", "object10: hidden"},
    {"level8", 17, "s16", "fms", "view s15"},
    {"level8", 18, "s17", "opo", "aaa: frame 2; hita24: hidden"},
    {"level9", 1, "bg1", "bingo", "dryr: frame 2"},
    {"level9", 1, "bg1", "kkh", "sfa: frame 3"},
    {"level9", 1, "bg1", "dds", "sfa: frame 2"},
    {"level9", 1, "bg1", "tango", "vdr1: frame 2"},
    {"level9", 1, "bg1", "ggf", "wolf: frame 2"},
    {"level9", 1, "bg1", "v2", "whll2: hidden"},
    {"level9", 1, "bg1", "use4", "bro1: frame 5"},
    {"level9", 1, "bg1", "use5", "wdbx1: frame 2"},
    {"level9", 1, "bg1", "use6", "wdbx1: frame 4"},
    {"level9", 1, "bg1", "use7", "pkdr: frame 5"},
    {"level9", 3, "s2", "bingo", "blwdr: frame 2; hita2: hidden"},
    {"level9", 5, "s4", "v2", "object2: hidden"},
    {"level9", 10, "s9", "kkh", "hita3: hidden; pnkr: frame 3"},
    {"level9", 10, "s9", "dds", "pnkr: frame 2"},
    {"level9", 11, "s10", "use1", "h: frame 2; hitobj1: hidden"},
    {"level9", 11, "s10", "use2", "e: frame 2; hitobj2: hidden"},
    {"level9", 11, "s10", "use3", "hitobj3: hidden; l: frame 2"},
    {"level9", 12, "s11", "bingo", "blwdr7: frame 2"},
    {"level9", 12, "s11", "use4", "bro: frame 5"},
    {"level9", 13, "s12", "v4", "object4: hidden"},
    {"level9", 15, "s14", "tango", "hita7: hidden; vdr: frame 2"},
    {"level9", 17, "s16", "ddg", "wdbx: frame 5"},
    {"level9", 17, "s16", "use5", "hitobj5: hidden; wdbx: frame 2"},
    {"level9", 17, "s16", "use6", "wdbx: frame 4"},
    {"level9", 18, "s17", "bingo", "mnmn: frame 2"},
    {"level9", 18, "s17", "dds", "pskr: frame 2"},
    {"level9", 18, "s17", "use4", "bbrro: frame 5"},
    {"level9", 18, "s17", "use7", "dor: frame 5"},
    {"level9", 20, "s19", "ggf", "hita9: hidden; out: frame 2"},
    {"level9", 20, "s19", "rare", "back_btn: hidden; out: frame 3"},
    {"level10", 1, "bg1", "a1", "firstdoorlock1_mc: hidden; firstdoorlock_mc: shown"},
    {"level10", 1, "bg1", "a2", "firstcuboard_mc: frame 2"},
    {"level10", 1, "bg1", "a3", "firstcuboard_mc: frame 3"},
    {"level10", 1, "bg1", "a4", "firstcuboard_mc: frame 5"},
    {"level10", 1, "bg1", "a6", "firstcuboard_mc: frame 6"},
    {"level10", 1, "bg1", "a7", "passHit1_mc: frame 2"},
    {"level10", 1, "bg1", "temp3", "vfirstkey_mc: hidden"},
    {"level10", 1, "bg1", "temp4", "firstpaste_mc: hidden"},
    {"level10", 1, "bg1", "temp5", "stobj5: hidden"},
    {"level10", 2, "z1", "a1", "stobj1: shown"},
    {"level10", 2, "z1", "a2", "cubHit: hidden; cuboard1_mc: frame 3"},
    {"level10", 2, "z1", "a3", "cuboard1_mc: frame 4"},
    {"level10", 2, "z1", "a4", "cuboard1_mc: frame 6"},
    {"level10", 2, "z1", "a6", "cuboard1_mc: frame 7"},
    {"level10", 3, "z2", "a1", "locker_mc: frame 3"},
    {"level10", 3, "z2", "a2", "firstcuboard_mc: frame 2"},
    {"level10", 3, "z2", "a3", "firstcuboard_mc: frame 3"},
    {"level10", 3, "z2", "a4", "firstcuboard_mc: frame 5"},
    {"level10", 3, "z2", "a6", "firstcuboard_mc: frame 6"},
    {"level10", 4, "z3", "temp2", "bucketHit2: hidden"},
    {"level10", 5, "z4", "temp2", "bucket_mc.stobj2: hidden"},
    {"level10", 6, "z5", "a4", "cub_mc: frame 3"},
    {"level10", 6, "z5", "a5", "cub_mc: frame 4"},
    {"level10", 6, "z5", "a6", "cub_mc: frame 7"},
    {"level10", 9, "z8", "a7", "passwhit: frame 2; pzhit1: hidden"},
    {"level10", 9, "z8", "temp3", "key3_mc: hidden"},
    {"level10", 9, "z8", "temp5", "stobj5: hidden"},
    {"level10", 11, "z10", "temp3", "stobj3: hidden"},
    {"level10", 12, "z11", "a7", "passwhit: frame 2"},
    {"level10", 13, "z12", "temp4", "stobj4: hidden"},
    {"level10", 16, "z15", "a7", "passHit1_mc: frame 2"},
    {"level10", 16, "z15", "temp3", "vfirstkey_mc: hidden"},
    {"level10", 16, "z15", "temp5", "stobj5: hidden"},
};

// Taking a Kind as parameter gives each room a test of its own, so a failure names the room and
// one room can be run alone.
class RestoreRows : public ::testing::TestWithParam<Kind> {};

// For each view it makes one entry without a flag, then one per flag, each in a fresh room, and
// compares every one with the first. Level 1 with its 70 names thus builds 71 rooms per view.
TEST_P(RestoreRows, EachFlagAloneChangesExactlyItsRowsClips) {
    const Kind& kind = GetParam();
    // This room's rows by frame and flag. They are taken out as they are met, so what remains at
    // the end was never reached. The pointers lead into kRows, which outlives the test.
    std::map<std::pair<int, std::string>, const Row*> rows;
    for (const auto& r : kRows)
        if (std::string(r.room) == kind.room) rows[{r.frame, r.flag}] = &r;
    // One platform serves all entries of this test; enter resets the seed and takes its room off
    // the stage again to keep them alike.
    QuietPlatform q;
    game::assemble(q.p);
    // Only asked for its frames, labels and flag names. It is neither put on the stage nor
    // started, and no flag is set on it.
    auto probe = std::dynamic_pointer_cast<roomkit::Room>(q.p.createByName(kind.room));
    // Has to stop the test here, since the lines below and enter itself use the room without a
    // check.
    ASSERT_NE(probe, nullptr);
    std::set<int> ends;
    for (const auto& label : kind.notEntered) ends.insert(probe->frameOf(label));
    const auto names = kind.names(*probe);
    for (int f = 1; f <= probe->totalFrames(); ++f) {
        // A row written for such a frame is not met in the loop, so it too is reported at the end.
        if (ends.count(f)) continue;
        // Taken once per view and reused for all flags; this holds because each entry starts from
        // the same seed and a new room.
        Entry base = enter(q.p, kind, f, "");
        for (const auto& n : names) {
            // Stays empty when there is no row, so any change at all by such a flag fails the
            // comparison. This is how a restore that reads the wrong flag shows up: once as a
            // missing change, once as an unexpected one.
            std::string want;
            if (auto it = rows.find({f, n}); it != rows.end()) {
                // A wrong view name fails but does not stop the test, so the clips are still
                // compared and the other flags still run.
                EXPECT_EQ(base.label, it->second->view) << "frame " << f;
                want = it->second->changes;
                // Marks the row as met. The wanted text has been copied, and only the map's entry
                // goes, not the row in kRows.
                rows.erase(it);
            }
            // For level 10 at frame 4, temp2 must give "bucketHit2: hidden" and each of the other
            // 14 flags an empty string.
            EXPECT_EQ(changes(base, enter(q.p, kind, f, n)), want)
                << kind.room << " \"" << base.label << "\" (frame " << f << ") entered with " << n << " alone";
        }
    }
    // Catches rows that would otherwise pass by never being tried: a misspelt flag, a frame past
    // the last one, or a view that is not entered.
    for (const auto& [key, r] : rows)
        ADD_FAILURE() << "a row of no view or flag of the room: frame " << r->frame << ", " << r->flag;
}

// GoogleTest allows only letters, digits and underscores in these endings and wants each to be
// unique; the room names meet both, as in "level7".
INSTANTIATE_TEST_SUITE_P(Levels1to10, RestoreRows, ::testing::ValuesIn(kKinds),
                         [](const auto& c) { return std::string(c.param.room); });

}  // namespace
