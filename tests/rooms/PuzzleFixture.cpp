#include "rooms/PuzzleFixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "rooms1to5/Register.h"
#include "rooms1to5/shared/Names.h"

namespace roomtest {

namespace {
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

PuzzleFixture::PuzzleFixture(const Room& room, const char* puzzleLayout, uint64_t seed) {
    std::random_device rd;
    store_ = std::filesystem::temp_directory_path() / ("puzzle-test-" + std::to_string(rd()) + std::to_string(rd()));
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
    room.addRoom(platform_->registry);
    auto layout = plat::defaultAssetDir() / "layout";
    platform_->library.loadText(slurp(layout / "shell.json"), "shell.json");
    platform_->library.loadText(slurp(layout / puzzleLayout), puzzleLayout);
    platform_->library.loadText(room.layout, room.className + ".json");
    platform_->library.validate(platform_->registry);
    shell_ = std::dynamic_pointer_cast<shell::Mainclass>(platform_->createByName("Mainclass"));
    platform_->game = shell_;
    room_ = platform_->createByName(room.className);
    shell_->bgClip = room_;
    platform_->stage->addChild(room_);
}

PuzzleFixture::~PuzzleFixture() {
    room_.reset();
    shell_.reset();
    platform_.reset();
    std::error_code ec;
    std::filesystem::remove_all(store_, ec);
}

void PuzzleFixture::view(const std::string& label) {
    room_->gotoAndStop(label);
    wait(0);
}

plat::DisplayObject* PuzzleFixture::find(const std::string& dottedPath) const {
    return rooms1to5::findPath(*room_, dottedPath);
}

plat::Timeline* PuzzleFixture::timeline(const std::string& dottedPath) const {
    return dynamic_cast<plat::Timeline*>(find(dottedPath));
}

bool PuzzleFixture::tap(const std::string& dottedPath) {
    auto* o = find(dottedPath);
    if (!o) return false;
    plat::Point c = o->boundsIn(nullptr).centre();
    platform_->stage->pointerDown(c);
    platform_->stage->pointerUp(c);
    return true;
}

int PuzzleFixture::count(const std::string& part) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace roomtest
