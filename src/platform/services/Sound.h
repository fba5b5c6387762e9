#pragma once

#include <string>

namespace plat {

class Sound {
public:
    virtual ~Sound() = default;
    // Plays the named track of assets/ from its start, looping endlessly.
    virtual void playLoop(const std::string& track) = 0;
    // Stops every channel and the music.
    virtual void stopAll() = 0;
};

}  // namespace plat
