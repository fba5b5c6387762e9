/*
 * Turns each sound request into a log line, so a run's music can be checked as text.
 */
#include "platform/backend/headless/HeadlessSound.h"

#include "platform/services/EventLog.h"

namespace plat {

void HeadlessSound::playLoop(const std::string& track) { log_.write("sound", "play " + track + " loop"); }

void HeadlessSound::stopAll() { log_.write("sound", "stop all"); }

}  // namespace plat
