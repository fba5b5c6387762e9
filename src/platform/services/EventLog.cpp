#include "platform/services/EventLog.h"

#include <algorithm>

#include "platform/clock/Clock.h"

namespace plat {

void EventLog::write(const std::string& kind, const std::string& details) {
    std::string line = "t=" + std::to_string(clock_.now()) + " " + kind;
    if (!details.empty()) line += " " + details;
    // One effect, one line: a URL or a reason from outside must not start a line of its own.
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (sink_) {
        sink_(line);
        return;
    }
    *out_ << line << '\n' << std::flush;
}

}  // namespace plat
