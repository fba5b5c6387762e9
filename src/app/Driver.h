#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/Inspector.h"
#include "app/Pacer.h"
#include "app/Script.h"
#include "platform/Platform.h"

namespace app {

// Exit statuses of a script run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitGameFailed = 3;
// A run whose window does not open: with no display it ends as a failed run (1), with its font
// missing as a game that failed (3); when SDL makes no window 4, when the window gives nothing
// to draw on 5.
inline constexpr int kExitNoWindow = 4;
inline constexpr int kExitNoDrawing = 5;

// Plays a parsed script against the running game, as a player would.
//
// The first command that fails ends the run (status 1) with `line N: COMMAND: REASON` last on
// the error stream; a game that throws ends it with status 3 in the same form. The app's own
// exit (the back-key panel's yes) ends the run after the command during which it came: the
// commands before it held, so that is a success, and an `until` still waiting when it came
// has failed. On success the last line out is `script ok: N commands, M expectations`, M
// counting the `expect` and `until` conditions that held.
class Driver {
public:
    Driver(plat::Platform& platform, Pacer& pacer, std::ostream& out, std::ostream& err)
        : platform_(platform), pacer_(pacer), out_(out), err_(err), inspect_(platform) {}

    int run(const std::vector<Command>& commands);

private:
    // Runs one command; false with the reason when it failed.
    bool execute(const Command& c, std::string* why);
    bool pointer(const Command& c, std::string* why);
    bool check(const Condition& c, std::string* why);
    bool until(const Command& c, std::string* why);
    bool exitRequested() const;

    plat::Platform& platform_;
    Pacer& pacer_;
    std::ostream& out_;
    std::ostream& err_;
    Inspector inspect_;
    int commands_ = 0;
    int expectations_ = 0;
};

// `line N: COMMAND: REASON`, as every failure ends.
std::string failureLine(int line, const std::string& command, const std::string& reason);

}  // namespace app
