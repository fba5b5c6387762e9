// Hostile level files: whatever a level calls, its runs stop within their budget of work, so
// none can hold the game up. The work a level was charged is counted, not timed.
#include <chrono>

#include "levelfiles_fixture.h"
#include "support/CaseName.h"

namespace levelfilestest {
namespace {

using shell::levelfiles::Limits;

// Taken from the default Limits. tableLimits changes only the wall-clock limit, so this stays the
// instruction count that each table case runs under.
constexpr long kPerRun = Limits{}.instructions;

// The run's wall-clock stop, named by the cases that only it can stop.
const char* const kTooLong = "it took too long";

// One row of the table below, filled as an aggregate. Most rows give only the first three values
// and rely on the zero defaults of the last two. The source is a std::string because many rows are
// joined from the shared Lua snippets.
struct Hostile {
    const char* what;
    std::string source;
    const char* error;   // what the chunk's error names; "" when the chunk runs to its end
    int64_t waitMs = 0;  // virtual time the level then runs for
    // 0 keeps the limit tableLimits would otherwise choose. The rows that expect kTooLong set 100,
    // so that they end quickly.
    long wallMs = 0;     // the run's wall-clock limit, when the case needs its own
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a parameter. Without it
// a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Hostile& h, std::ostream* os) { *os << testsupport::caseName(h.what); }

#if defined(__SANITIZE_ADDRESS__)
// GCC and MSVC define the macro tested here when address sanitizer is switched on.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A sanitized build runs a level several times slower: its wall-clock stop is held further off,
// still well short of what a run without the counts would take.
Limits tableLimits(const Hostile& h) {
    // The order matters: a row's own limit is applied last, so a row that asks for 100 ms keeps
    // its 100 ms in a sanitized build, and the other rows get 10 s there.
    Limits l;
    if (kSanitized) l.wallMs = 10'000;
    if (h.wallMs) l.wallMs = h.wallMs;
    return l;
}

// GoogleTest builds a new fixture for each row, so the platform, the log and the fake shell's
// calls start fresh and no row sees another's work or traces.
class HostileLevel : public LevelTest, public ::testing::WithParamInterface<Hostile> {};

// Loads the row's source, lets virtual time pass, then compares the runtime's own count of work
// with a bound worked out from the limits. Last, it loads a harmless level on the same platform
// and shell, to show that the hostile one left them usable.
TEST_P(HostileLevel, StopsWithinItsBudgetAndTheGameGoesOn) {
    const Hostile& h = GetParam();
    auto err = load(h.source, 15, tableLimits(h));
    // An empty string has the terminating zero as its first character, so rows with "" take the
    // else branch and must load without an error.
    if (*h.error) {
        ASSERT_TRUE(err.has_value()) << h.what << " ran to its end";
        // Only on a slow (sanitized) build may the wall-clock limit stop the run before its count does.
        bool named =
            err->find(h.error) != std::string::npos || (kSanitized && err->find(kTooLong) != std::string::npos);
        EXPECT_TRUE(named) << h.what << ": " << *err;
    } else {
        ASSERT_FALSE(err.has_value()) << h.what << ": " << *err;
    }
    // The clock moves on even when the chunk failed, because a chunk can set a repeating call
    // before its budget runs out, as the row that traces every millisecond does.
    wait(h.waitMs);
    // One run at most for the chunk, and the second's budget for every second the level ran.
    double seconds = static_cast<double>(h.waitMs) / 1000.0;
    // workDone() counts from the making of the runtime, so the chunk and all timer runs are in it.
    // With waitMs 3000 the bound is 1.1 runs plus 4 seconds' budgets; with waitMs 0 it is 1.1 runs
    // plus one. The tenth leaves room for a last charge that goes past the limit.
    double bound = static_cast<double>(kPerRun) * 1.1 + static_cast<double>(Limits{}.perSecond) * (seconds + 1);
    EXPECT_LE(static_cast<double>(rt->workDone()), bound) << h.what;
    // And what it traced stays within a second's share for every second it ran.
    std::size_t traced = 0;
    // traces() strips the time stamp and the word before the text, so only what follows them is
    // added up. With waitMs 3000 the sum may reach 5 shares, and with waitMs 0 it may reach 2.
    for (auto& t : traces()) traced += t.size();
    EXPECT_LE(traced, shell::levelfiles::kTraceBytesPerSecond * static_cast<std::size_t>(seconds + 2)) << h.what;
    // This load replaces rt, so the work of the hostile level has to be read before it.
    ASSERT_FALSE(load("shell.incFunc()").has_value());
    EXPECT_EQ(shell.calls.back(), "incFunc()");
}

// These snippets are the start of a chunk and end in a space, so a row can append its own code
// directly. 10 << 20 is 10,485,760 bytes, made once by a single call; the rows then read the
// string again and again.
const std::string kLong = "local s = string.rep('x', 10 << 20) ";
// Equal contents in two separate strings. Lua does not intern strings this long, and an ordering
// that finds no difference has to read both to the end.
const std::string kTwoLong = "local a, b = string.rep('x', 10 << 20), string.rep('x', 10 << 20) ";
// The doubled backslash leaves the escape for Lua to read, which makes strings of zero bytes. Lua
// compares strings one stretch at a time between zero bytes, so here each byte is a stretch of its
// own.
const std::string kTwoZeros = "local a, b = string.rep('\\0', 10 << 20), string.rep('\\0', 10 << 20) ";
// Lua skips leading spaces when it turns a string into a number, so this is a valid 1 that takes
// over eight million bytes of reading to find.
const std::string kNumeral = "local s = string.rep(' ', 8 << 20) .. '1' ";
// In a pack format x stands for one byte of padding, so unpacking this format needs as many bytes
// of data as it has letters. The row passes the string as both format and data for that reason.
const std::string kFormat = "local f = string.rep('x', 8 << 20) ";
// Needs a and b from a snippet before it, and leaves the call to table.sort open: a row closes it
// with ")" or adds a comparison function first. Even places hold a and odd places hold b, so 4,000
// references cost little memory.
const std::string kSortBoth = "local t = {} for i = 1, 4000 do t[i] = i % 2 == 0 and a or b end table.sort(t";
// Two arguments, the text and the pattern. The text has no b, so the match must fail, but only
// after trying the ways of sharing up to 28 letters among 28 stars, about 7.6 quadrillion from the
// first position alone.
const std::string kBacktrack = "string.rep('a', 28), string.rep('a*', 28) .. 'b'";

// Rows with "instruction budget" must be stopped by the count, and rows with kTooLong by a 100 ms
// wall-clock limit. Rows with "" must load, because their cost falls in later timer runs or is
// small. The rows that wrap every or after in pcall load too: the calls past the cap of 1000 fail
// inside pcall, and those already set then run for 3 s of virtual time. Repeating an empty text 1
// << 62 times has to give an empty string and end normally.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileLevel,
    ::testing::Values(
        Hostile{"an xpcall handler that never returns",
                "xpcall(function() error('x') end, function() while true do end end)", "instruction budget"},
        Hostile{"an xpcall handler that never returns, the budget spent in its call",
                "xpcall(function() while true do end end, function() while true do end end)", "instruction budget"},
        Hostile{"table.move over a huge range", "table.move({}, 1, 1 << 40, 1, {})", "instruction budget"},
        Hostile{"table.insert under a huge __len",
                "table.insert(setmetatable({}, {__len = function() return 1 << 50 end}), 1, 0)", "instruction budget"},
        Hostile{"table.concat over a huge range",
                "table.concat(setmetatable({}, {__index = function() return '' end}), '', 1, 1 << 40)",
                "instruction budget"},
        Hostile{"string.find backtracking", "string.find(" + kBacktrack + ")", "instruction budget"},
        Hostile{"string.match backtracking", "string.match(" + kBacktrack + ")", "instruction budget"},
        Hostile{"string.gmatch backtracking", "for _ in string.gmatch(" + kBacktrack + ") do end",
                "instruction budget"},
        Hostile{"string.gsub backtracking", "string.gsub(" + kBacktrack + ", '')", "instruction budget"},
        Hostile{"backtracking caught by pcall, again and again",
                "while true do pcall(string.find, " + kBacktrack + ") end", "instruction budget"},
        Hostile{"plain scans of a 10 MB string", kLong + "for i = 1, 1e6 do s:find('y', 1, true) end",
                "instruction budget"},
        Hostile{"pattern scans of a 10 MB string", kLong + "for i = 1, 1e6 do s:find('y+') end", "instruction budget"},
        Hostile{"string.byte over a 10 MB string", kLong + "for i = 1, 1e6 do s:byte(1, 100000) end",
                "instruction budget"},
        Hostile{"utf8.len of a 10 MB string", kLong + "for i = 1, 1e6 do utf8.len(s) end", "instruction budget"},
        Hostile{"table.sort of references to two 10 MB strings", kTwoLong + kSortBoth + ")", "instruction budget"},
        Hostile{"table.sort of references to two 10 MB strings of zero bytes", kTwoZeros + kSortBoth + ")",
                "instruction budget"},
        Hostile{"table.sort of long numerals by a library function",
                kNumeral + "local a, b = s, s " + kSortBoth + ", math.max)", "instruction budget"},
        Hostile{"string.unpack of an 8 MB format", kFormat + "for i = 1, 1e5 do string.unpack(f, f) end",
                "instruction budget"},
        Hostile{"string.packsize of an 8 MB format", kFormat + "for i = 1, 1e5 do string.packsize(f) end",
                "instruction budget"},
        Hostile{"string.pack of an 8 MB format of spaces",
                "local f = string.rep(' ', 8 << 20) for i = 1, 1e5 do string.pack(f) end", "instruction budget"},
        Hostile{"tonumber of an 8 MB numeral", kNumeral + "for i = 1, 1e6 do tonumber(s) end", "instruction budget"},
        Hostile{"math.max of many long numerals",
                "local s = string.rep(' ', 1 << 20) .. '1' local t = {} for i = 1, 10000 do t[i] = s end "
                "math.max(table.unpack(t))",
                "instruction budget"},
        Hostile{"string.char of many long numerals",
                "local s = string.rep(' ', 1 << 20) .. '1' local t = {} for i = 1, 10000 do t[i] = s end "
                "string.char(table.unpack(t))",
                "instruction budget"},
        Hostile{"'<' between two 10 MB strings", kTwoLong + "while true do local less = a < b end", kTooLong, 0, 100},
        Hostile{"'<' between two 10 MB strings of zero bytes", kTwoZeros + "while true do local less = a < b end",
                kTooLong, 0, 100},
        Hostile{"arithmetic on an 8 MB numeral", kNumeral + "while true do local n = s + 0 end", kTooLong, 0, 100},
        Hostile{"an 8 MB numeral as a loop's limit", kNumeral + "while true do for i = 1, s do break end end", kTooLong,
                0, 100},
        Hostile{"math.abs of an 8 MB numeral", kNumeral + "while true do local n = math.abs(s) end", kTooLong, 0, 100},
        Hostile{"tracing a 10 MB string, then every millisecond",
                kLong + "every(1, function() trace(s) end) while true do trace(s) end", "instruction budget", 3000},
        Hostile{"tracing short lines without end", "while true do trace('x') end", "instruction budget"},
        Hostile{"tracing a long error every millisecond", kLong + "every(1, function() error(s) end)", "", 3000},
        Hostile{"100,000 every(1) timers", "for i = 1, 100000 do every(1, function() end) end",
                "at most 1000 delays and repeating calls"},
        Hostile{"as many every(1) timers as a level may have, for 3 s",
                "for i = 1, 100000 do pcall(every, 1, function() end) end", "", 3000},
        Hostile{"as many after(0) delays as a level may have, each setting another",
                "local function again() after(0, again) end for i = 1, 100000 do pcall(after, 0, again) end", "", 3000},
        Hostile{"repeating an empty text", "local s = string.rep('', 1 << 62) assert(s == '')", ""},
        Hostile{"a million shell operations", "for i = 1, 1e6 do shell.incFunc() end", "instruction budget"},
        Hostile{"every run just under its budget, every millisecond",
                "every(1, function() local n = 0 for i = 1, 3000000 do n = n + i end end)", "", 5000},
        Hostile{"60,000 listeners on one object", "for i = 1, 60000 do level:on('press', function() end) end", "", 0}),
    testsupport::ByWhat());

// Comparing two long strings is one instruction however long they are: no count sees that work,
// so the run's wall-clock limit stops it, within a few seconds of wall time (timed here, as the
// one thing only the wall clock can show).
TEST_F(LevelTest, WorkNoCountSeesIsStoppedByTheWallClock) {
    Limits limits;
    // Short, so the test ends soon. The check on elapsed time below allows 3 s, which leaves a
    // slow machine room between the limit passing and the run noticing it.
    limits.wallMs = 200;
    auto start = std::chrono::steady_clock::now();
    // The strings are built separately but are equal in length and content. The same string
    // object, or two of different lengths, would be told apart or matched without reading the 8
    // MB.
    auto err = load(R"(
        local a, b = string.rep("x", 8 << 20), string.rep("x", 8 << 20)
        while true do local same = a == b end
    )",
                    15, limits);
    auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(err.has_value());
    // The full wording is checked, so a stop by the instruction count would fail the test.
    EXPECT_NE(err->find("run stopped: it took too long"), std::string::npos) << *err;
    EXPECT_LT(elapsed, std::chrono::seconds(3));
}

// What a library call reads is charged at least at the runtime's rates (16 bytes copied or
// compared, 4 bytes turned into a number, half a character of a pack format, one stretch
// between zero bytes: one instruction each), however the call is made.
struct Charged {
    const char* what;
    // Its variables are globals, because the call is a separate chunk and a local would be gone by
    // then.
    const char* setup;  // run first, uncounted here
    const char* call;   // its run is charged at least `least`
    // A double, since some of the least charges are fractions: 15000 / 16 is 937.5.
    double least;
};

TEST_F(LevelTest, LibraryCallsAreChargedForWhatTheyRead) {
    // 65,536, the length in bytes of most of the strings below.
    constexpr double k64 = 64 << 10;
    // Sorting 20 items takes at least 19 comparisons, so the first row asks for 19 * 65536 / 16 =
    // 77,824. With zero bytes the rate is two for each byte: 19 * 16384 * 2 = 622,592. Two
    // numerals in one string.pack ask for 2 * 65536 / 4 = 32,768. The sort by math.max is wrapped
    // in pcall because a number is always true in Lua, and table.sort may reject such an order
    // function with an error.
    const Charged cases[] = {
        {"sort of references to two long strings",
         "a, b = string.rep('x', 64 << 10), string.rep('x', 64 << 10) t = {} for i = 1, 20 do t[i] = i % 2 == 0 and a "
         "or b end",
         "table.sort(t)", 19 * k64 / 16},
        {"sort of references to two long strings of zero bytes",
         "a, b = string.rep('\\0', 16 << 10), string.rep('\\0', 16 << 10) t = {} for i = 1, 20 do t[i] = i % 2 == 0 "
         "and a or b end",
         "table.sort(t)", 19 * (16 << 10) * 2},
        {"sort of two strings whose one comparison reads less than is gathered",
         "a, b = string.rep('x', 15000), string.rep('x', 15000)", "table.sort({a, b})", 15000 / 16.0},
        {"sort of long strings that differ at their end",
         "t = {} for i = 1, 20 do t[i] = string.rep('x', 64 << 10) .. i end", "table.sort(t)", 19 * k64 / 16},
        {"sort by a library function of long numerals",
         "s = string.rep(' ', 64 << 10) .. '1' t = {} for i = 1, 20 do t[i] = s end", "pcall(table.sort, t, math.max)",
         2 * k64 / 16},
        {"string.unpack of a long format", "f = string.rep('x', 64 << 10)", "string.unpack(f, f)", 2 * k64},
        {"string.unpack reading a long string", "s = string.rep('x', 1 << 20)", "string.unpack('c' .. #s, s)",
         (1 << 20) / 16.0},
        {"string.packsize of a long format", "f = string.rep('i', 64 << 10)", "string.packsize(f)", 2 * k64},
        {"string.pack of a long format", "f = string.rep(' ', 64 << 10)", "string.pack(f)", 2 * k64},
        {"string.pack of long numerals", "s = string.rep(' ', 64 << 10) .. '1'", "string.pack('ii', s, s)",
         2 * k64 / 4},
        {"tonumber of a long numeral", "s = string.rep(' ', 64 << 10) .. '1'", "tonumber(s)", k64 / 4},
        {"math.max of long numerals", "s = string.rep(' ', 64 << 10) .. '1'", "math.max(s, s, s)", 3 * k64 / 4},
        {"string.char of long numerals", "s = string.rep(' ', 64 << 10) .. '65'", "string.char(s, s)", 2 * k64 / 4},
        {"trace of a long text", "s = string.rep('x', 64 << 10)", "trace(s)", (16 << 10) / 4.0},
        {"string.format of long numerals", "s = string.rep(' ', 64 << 10) .. '1'", "string.format('%d', s)", k64 / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each load makes a new runtime, so one row's spending cannot use up the budget of the
        // next.
        ASSERT_FALSE(load(c.setup).has_value());
        // Read after the setup has run. The setup's own work, such as building the strings, then
        // drops out of the difference checked below.
        uint64_t before = rt->workDone();
        auto err = rt->run(c.call);
        ASSERT_FALSE(err.has_value()) << *err;
        EXPECT_GE(static_cast<double>(rt->workDone() - before), c.least);
    }
}

// The fake shell records each call that gets through. At most 10 of the million may do so before
// the run is stopped, so a single operation has to cost roughly a tenth of a run's budget or more.
TEST_F(LevelTest, AShellOperationIsChargedHighly) {
    auto err = load("for i = 1, 1e6 do shell.incFunc() end");
    ASSERT_TRUE(err.has_value());
    EXPECT_LE(shell.calls.size(), 10u);
}

// Sets a busy call for every millisecond beside a light one that is due at 250, 500 and 750 ms,
// and checks that the light one waits once the second's budget is gone.
TEST_F(LevelTest, RunsThatSpendTheirSecondAreHeldUntilTheNext) {
    ASSERT_FALSE(load(R"(
        every(1, function() local n = 0 for i = 1, 3000000 do n = n + i end end)
        every(250, function() shell.interAdFun() end)
    )")
                     .has_value());
    // Stops 1 ms short of the next second, when the budget is renewed and held calls would run.
    wait(999);
    // The busy run spent the second early on: the quarter-second calls of this second were held.
    EXPECT_TRUE(shell.calls.empty());
    int held = 0;
    // The comparison gives a bool, which adds 1 for each matching line. Many runs are held in this
    // second, but the notice may appear only once.
    for (auto& t : traces()) held += t.find("runs held for the rest of this second") != std::string::npos;
    EXPECT_EQ(held, 1);
    // Being held is not being ended: the level is still alive and goes on when the next second
    // begins.
    EXPECT_FALSE(rt->ended());
}

TEST_F(LevelTest, TimersWaitForTheNextSecondWhileItsBudgetIsSpent) {
    ASSERT_FALSE(load(R"(
        every(1, function() local n = 0 for i = 1, 3000000 do n = n + i end end)
        after(300, function() trace("after") end)
        every(250, function() trace("every") end)
    )")
                     .has_value());
    wait(999);
    // The log may hold the notice about held runs by now, so the test looks for the text of the
    // after call and does not expect an empty log.
    for (auto& t : traces()) EXPECT_EQ(t.find("after"), std::string::npos) << t;
    wait(1);
    // Neither lost nor fired while held: each fires once, as the next second begins.
    std::vector<std::string> fired;
    // Reads the raw lines and not traces(), because the time stamp that traces() cuts off is what
    // shows when each call fired.
    for (auto& l : lines)
        if (l.find(" trace after") != std::string::npos || l.find(" trace every") != std::string::npos)
            fired.push_back(l);
    // The repeating call was due at 250 and the delay at 300, so it comes first although it was
    // set second. It also missed 500 and 750, yet those are not made up for: one line appears, not
    // four.
    EXPECT_EQ(fired, (std::vector<std::string>{"t=1000 trace every", "t=1000 trace after"}));
}

// Fills the level to its cap of 1000 timers, sees that every and after are both refused past it,
// then counts how many firings 3 s allow. The counter n is a global so that a later run can read
// it.
TEST_F(LevelTest, EveryFiringIsChargedAndTimersAreBounded) {
    ASSERT_FALSE(load(R"(
        n = 0
        for i = 1, 1000 do every(1, function() n = n + 1 end) end
        local ok, err = pcall(every, 1, function() end)
        trace(err)
        ok, err = pcall(after, 1, function() end)
        trace(err)
    )")
                     .has_value());
    EXPECT_EQ(traces(), (std::vector<std::string>{"a level may have at most 1000 delays and repeating calls",
                                                  "a level may have at most 1000 delays and repeating calls"}));
    // Without a charge for each firing, 1000 timers at 1 ms would fire about 3,000,000 times in
    // this span.
    wait(3000);
    // A firing costs at least 250 instructions' worth, whatever its function does.
    ASSERT_FALSE(rt->run("trace(n)").has_value());
    long fired = std::stol(traces().back());
    EXPECT_GT(fired, 0);
    EXPECT_LE(fired, 3 * Limits{}.perSecond / 250);
    // A stopped one leaves room for another.
    ASSERT_FALSE(rt->run("stop(1) every(1, function() end)").has_value());
}

// Each pass of the loop makes a new function holding its own i, so these are 20,000 different
// listeners; the same function added twice would count once. The click listener runs after the
// press ones and reports the length, first and last entry of the list they filled.
TEST_F(LevelTest, ListenersOfOneObjectRunInTheOrderTheyWereAdded) {
    ASSERT_FALSE(load(R"(
        local door = level:box{name = "door", x = 300, y = 300, w = 100, h = 100}
        local order = {}
        for i = 1, 20000 do door:on("press", function() order[#order + 1] = i end) end
        door:on("click", function() trace(#order .. " " .. order[1] .. " " .. order[20000]) end)
    )")
                     .has_value());
    press(obj("door"));
    EXPECT_EQ(traces(), std::vector<std::string>{"20000 1 20000"});
}

// A row for the rules on which calls and property values a level may use. The source is one short
// chunk, run as level 15.
struct Refused {
    const char* what;
    const char* source;
    const char* error;  // "" when it is accepted
};

TEST_F(LevelTest, RefusesWhatTheFormatDoesNotAllow) {
    // The fake shell accepts any name that starts with scoreFunc, so the refusal of scoreFunc1 and
    // scoreFunc16 has to come from the runtime. The last row is 4096 characters in 8192 bytes,
    // which shows that the cap counts characters and not bytes.
    const Refused cases[] = {
        {"another level's score", "shell.scoreFunc1()", "shell.scoreFunc1 cannot be called by a level file"},
        {"another downloadable level's score", "shell.scoreFunc16()", "cannot be called by a level file"},
        {"a level's clock tick", "shell.timerFunc3()", "cannot be called by a level file"},
        {"its own level's clock tick", "shell.timerFunc15()", "cannot be called by a level file"},
        {"its own score", "shell.scoreFunc15()", ""},
        {"a colour with a sign", "level:box{fill = '#-12345'}", "\"#rrggbb\""},
        {"a colour with a space", "level:box{fill = '# 12345'}", "\"#rrggbb\""},
        {"a colour with a prefix", "level:box{fill = '#0x1234'}", "\"#rrggbb\""},
        {"a colour too short", "level:box{fill = '#12345'}", "\"#rrggbb\""},
        {"a colour in both cases", "level:box{fill = '#a0B1c2'}", ""},
        {"a caption over the cap", "level:box{caption = string.rep('x', 4097)}", "longer than 4096 characters"},
        {"a text over the cap", "level:text{text = string.rep('x', 100000)}", "longer than 4096 characters"},
        {"a text written over the cap", "level:text{}.text = string.rep('x', 4097)", "longer than 4096 characters"},
        {"a text at the cap, in characters", "level:text{text = string.rep('\xC3\xA9', 4096)}", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row for the level's own score leaves a call behind. Without this, the next refused
        // row would find it and fail its check that nothing was called.
        shell.calls.clear();
        auto err = load(c.source);
        if (*c.error) {
            ASSERT_TRUE(err.has_value());
            EXPECT_NE(err->find(c.error), std::string::npos) << *err;
            EXPECT_TRUE(shell.calls.empty());
        } else {
            EXPECT_FALSE(err.has_value()) << *err;
        }
    }
}

TEST_F(LevelTest, ATraceLineIsCutAtTheCap) {
    const std::string e = "\xC3\xA9";
    std::string atCap, cut;
    // 4096 characters of two bytes each, 8192 bytes in all, which must pass uncut.
    for (int i = 0; i < 4096; ++i) atCap += e;
    ASSERT_FALSE(load("local e = '\\195\\169' trace(e:rep(4096)) trace(e:rep(4097)) trace(('x'):rep(10 << 20)) "
                      "trace(('\\255'):rep(5000))")
                     .has_value());
    auto t = traces();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], atCap);
    EXPECT_EQ(t[1], atCap + " [cut at 4096 characters]");
    EXPECT_EQ(t[2], std::string(4096, 'x') + " [cut at 4096 characters]");
    std::string bad;
    // Each stray 255 byte is shown as the three-byte replacement character, and the cap counts
    // those as characters: 5000 bad bytes give 4096 of them. The note about the cut comes on top
    // of the cap.
    for (int i = 0; i < 4096; ++i) bad += "\xEF\xBF\xBD";
    EXPECT_EQ(t[3], bad + " [cut at 4096 characters]");
}

TEST_F(LevelTest, WhatALevelTracesInASecondIsCapped) {
    // 1,000 characters a line: the second's share holds some tens of them.
    ASSERT_FALSE(load("for i = 1, 100 do trace(('x'):rep(1000)) end").has_value());
    // A copy, so its size stays the mark for what the first second let through while the log
    // grows.
    auto first = traces();
    EXPECT_GT(first.size(), 10u);
    EXPECT_LT(first.size(), 100u);
    wait(1000);
    ASSERT_FALSE(rt->run("trace('next second')").has_value());
    auto t = traces();
    // Two more lines: the notice of what was dropped, then the new text. If 60 of the 100 lines
    // had passed, the notice would say 40.
    ASSERT_EQ(t.size(), first.size() + 2);
    EXPECT_EQ(t[first.size()],
              "level 15: " + std::to_string(100 - first.size()) + " trace lines dropped: more than a second's share");
    EXPECT_EQ(t.back(), "next second");
    // Said once: the next second dropped nothing.
    wait(1000);
    ASSERT_FALSE(rt->run("trace('and the next')").has_value());
    EXPECT_EQ(traces().size(), first.size() + 3);
}

TEST_F(LevelTest, TraceEscapesControlsAndReplacesBadBytes) {
    // Each pair is the bytes traced and the text expected in the log. Bad UTF-8 gives one
    // replacement character for each byte: the cut sequence gives two and the surrogate three. The
    // row with a zero byte passes its length, since a plain literal would end at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {"bell\a esc\x1b[2J nul", "bell\\u0007 esc\\u001B[2J nul"},
        {std::string("a\0b", 3), "a\\u0000b"},
        {"tab\tdel\x7f", "tab\\tdel\\u007F"},
        {"c1 \xC2\x9B", "c1 \\u009B"},
        {"bad \xff\xfe end", "bad \xEF\xBF\xBD\xEF\xBF\xBD end"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"kept caf\xC3\xA9 \xF0\x9F\x94\x91", "kept caf\xC3\xA9 \xF0\x9F\x94\x91"},
    };
    std::string source;
    std::vector<std::string> want;
    for (auto& [text, shown] : cases) {
        std::string quoted;
        // The unsigned type matters: a plain char above 127 may be negative and would print as a
        // huge number.
        for (unsigned char ch : text) {
            char esc[8];
            // Lua reads up to three decimal digits after a backslash. Padding to three keeps a
            // digit that follows in the text from joining the escape: byte 27 becomes \027. The
            // result takes 5 of the 8 bytes, with its terminating zero.
            std::snprintf(esc, sizeof esc, "\\%03u", ch);
            quoted += esc;
        }
        source += "trace(\"" + quoted + "\")\n";
        want.push_back(shown);
    }
    ASSERT_FALSE(load(source).has_value());
    EXPECT_EQ(traces(), want);
}

}  // namespace
}  // namespace levelfilestest
