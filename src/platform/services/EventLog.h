#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace plat {

class Clock;

// Every effect that leaves the game, one line each: "t=MS KIND DETAILS".
class EventLog {
public:
    EventLog(const Clock& clock, std::ostream& out) : clock_(clock), out_(&out) {}
    void write(const std::string& kind, const std::string& details);
    void trace(const std::string& text) { write("trace", text); }
    // Tests may capture lines instead of printing them.
    void setSink(std::function<void(const std::string& line)> sink) { sink_ = std::move(sink); }

private:
    const Clock& clock_;
    std::ostream* out_;
    std::function<void(const std::string&)> sink_;
};

}  // namespace plat
