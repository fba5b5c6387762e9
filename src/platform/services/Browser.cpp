#include "platform/services/Browser.h"

#include "platform/services/EventLog.h"
#include "platform/services/UrlScheme.h"

namespace plat {

void Browser::open(const std::string& url) {
    log_.write("browser", "open " + url);
    if (!opener_) return;
    // Only web pages go to the desktop's opener, never a file or a program it might run.
    if (!isWebUrl(url)) {
        log_.trace("browser: not a web address, not opened: " + url);
        return;
    }
    opener_(url);
}

}  // namespace plat
