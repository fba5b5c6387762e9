#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/services/Sound.h"

namespace plat {
class EventLog;
}

namespace plat::sdl {

// The speakers. Every call still goes to the sound it replaces first, so the event log reads
// as in a headless run. With no audio device it stays silent and says so once.
class MixerSound : public Sound {
public:
    MixerSound(std::unique_ptr<Sound> logged, std::filesystem::path assetDir, EventLog& log);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void playLoop(const std::string& track) override;
    void stopAll() override;

    bool audible() const { return audio_; }
    // Hands back the sound it replaced.
    std::unique_ptr<Sound> release() { return std::move(logged_); }

private:
    std::optional<std::filesystem::path> trackFile(const std::string& track) const;

    std::unique_ptr<Sound> logged_;
    std::filesystem::path assetDir_;
    EventLog& log_;
    bool audio_ = false;
    std::string loadedTrack_;
    MusicPtr music_;
    std::set<std::string> reported_;  // tracks whose missing file was already traced
};

}  // namespace plat::sdl
