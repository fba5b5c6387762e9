/*
 * Generates a room for the puzzles of levels 2 to 5, so that it follows the puzzle tables without
 * a hand-written layout. One list of class names feeds both the room's table and its layout text;
 * the base fixture loads that text and makes the room through the factory registered here. The
 * path helpers hide which puzzles sit inside a container.
 */
#include "rooms/Puzzles25Fixture.h"

#include <deque>

#include "rooms1to5/shared/puzzles/DialLock.h"
#include "rooms1to5/shared/puzzles/TileSwap.h"

namespace roomtest {

namespace {

const char* containerOf(const std::string& className) {
    if (className == "lev3_puz4") return "box_mc";
    if (className == "lev3_puz5") return "b_box";
    return nullptr;
}

std::vector<std::string> puzzleNames() {
    std::vector<std::string> names;
    for (const auto& r : rooms1to5::dialRows()) names.push_back(r.className);
    names.push_back(rooms1to5::kLampRow.className);
    for (const auto& r : rooms1to5::tileRows()) names.push_back(r.className);
    return names;
}

const rooms1to5::RoomTable& fixtureTable() {
    // The table's rows are given c_str() pointers into these strings, so the strings are static
    // too and stay unchanged once it is built.
    static const std::deque<std::string> labels = [] {
        std::deque<std::string> l{"pg1"};
        for (int k = 1; k <= 24; ++k) l.push_back("s" + std::to_string(k));
        for (const auto& n : puzzleNames()) l.push_back("p_" + n);
        l.push_back("end");
        return l;
    }();
    static const rooms1to5::RoomTable table = [] {
        rooms1to5::RoomTable t{2, 12, 0, {""}, {""}, {}};
        for (const auto& l : labels) t.views.push_back(rooms1to5::ViewRow{l.c_str()});
        return t;
    }();
    return table;
}

std::string fixtureLayout() {
    const auto names = puzzleNames();
    std::string labels = "\"pg1\": 1";
    int frame = 1;
    // Frames follow the order of the table's views: pg1 is 1, s1 is 2, s24 is 25 and the first
    // puzzle is 26. Change both orders together.
    for (int k = 1; k <= 24; ++k) labels += ", \"s" + std::to_string(k) + "\": " + std::to_string(++frame);
    std::string children;
    for (const auto& n : names) {
        labels += ", \"p_" + n + "\": " + std::to_string(++frame);
        std::string place = "{\"name\": \"" + n + "\", \"symbol\": \"" + n + "\"";
        // The puzzle becomes a child of the container, on its first frame only. Either way the
        // text is left with one brace open, which the next statement closes after adding frame and
        // position.
        if (const char* box = containerOf(n))
            place = std::string("{\"name\": \"") + box + "\", \"symbol\": {\"frames\": 2, \"children\": [" + place +
                    ", \"frame\": 1}]}";
        children += (children.empty() ? "" : ",\n") + place + ", \"frame\": " + std::to_string(frame) +
                    ", \"x\": 180, \"y\": 120}";
    }
    labels += ", \"end\": " + std::to_string(++frame);
    return "{\"symbols\": {\"puzzles25Room\": {\"frames\": " + std::to_string(frame) + ", \"labels\": {" + labels +
           "}, \"children\": [\n" + children + "]}}}";
}

}  // namespace

Puzzles25Fixture::Puzzles25Fixture()
    : PuzzleFixture({"puzzles25Room", fixtureLayout(),
                     [](plat::Registry& r) {
                         // A factory is needed because this room takes a table besides the
                         // platform.
                         r.add("puzzles25Room", [](plat::Platform& p) {
                             return std::make_shared<rooms1to5::Room25>(p, fixtureTable());
                         });
                     }},
                    "puzzles2to5.json", 7) {}

std::string Puzzles25Fixture::puzzlePath(const std::string& className) {
    const char* box = containerOf(className);
    return box ? std::string(box) + "." + className : className;
}

std::string Puzzles25Fixture::piecePath(const std::string& className, int k) {
    // For lev3_puz5 and piece 2 this gives b_box.lev3_puz5.s2.
    return puzzlePath(className) + ".s" + std::to_string(k);
}

void Puzzles25Fixture::pick(int k) {
    // Set before addinventory runs; k must be a valid index of n.
    room().n[static_cast<std::size_t>(k)] = true;
    room().addinventory(k);
}

}  // namespace roomtest
