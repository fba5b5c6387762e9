// A level file reaches the shell's members and its own objects, nothing of the machine, and
// no run of it can take the game down.
#include <filesystem>
#include <lua.hpp>

#include "levelfiles_fixture.h"
#include "support/CaseName.h"

namespace levelfilestest {
namespace {

using shell::levelfiles::LevelRuntime;

// Bytes of a precompiled chunk, made by a plain Lua state.
std::string binaryChunk() {
    lua_State* L = luaL_newstate();
    luaL_loadstring(L, "return 1");
    std::string bytes;
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t n, void* ud) {
            static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
            return 0;
        },
        &bytes, 0);
    lua_close(L);
    return bytes;
}

struct Attempt {
    const char* what;
    std::string source;
    std::vector<std::string> oneOf;  // the error names one of these
    bool wholeFile = false;          // the source is the file, with nothing around it
};

void PrintTo(const Attempt& a, std::ostream* os) { *os << testsupport::caseName(a.what); }

class SandboxTest : public LevelTest, public ::testing::WithParamInterface<Attempt> {};

TEST_P(SandboxTest, IsRefusedOrStoppedAndTheGameGoesOn) {
    const Attempt& a = GetParam();
    // Each case must be stopped by the limit it names; the wall clock, which has its own test,
    // is held far off so that a slow build cannot stop a case first.
    shell::levelfiles::Limits counted;
    counted.wallMs = 60'000;
    auto err = load(a.wholeFile ? a.source : "trace('started')\n" + a.source + "\nshell.incFunc()", 15, counted);
    ASSERT_TRUE(err.has_value()) << a.what << " ran to its end";
    bool named = false;
    for (auto& f : a.oneOf) named = named || err->find(f) != std::string::npos;
    EXPECT_TRUE(named) << a.what << ": " << *err;
    // Nothing outside the level changed: no shell call got through, the level is over.
    EXPECT_TRUE(shell.calls.empty()) << a.what;
    EXPECT_TRUE(rt->ended());
    EXPECT_FALSE(std::filesystem::exists("/tmp/levelfile-escape"));
    // The game goes on: time moves, and the next level runs.
    wait(1000);
    ASSERT_FALSE(load("shell.incFunc()").has_value());
    EXPECT_EQ(shell.calls, std::vector<std::string>{"incFunc()"});
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, SandboxTest,
    ::testing::Values(
        Attempt{"io", "io.open('/tmp/levelfile-escape', 'w'):write('x')", {"global 'io'"}},
        Attempt{"os", "os.execute('touch /tmp/levelfile-escape')", {"global 'os'"}},
        Attempt{"require", "require('os')", {"global 'require'"}},
        Attempt{"load of a binary chunk", "load(string.dump(function() end))()", {"global 'load'"}},
        Attempt{"a binary chunk as the file", binaryChunk(), {"binary chunk"}, true},
        Attempt{"dofile", "dofile('/etc/passwd')", {"global 'dofile'"}},
        Attempt{"debug", "debug.sethook()", {"global 'debug'"}},
        Attempt{"package", "package.loadlib('libc.so.6', 'system')", {"global 'package'"}},
        Attempt{"string.rep of a huge string", "local s = string.rep('x', 1 << 30)", {"not enough memory"}},
        Attempt{"a table that grows for ever",
                "local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(4096) .. i end",
                {"not enough memory"}},
        Attempt{"boxes without end", "for i = 1, 1e9 do level:box{name = 'b' .. i} end", {"not enough memory"}},
        Attempt{"boxes nested without end", "local o = level for i = 1, 1e9 do o = o:box{} end", {"nested too deep"}},
        Attempt{"an endless loop", "while true do end", {"instruction budget"}},
        // Two instructions a turn: about 12 million, past the run's 10 million.
        Attempt{"a loop of about 12 million instructions",
                "local n = 0 for i = 1, 6000000 do n = n + i end",
                {"instruction budget"}},
        Attempt{"an endless loop that catches its stop",
                "while true do pcall(function() while true do end end) end",
                {"instruction budget"}},
        Attempt{
            "endless recursion", "local function f() return 1 + f() end f()", {"stack overflow", "not enough memory"}},
        Attempt{"endless recursion through metamethods",
                "local t = setmetatable({}, {__index = function(t, k) return t[k] end}) local _ = t.x",
                {"stack overflow"}},
        Attempt{"an endless finalizer",
                "setmetatable({}, {__gc = function() while true do end end})",
                {"__gc is not allowed"}},
        Attempt{"writing to the shell", "shell.lev = 1", {"cannot be written"}},
        Attempt{"rawset on the shell", "rawset(shell, 'lev', 1)", {"table expected"}},
        Attempt{"a shell object's child", "shell.options:box{name = 'x'}", {"only the level's own"}},
        Attempt{"removing a shell object", "shell.ophide:remove()", {"only the level's own"}},
        Attempt{"a shell object beyond the two", "local r = shell.bgClip; r.visible = false", {"index a nil value"}}));

