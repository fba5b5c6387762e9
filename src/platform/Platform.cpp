#include "platform/Platform.h"

#include <cstdlib>

#ifndef ROOMESCAPE_DATA_FROM_BIN
#define ROOMESCAPE_DATA_FROM_BIN "../share/roomescape"
#endif

namespace plat {

namespace {
uint64_t freshSeed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}
}  // namespace

// Members are built in the order the header declares them, so options and clock must stay ahead of
// log there. options.out must not be null.
Platform::Platform(PlatformOptions opts)
    : options(std::move(opts)),
      log(clock, *options.out),
      tweens(clock),
      stage(std::make_shared<Stage>(*this)),
      browser(log),
      sound(std::make_unique<HeadlessSound>(log)),
      host(std::make_unique<HeadlessHost>(log)),
      http(std::make_unique<Http>(clock, log, options.headless ? Http::Mode::Deterministic : Http::Mode::RealTime)),
      adverts(std::make_unique<Adverts>(clock, *stage, log)),
      rng(options.seed ? *options.seed : freshSeed()) {
    adverts->setLoadMs(options.adsLoadMs);
    clock.setFrameWork([this] { frameWork(); }, [this] { return frameWorkIdle(); });
}

Platform::~Platform() {
    // The game goes first, while every service it may call on its way out still exists.
    clock.setFrameWork({}, {});
    if (stage)
        while (stage->numChildren() > 0) stage->removeChild(stage->children().back().get());
    // Releases what the removals above may have parked, while the services still exist.
    graveyard_.clear();
    adverts.reset();
    http.reset();
}

double Platform::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }

std::unique_ptr<SaveStore> Platform::openStore(const std::string& name) {
    return std::make_unique<SaveStore>(storeDir(), name, log);
}

std::filesystem::path Platform::storeDir() const {
    return options.storeDir.empty() ? defaultStoreDir() : options.storeDir;
}

// The data is looked for from the program's own folder first: an installed game's in the share
// folder beside it, a build's in the source tree the build folder sits in. The tree the build was
// made from comes last, as it may have moved or be gone.
std::filesystem::path defaultAssetDir() {
    if (const char* env = std::getenv("ROOMESCAPE_ASSETS"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const char* rel : {ROOMESCAPE_DATA_FROM_BIN, "../assets"}) {
            auto dir = (exe.parent_path() / rel).lexically_normal();
            if (std::filesystem::is_directory(dir / "layout", ec)) return dir;
        }
    }
#ifdef ROOMESCAPE_ASSET_DIR
    return ROOMESCAPE_ASSET_DIR;
#else
    return "assets";
#endif
}

std::filesystem::path Platform::assetDir() const {
    return options.assetDir.empty() ? defaultAssetDir() : options.assetDir;
}

// Clearing comes first, so an object parked during this frame's work lives until the next frame.
void Platform::frameWork() {
    graveyard_.clear();
    stage->frameTick();
    tweens.step();
}

bool Platform::frameWorkIdle() const {
    // A parked object makes the frame count as needed, so skipping frames cannot delay its
    // release.
    return graveyard_.empty() && frameNeeds.listeners == 0 && frameNeeds.playing == 0 && tweens.timePure();
}

}  // namespace plat
