#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "platform/backend/headless/HeadlessHost.h"
#include "platform/backend/headless/HeadlessSound.h"
#include "platform/clock/Clock.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/layout/Library.h"
#include "platform/services/Adverts.h"
#include "platform/services/AppHost.h"
#include "platform/services/Browser.h"
#include "platform/services/Digest.h"
#include "platform/services/EventLog.h"
#include "platform/services/Http.h"
#include "platform/services/SaveStore.h"
#include "platform/services/Settings.h"
#include "platform/services/Sound.h"
#include "platform/tween/Tweens.h"

namespace plat {

struct PlatformOptions {
    bool headless = true;
    std::ostream* out = &std::cout;  // the event log
    std::filesystem::path storeDir;  // empty: defaultStoreDir()
    std::filesystem::path assetDir;  // empty: defaultAssetDir()
    int64_t adsLoadMs = 1500;        // negative: never
    std::optional<uint64_t> seed;    // none: a fresh seed every run
};

// What the frame work has to visit: EnterFrame listeners and playing timelines of more than
// one frame, on the display or not. Kept by the objects themselves, so a frame with none of
// either walks nothing.
struct FrameNeeds {
    int listeners = 0;
    int playing = 0;
};

// The one platform services object, passed down to everything the game creates.
struct Platform {
    explicit Platform(PlatformOptions opts = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    PlatformOptions options;
    FrameNeeds frameNeeds;  // before everything that may hold display objects
    Clock clock;
    EventLog log;
    Settings settings;
    Tweens tweens;
    Registry registry;
    Library library;
    std::shared_ptr<Stage> stage;
    Browser browser;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<AppHost> host;
    std::unique_ptr<Http> http;
    std::unique_ptr<Adverts> adverts;
    std::mt19937_64 rng;

    // The game object at the root of the display below the stage (the shell); set by main.
    std::weak_ptr<DisplayObject> game;
    template <class T>
    T* gameAs() const {
        auto g = game.lock();
        return dynamic_cast<T*>(g.get());
    }

    // A random fraction from 0 (inclusive) to 1 (exclusive).
    double random();

    std::shared_ptr<Timeline> createByName(const std::string& name) { return plat::createByName(*this, name); }
    // Opens a save store of the store folder.
    std::unique_ptr<SaveStore> openStore(const std::string& name);
    std::filesystem::path storeDir() const;
    std::filesystem::path assetDir() const;

    // The work of one displayed frame: EnterFrame notices, playing timelines, tweens.
    void frameWork();
    // True when a frame's work would only move tweens whose values depend on time alone, so
    // frames may be skipped and the last one worked (nothing else can tell them apart).
    bool frameWorkIdle() const;
    // An object taken off the display from inside its own code stays alive until then.
    void keepUntilNextFrame(ObjectPtr o) { graveyard_.push_back(std::move(o)); }

private:
    std::vector<ObjectPtr> graveyard_;
};

std::filesystem::path defaultAssetDir();

}  // namespace plat
