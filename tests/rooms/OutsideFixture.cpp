/*
 * Runs the outside puzzles in a room of ten labelled views, six of them holding one puzzle each.
 * The puzzles read and set the room's flags through flag() and ask for views through showView(),
 * which records the request before it moves the room.
 */
#include "rooms/OutsideFixture.h"

namespace outsidetest {

namespace {

// Each puzzle is placed by its class name on a view of its own.
const char* kRoomLayout = R"({"symbols": {"outsideRoom": {
  "frames": 10,
  "labels": {"start": 1, "clock": 2, "wheels9": 3, "wheels5": 4, "keypad": 5, "board": 6, "tiles": 7,
             "colorpg": 8, "greenpg": 9, "s4": 10},
  "children": [
    {"name": "clockfn", "symbol": "clockfn", "frame": 2, "x": 640, "y": 330},
    {"name": "lev5_puz31", "symbol": "lev5_puz31", "frame": 3, "x": 200, "y": 200},
    {"name": "lev5_puzz2", "symbol": "lev5_puzz2", "frame": 4, "x": 200, "y": 200},
    {"name": "puzz3", "symbol": "puzz3", "frame": 5, "x": 300, "y": 150},
    {"name": "PuzzleSwap", "symbol": "PuzzleSwap", "frame": 6, "x": 300, "y": 150},
    {"name": "puzzleiswap", "symbol": "puzzleiswap", "frame": 7, "x": 300, "y": 120}
  ]}}})";

}  // namespace

FixtureRoom::FixtureRoom(plat::Platform& platform) : plat::Timeline(platform), scope_(platform.clock) {
    for (const char* f : {"open27", "o1", "o2", "o3", "o4", "o6", "pr2", "pr3", "temp6", "open26", "openswap"})
        flags[f] = false;
    // Without a stop on each frame the timeline would play on into the next view.
    for (int frame = 1; frame <= 10; ++frame) addFrameScript(frame, [this] { stop(); });
}

bool* FixtureRoom::flag(std::string_view name) {
    // Unlisted names give null instead of a new entry.
    auto it = flags.find(std::string(name));
    return it == flags.end() ? nullptr : &it->second;
}

void FixtureRoom::showView(std::string_view label) {
    // The flags are copied before the move, since entering a view may change them.
    views.push_back({std::string(label), flags, advertCount ? advertCount() : 0});
    if (followViews) gotoAndStop(std::string(label));
}

OutsideFixture::OutsideFixture(uint64_t seed)
    : PuzzleFixture({"outsideRoom", kRoomLayout, [](plat::Registry& r) { r.add<FixtureRoom>("outsideRoom"); }},
                    "outside.json", seed) {
    // The room is made in the base constructor, so the counter can only be attached here.
    room().advertCount = [this] { return adverts(); };
}

}  // namespace outsidetest
