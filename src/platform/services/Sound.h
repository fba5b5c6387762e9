#pragma once

#include <string>

namespace plat {

class EventLog;

class Sound {
public:
    virtual ~Sound() = default;
    // Plays the named track of assets/ from its start, looping endlessly.
    virtual void playLoop(const std::string& track) = 0;
    // Stops every channel and the music.
    virtual void stopAll() = 0;
};

// Log lines only: "sound play NAME loop", "sound stop all".
class HeadlessSound : public Sound {
public:
    explicit HeadlessSound(EventLog& log) : log_(log) {}
    void playLoop(const std::string& track) override;
    void stopAll() override;

private:
    EventLog& log_;
};

}  // namespace plat
