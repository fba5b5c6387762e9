#include "platform/backend/headless/HeadlessHost.h"

#include "platform/services/EventLog.h"

namespace plat {

void HeadlessHost::exit() {
    // The app ends once; a second request is the same request.
    if (exit_) return;
    exit_ = true;
    log_.write("app", "exit");
}

}  // namespace plat
