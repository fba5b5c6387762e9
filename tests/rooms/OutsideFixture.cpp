#include "rooms/OutsideFixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "rooms1to5/Register.h"
#include "rooms1to5/shared/Names.h"

namespace outsidetest {

namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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
    for (int frame = 1; frame <= 10; ++frame) addFrameScript(frame, [this] { stop(); });
}

bool* FixtureRoom::flag(std::string_view name) {
    auto it = flags.find(std::string(name));
    return it == flags.end() ? nullptr : &it->second;
}

void FixtureRoom::showView(std::string_view label) {
    views.push_back({std::string(label), flags, advertCount ? advertCount() : 0});
    if (followViews) gotoAndStop(std::string(label));
}

OutsideFixture::OutsideFixture(uint64_t seed) {
    std::random_device rd;
    store_ = std::filesystem::temp_directory_path() / ("outside-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(store_);
    plat::PlatformOptions o;
    o.headless = true;
    o.out = &out_;
    o.storeDir = store_;
    o.adsLoadMs = -1;
    o.seed = seed;
    platform_ = std::make_unique<plat::Platform>(o);
    platform_->log.setSink([this](const std::string& l) { lines_.push_back(l); });
    shell::defineSettings(platform_->settings);
    shell::registerClasses(platform_->registry);
    rooms1to5::registerClasses(platform_->registry);
    platform_->registry.add<FixtureRoom>("outsideRoom");
    auto layout = plat::defaultAssetDir() / "layout";
    platform_->library.loadText(slurp(layout / "shell.json"), "shell.json");
    platform_->library.loadText(slurp(layout / "outside.json"), "outside.json");
    platform_->library.loadText(kRoomLayout, "outsideRoom.json");
    platform_->library.validate(platform_->registry);
    shell_ = std::dynamic_pointer_cast<shell::Mainclass>(platform_->createByName("Mainclass"));
    platform_->game = shell_;
    room_ = std::dynamic_pointer_cast<FixtureRoom>(platform_->createByName("outsideRoom"));
    room_->advertCount = [this] { return adverts(); };
    shell_->bgClip = room_;
    platform_->stage->addChild(room_);
}

OutsideFixture::~OutsideFixture() {
    room_.reset();
    shell_.reset();
    platform_.reset();
    std::error_code ec;
    std::filesystem::remove_all(store_, ec);
}

void OutsideFixture::view(const std::string& label) {
    room_->gotoAndStop(label);
    wait(0);
}

plat::DisplayObject* OutsideFixture::find(const std::string& dottedPath) const {
    return rooms1to5::findPath(*room_, dottedPath);
}

plat::Timeline* OutsideFixture::timeline(const std::string& dottedPath) const {
    return dynamic_cast<plat::Timeline*>(find(dottedPath));
}

bool OutsideFixture::tap(const std::string& dottedPath) {
    auto* o = find(dottedPath);
    if (!o) return false;
    plat::Point c = o->boundsIn(nullptr).centre();
    platform_->stage->pointerDown(c);
    platform_->stage->pointerUp(c);
    return true;
}

int OutsideFixture::count(const std::string& part) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace outsidetest
