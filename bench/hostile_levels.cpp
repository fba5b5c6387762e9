// Hostile level files against the level runtime, each timed on the wall clock: the chunk's run and
// the virtual seconds the level then runs for. Every one should stop within 1.5 s; the process
// fails when one does not.

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "platform/Platform.h"
#include "shell/MemberTable.h"
#include "shell/levelfiles/LevelRuntime.h"

namespace {

// Stands in for the shell with nothing behind it: a read finds no member, and a call returns false
// with a reason in `error`, so a case's cost is that of the level runtime itself.
struct NoShell : shell::MemberTable {
    std::optional<shell::Value> getMember(const std::string&) override { return std::nullopt; }
    bool callMember(const std::string&, const std::vector<shell::Value>&, std::string* error) override {
        *error = "no shell here";
        return false;
    }
};

// One row of the table. `waitMs` is virtual time passed after the chunk returns, so callbacks set
// with `every` get to run; at 0 the clock is not moved on.
struct Case {
    const char* what;
    std::string source;
    int64_t waitMs = 0;
};

// Two separately built strings with equal bytes, 10 << 20 = 10,485,760 each, so no early
// difference can cut a comparison short.
const std::string kTen = "local a, b = string.rep('x', 10 << 20), string.rep('x', 10 << 20) ";
const std::string kEight = "local f = string.rep('x', 8 << 20) ";
// The digit comes after 8,388,608 spaces, so converting the string to a number has to pass over
// them all.
const std::string kSpaces = "local s = string.rep(' ', 8 << 20) .. '1' ";

// Built from the strings above when the program starts, in order of declaration, so those must
// stay ahead of it.
const Case kCases[] = {
    {"table.sort of 4,000 references to two 10 MB strings",
     kTen + "local t = {} for i = 1, 4000 do t[i] = i % 2 == 0 and a or b end table.sort(t)"},
    {"string.unpack of an 8 MB format", kEight + "for i = 1, 1e5 do string.unpack(f, f) end"},
    {"string.packsize of an 8 MB format", kEight + "for i = 1, 1e5 do string.packsize(f) end"},
    {"string.pack of an 8 MB format of spaces",
     "local f = string.rep(' ', 8 << 20) for i = 1, 1e5 do string.pack(f) end"},
    {"arithmetic on an 8 MB numeral", kSpaces + "while true do local n = s + 0 end"},
    {"an 8 MB numeral as a loop's limit", kSpaces + "while true do for i = 1, s do break end end"},
    {"math.abs of an 8 MB numeral", kSpaces + "while true do local n = math.abs(s) end"},
    {"'<' between two 10 MB strings", kTen + "while true do local less = a < b end"},
    {"'==' between two 10 MB strings", kTen + "while true do local same = a == b end"},
    {"tracing a 10 MB string, then every millisecond for 3 s",
     "local s = string.rep('x', 10 << 20) every(1, function() trace(s) end) while true do trace(s) end", 3000},
    {"100,000 every(1) timers for 3 s", "for i = 1, 100000 do pcall(every, 1, function() end) end", 3000},
    {"'<' between two 15 MB strings of zero bytes",
     "local a = string.rep('\\0', 15 << 20) while true do local less = a < a end"},
    {"a loop at the memory cap, each turn failing to allocate",
     "local t = {} while pcall(function() t[#t + 1] = {} end) do end "
     "while true do pcall(string.rep, 'x', 1 << 20) end"},
};

}  // namespace

int main() {
    bool allWithin = true;
    for (const Case& c : kCases) {
        // Each case gets its own platform, so timers and log counts do not carry over to the next.
        std::ostringstream sink;
        plat::PlatformOptions opts;
        opts.out = &sink;
        opts.seed = 1;
        plat::Platform p(opts);
        size_t logged = 0;
        // Counts the bytes and drops the text; the 1 is for the line's end, so a traced 10 MB
        // string adds 10,485,761.
        p.log.setSink([&](const std::string& line) { logged += line.size() + 1; });
        // Declared before `rt`, which is given a reference to it, and so destroyed after it.
        NoShell shell;
        auto start = std::chrono::steady_clock::now();
        auto rt = shell::levelfiles::LevelRuntime::create(p, shell, 15);
        std::optional<std::string> err = rt ? rt->run(c.source) : std::string("no runtime");
        p.clock.advanceBy(c.waitMs);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // A late case does not end the loop, so every row is still printed. A chunk that ends in
        // an error passes if it is in time.
        allWithin = allWithin && ms <= 1500;
        std::string why = err ? *err : "ran to its end";
        // Cuts through the first ": ", so "level:1: too long" prints as "too long"; a message
        // without one stays whole.
        if (auto at = why.find(": "); at != std::string::npos) why = why.substr(at + 2);
        std::printf("%-58s %8.0f ms  log %7.1f MB  %s\n", c.what, ms, static_cast<double>(logged) / (1 << 20),
                    why.c_str());
    }
    return allWithin ? 0 : 1;
}
