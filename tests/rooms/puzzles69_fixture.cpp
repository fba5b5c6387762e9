/*
 * Builds a whole running game around one room, so that puzzle tests act through the stage and the
 * clock as a player would. The constructor sets up the platform, the shell and the room in that
 * order, since each is built on the one before, and leaves the room at view "s1". Puzzles are then
 * created by class name and tapped at stage points, and their effects are read back from the
 * room's flags, its view and the frames of the panel contents.
 */
#include "puzzles69_fixture.h"

#include <map>

#include "game/Game.h"

namespace puzzles69 {

namespace {

// Where the puzzles that open a panel content stand.
const char* const kContents[] = {"panel1_mc.box",  "panel2_mc.suit", "panel3_mc.toyy",
                                 "panel5_mc.obj5", "panel6_mc.key",  "panel1_mc.blkbx"};

}  // namespace

// The guard of freefunK, which tells that the call was made.
std::string removalGuard(int k) { return "removal" + std::to_string(k); }

PuzzleRoom::PuzzleRoom(std::vector<std::string> flags) : names_(std::move(flags)) {
    plat::PlatformOptions o;
    o.out = &log_;
    o.storeDir = store_.path();
    o.seed = 7;
    platform_ = std::make_unique<plat::Platform>(o);
    auto& p = *platform_;
    shell::defineSettings(p.settings);
    game::assemble(p);
    shell_ = std::make_shared<shell::Mainclass>(p);
    p.game = shell_;

    for (int k = 1; k <= kRemovals; ++k) names_.push_back(removalGuard(k));
    def_.level = 6;
    def_.frames = 25;
    def_.items = 0;
    def_.picked = 0;
    def_.hotPrefix = "nce";
    def_.hotSpots = {""};
    for (const auto& n : names_) def_.flags.push_back(n);
    // The guards are the last kRemovals names, so the index counts back from the end: with two
    // flags from the test there are seven names, and k = 1 gives 7 - 5 + 1 - 1 = 2, "removal1".
    for (int k = 1; k <= kRemovals; ++k) def_.removals.push_back({k, names_[names_.size() - kRemovals + k - 1], {}});
    room_ = std::make_shared<rooms6to10::Room69>(p, def_);
    std::map<int, std::string> labels{{1, "bg1"}};
    // Frame 1 is "bg1", so view "sK" stands on frame K + 1, and "s24" on the last frame, 25.
    for (int k = 1; k <= 24; ++k) labels[k + 1] = "s" + std::to_string(k);
    room_->setFrames(25, labels);
    shell_->bgClip = room_;
    p.stage->addChild(room_);
    room_->gotoAndStop("s1");
    for (const char* path : kContents) {
        std::string s(path);
        auto dot = s.find('.');
        auto* panel = room_->child(s.substr(0, dot));
        // Two contents share panel1_mc; the second finds the panel made for the first.
        if (!panel) {
            auto made = std::make_shared<plat::Timeline>(p);
            made->setName(s.substr(0, dot));
            panel = room_->addChild(made);
        }
        auto c = std::make_shared<plat::Timeline>(p);
        c->setName(s.substr(dot + 1));
        c->setFrames(4);
        panel->addChild(c);
    }
}

PuzzleRoom::~PuzzleRoom() {
    // The platform goes last, as the room and the shell were built on it. The log stream and the
    // store directory are declared before it and so outlive it.
    room_.reset();
    shell_.reset();
    platform_.reset();
}

plat::Timeline* PuzzleRoom::placeObject(const std::string& className, const std::string& holder) {
    auto puzzle = platform_->createByName(className);
    if (!puzzle) throw std::runtime_error("no class " + className);
    puzzle->setName(className);
    plat::DisplayObject* at = holder.empty() ? static_cast<plat::DisplayObject*>(room_.get()) : &content(holder);
    at->addChild(puzzle);
    // The pointer does not own the puzzle; the parent it was added to keeps it alive.
    return puzzle.get();
}

plat::Timeline& PuzzleRoom::content(const std::string& path) {
    auto* c = dynamic_cast<plat::Timeline*>(room_->find(path));
    if (!c) throw std::runtime_error("no content " + path);
    return *c;
}

bool PuzzleRoom::flag(const std::string& name) {
    // An undeclared flag reads as false, just like one not set, so a test must pass its flags to
    // the constructor for a false to mean something.
    bool* f = room_->flag(name);
    return f && *f;
}

void PuzzleRoom::set(const std::string& name, bool on) {
    if (bool* f = room_->flag(name)) *f = on;
}

void PuzzleRoom::tap(const plat::DisplayObject& o) {
    plat::Rect b = o.boundsIn(nullptr);
    plat::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    platform_->stage->pointerDown(centre);
    platform_->stage->pointerUp(centre);
}

void PuzzleRoom::tap(const plat::DisplayObject& puzzle, const std::string& piece, int times) {
    auto* o = puzzle.child(piece);
    if (!o) throw std::runtime_error("no piece " + piece);
    for (int n = 0; n < times; ++n) tap(*o);
}

std::vector<int> PuzzleRoom::freefuns() {
    // Built from the guards, so the list is in rising order of k, not in order of calls, and holds
    // a number at most once.
    std::vector<int> made;
    for (int k = 1; k <= kRemovals; ++k)
        if (flag(removalGuard(k))) made.push_back(k);
    return made;
}

}  // namespace puzzles69
