#pragma once

#include <string>

#include "platform/services/Sound.h"

namespace plat {

class EventLog;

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
