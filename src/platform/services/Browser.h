#pragma once

#include <functional>
#include <string>

namespace plat {

class EventLog;

// Opens a web address in the phone's browser; every open is logged as "browser open URL".
class Browser {
public:
    explicit Browser(EventLog& log) : log_(log) {}
    void open(const std::string& url);
    // The window sets the real opener (the desktop browser); headless has none.
    void setOpener(std::function<void(const std::string&)> fn) { opener_ = std::move(fn); }

private:
    EventLog& log_;
    std::function<void(const std::string&)> opener_;
};

}  // namespace plat
