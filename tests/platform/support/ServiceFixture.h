#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/services/EventLog.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace testsupport {

// A virtual clock and an event log whose lines are kept for the test to read.
struct LoggedClock {
    plat::Clock clock;
    std::ostringstream out;  // untouched while the sink is set
    plat::EventLog log{clock, out};
    std::vector<std::string> lines;

    LoggedClock() {
        log.setSink([this](const std::string& line) { lines.push_back(line); });
    }
    bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // The lines that contain `part`.
    std::vector<std::string> linesWith(const std::string& part) const {
        std::vector<std::string> found;
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) found.push_back(l);
        return found;
    }
};

}  // namespace testsupport
