/*
 * Builds a headless platform, loads the shell, puzzle and room layouts into it, and puts the room
 * on the stage. Tests then switch views, tap objects by path and move the clock, and read the
 * outcome from the objects or from the log lines kept by the sink.
 */
#include "rooms/PuzzleFixture.h"

#include <fstream>
#include <iterator>

#include "rooms1to5/Register.h"
#include "support/Taps.h"

namespace roomtest {

namespace {
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

PuzzleFixture::PuzzleFixture(const Room& room, const char* puzzleLayout, uint64_t seed) {
    plat::PlatformOptions o;
    o.headless = true;
    o.out = &out_;
    o.storeDir = store_.path();
    o.adsLoadMs = -1;
    o.seed = seed;
    platform_ = std::make_unique<plat::Platform>(o);
    // The sink writes to lines_, which is declared before platform_ and so outlives it.
    platform_->log.setSink([this](const std::string& l) { lines_.push_back(l); });
    shell::defineSettings(platform_->settings);
    shell::registerClasses(platform_->registry);
    rooms1to5::registerClasses(platform_->registry);
    room.addRoom(platform_->registry);
    auto layout = plat::defaultAssetDir() / "layout";
    platform_->library.loadText(slurp(layout / "shell.json"), "shell.json");
    platform_->library.loadText(slurp(layout / puzzleLayout), puzzleLayout);
    platform_->library.loadText(room.layout, room.className + ".json");
    // Validation needs all classes registered and all three layouts loaded.
    platform_->library.validate(platform_->registry);
    shell_ = std::dynamic_pointer_cast<shell::Mainclass>(platform_->createByName("Mainclass"));
    platform_->game = shell_;
    room_ = platform_->createByName(room.className);
    // Set before the room joins the stage, so code run on joining finds it in bgClip.
    shell_->bgClip = room_;
    platform_->stage->addChild(room_);
}

PuzzleFixture::~PuzzleFixture() {
    // The room and shell were made with this platform, so the fixture lets go of them first.
    room_.reset();
    shell_.reset();
    platform_.reset();
}

void PuzzleFixture::view(const std::string& label) {
    room_->gotoAndStop(label);
    wait(0);
}

plat::DisplayObject* PuzzleFixture::find(const std::string& dottedPath) const { return room_->find(dottedPath); }

plat::Timeline* PuzzleFixture::timeline(const std::string& dottedPath) const {
    return dynamic_cast<plat::Timeline*>(find(dottedPath));
}

bool PuzzleFixture::tap(const std::string& dottedPath) {
    auto* o = find(dottedPath);
    if (!o) return false;
    // True means only that the object was found, not that anything answered the tap.
    testsupport::tapCentre(*platform_->stage, *o);
    return true;
}

int PuzzleFixture::count(const std::string& part) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace roomtest