TEST_F(LevelTest, SeesExactlyTheListedGlobals) {
    ASSERT_FALSE(load(R"(
        local names = {}
        for k in pairs(_ENV) do names[#names + 1] = k end
        table.sort(names)
        trace(table.concat(names, " "))
    )")
                     .has_value());
    EXPECT_EQ(traces(), std::vector<std::string>{
                            "after assert error every getmetatable ipairs level math next pairs pcall rawequal "
                            "rawget rawlen rawset select setmetatable shell stop string table tonumber tostring "
                            "trace type utf8 xpcall"});
}

TEST_F(LevelTest, ItsObjectsKeepTheirMetatablesToThemselves) {
    ASSERT_FALSE(load(R"(
        trace(tostring(getmetatable(level)) .. " " .. tostring(getmetatable(shell)))
        local ok = pcall(setmetatable, level, {})
        trace(tostring(ok))
    )")
                     .has_value());
    EXPECT_EQ(traces(), (std::vector<std::string>{"display object shell", "false"}));
}

TEST_F(LevelTest, StopsOnlyItsOwnRepeatingCalls) {
    plat::Scope theShells(platform.clock);
    int ticks = 0;
    int clock = platform.clock.every(theShells, 1000, [&] { ++ticks; });
    shell.fields["tId15"] = static_cast<double>(clock);
    ASSERT_FALSE(load("stop(shell.tId15) stop(" + std::to_string(clock) + ")").has_value());
    wait(3000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(LevelTest, EachRunHasItsOwnInstructionBudget) {
    // About 6 million instructions a press (two a turn): the two presses together are past
    // one run's budget, yet each is a run of its own, within its own.
    ASSERT_FALSE(load(R"(
        local door = level:box{name = "door", x = 300, y = 300, w = 100, h = 100}
        door:on("press", function() local n = 0 for i = 1, 3000000 do n = n + i end shell.incFunc() end)
    )")
                     .has_value());
    press(obj("door"));
    press(obj("door"));
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"incFunc()", "incFunc()"}));
}

TEST_F(LevelTest, AStoppedHandlerLeavesTheLevelGoingOn) {
    ASSERT_FALSE(load(R"(
        local door = level:box{name = "door", x = 300, y = 300, w = 100, h = 100}
        door:on("press", function() while true do end end)
        every(100, function() shell.interAdFun() end)
    )")
                     .has_value());
    press(obj("door"));
    EXPECT_EQ(traces().back(), "level 15: level15:3: run stopped: instruction budget spent");
    wait(200);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"interAdFun()", "interAdFun()"}));
    EXPECT_FALSE(rt->ended());
}

TEST_F(LevelTest, ASandboxThatCannotBeMadeSaysWhy) {
    const std::pair<std::size_t, const char*> cases[] = {
        {100, "not enough memory for the level's display"},
        {4 << 10, "not enough memory for a Lua state"},
        {10 << 10, "the sandbox failed to open: not enough memory"},
    };
    for (auto& [cap, why] : cases) {
        SCOPED_TRACE(cap);
        shell::levelfiles::Limits limits;
        limits.memoryBytes = cap;
        std::string whyNot;
        EXPECT_EQ(LevelRuntime::create(platform, shell, 15, limits, &whyNot), nullptr);
        EXPECT_EQ(whyNot, why);
    }
}

TEST_F(LevelTest, MemoryIsGivenBackWhenObjectsGo) {
    ASSERT_FALSE(load("").has_value());
    auto base = rt->memoryUsed();
    ASSERT_FALSE(rt->run("for i = 1, 100 do level:box{name = 'b'} end").has_value());
    EXPECT_GT(rt->memoryUsed(), base + 100 * 512);
    ASSERT_FALSE(rt->run("while level:child('b') do level:child('b'):remove() end").has_value());
    platform.frameWork();  // what was taken off the display goes at the next frame
    EXPECT_LT(rt->memoryUsed(), base + 100 * 512);
}

}  // namespace
}  // namespace levelfilestest
