// What a level file builds and does through the format's names: its objects, the shell's
// members, its delays, and how it ends.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "levelfiles_fixture.h"

namespace levelfilestest {
namespace {

// The field lev is held as the double 15.0 but reads as 15 in the level. A name the shell lacks is
// still not nil: it reads as something that raises the error only when called. Operations work
// with a dot or a colon, and both are recorded without an extra argument.
TEST_F(LevelTest, ReadsShellFieldsAndCallsItsOperations) {
    shell.fields["min15"] = std::string("02");
    ASSERT_FALSE(load(R"(
        trace("level " .. shell.lev .. " " .. shell.min15 .. " " .. tostring(shell.nothing ~= nil))
        shell.interAdFun()
        shell:incFunc()
        shell.showPage("escapepage")
        shell.showPage(7)
        local ok, err = pcall(shell.noSuchThing)
        trace(err)
    )")
                     .has_value());
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"interAdFun()", "incFunc()", "showPage(escapepage)", "showPage(7)"}));
    EXPECT_EQ(traces(),
              (std::vector<std::string>{"level 15 02 true", "shell.noSuchThing cannot be called by a level file"}));
}

// Checks the level's own view of its objects through traces and then the real display objects. The
// name cannot be changed once an object is made, so assigning it fails inside pcall.
TEST_F(LevelTest, BuildsBoxesAndTextsUnderItsLevel) {
    ASSERT_FALSE(load(R"(
        local b = level:box{name = "backdrop", x = 10, y = 20, w = 300, h = 200, fill = "#102030", caption = "level 15"}
        local t = b:text{name = "note", x = 5, y = 6, w = 100, h = 30, text = "hello", size = 24}
        t.text = t.text .. " there"
        b.alpha = 0.5
        b.visible = false
        trace(b.name .. " " .. b.x .. " " .. b.y .. " " .. tostring(level:child("backdrop") == b))
        trace(tostring(level:child("nobody")) .. " " .. level.name)
        trace(tostring(pcall(function() b.name = "other" end)))
        trace(select(2, pcall(level.box, level, {fill = "red"})))
    )")
                     .has_value());
    auto* b = obj("backdrop");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->look().fill, 0x102030u);
    EXPECT_EQ(b->look().caption, "level 15");
    EXPECT_EQ(b->look().w, 300);
    EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
    EXPECT_FALSE(b->visible());
    // The cast gives null both when the note is missing and when it is not a text field, so one
    // check covers the two.
    auto* t = dynamic_cast<plat::TextField*>(obj("backdrop.note"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "hello there");
    EXPECT_EQ(t->format().size, 24);
    EXPECT_EQ(t->x(), 5);
    EXPECT_EQ(traces(), (std::vector<std::string>{"backdrop 10.0 20.0 true", "nil level", "false",
                                                  "fill must be a colour as \"#rrggbb\""}));
}

// The handler opened is added twice but runs once for a press. The options button belongs to the
// shell, and a level can still listen to it.
TEST_F(LevelTest, HandlersReceiveTheirObjectAndCountOnce) {
    ASSERT_FALSE(load(R"(
        local door = level:box{name = "door", x = 100, y = 100, w = 100, h = 100}
        local function opened(o) trace("pressed " .. o.name) end
        door:on("press", opened)
        door:on("press", opened)
        door:on("click", function(o) trace("clicked " .. tostring(o == door)) end)
        shell.options:on("press", function() trace("options") end)
    )")
                     .has_value());
    press(obj("door"));
    press(platform.stage->child("options"));
    EXPECT_EQ(traces(), (std::vector<std::string>{"pressed door", "clicked true", "options"}));
}

TEST_F(LevelTest, AnErrorInAHandlerIsTracedAndTheLevelGoesOn) {
    ASSERT_FALSE(load(R"(
        local door = level:box{name = "door", x = 300, y = 300, w = 100, h = 100}
        local presses = 0
        door:on("press", function()
          presses = presses + 1
          if presses == 1 then error("jammed") end
          shell.incFunc()
        end)
    )")
                     .has_value());
    press(obj("door"));
    press(obj("door"));
    EXPECT_EQ(traces(), std::vector<std::string>{"level 15: level15:6: jammed"});
    // One call from two presses: the first stopped at the error, the second went through, so the
    // listener stayed in place.
    EXPECT_EQ(shell.calls, std::vector<std::string>{"incFunc()"});
}

TEST_F(LevelTest, DelaysAndRepeatingCallsKeepTheVirtualClock) {
    ASSERT_FALSE(load(R"(
        after(400, function() trace("after") end)
        local n = 0
        local h
        h = every(100, function() n = n + 1 trace("tick " .. n) if n == 3 then stop(h) end end)
    )")
                     .has_value());
    // Ticks come at 100, 200 and 300 ms, and the third stops the timer from inside its own call.
    // The delay is still 1 ms away.
    wait(399);
    EXPECT_EQ(traces(), (std::vector<std::string>{"tick 1", "tick 2", "tick 3"}));
    // Reaches 1399 ms, where a timer that had not stopped would have added ten more ticks.
    wait(1000);
    EXPECT_EQ(traces(), (std::vector<std::string>{"tick 1", "tick 2", "tick 3", "after"}));
}

TEST_F(LevelTest, AnEndedLevelRunsNothingMore) {
    ASSERT_FALSE(load(R"(
        local door = level:box{name = "door", x = 300, y = 300, w = 100, h = 100}
        door:on("press", function() shell.incFunc() end)
        shell.options:on("press", function() shell.incFunc() end)
        after(100, function() shell.incFunc() end)
        every(100, function() shell.incFunc() end)
    )")
                     .has_value());
    // Looked up while the level is alive. rt is still held after end(), and the press below goes
    // to this same object.
    auto* door = obj("door");
    rt->end();
    press(door);
    wait(1000);
    EXPECT_TRUE(shell.calls.empty());
    // The button outlives the level, so end() has to take the level's listener off it.
    EXPECT_FALSE(platform.stage->child("options")->hasListeners(plat::EventType::Press));
}

// The hook calls end() in the middle of the press handler. Neither the incFunc call nor the
// endless loop after showPage may run, and the stop leaves no error in the log.
TEST_F(LevelTest, LeavingThePageFromInsideARunStopsThatRun) {
    // The shell leaves the game page inside showPage: the level ends while its code runs.
    shell.onCall = [this](const std::string& name) {
        if (name == "showPage") rt->end();
    };
    ASSERT_FALSE(load(R"(
        local door = level:box{name = "door", x = 300, y = 300, w = 100, h = 100}
        door:on("press", function()
          shell.showPage("escapepage")
          shell.incFunc()
          while true do end
        end)
    )")
                     .has_value());
    // A second reference, so that rt.reset() does not destroy the runtime; that happens at
    // keep.reset(), when the run is over. The log and the calls are checked after it.
    auto keep = rt;
    press(obj("door"));
    rt.reset();  // as the shell lets it go
    keep.reset();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"showPage(escapepage)"});
    EXPECT_TRUE(traces().empty());
}

TEST_F(LevelTest, RunsUtf8TextWithOrWithoutAByteOrderMark) {
    ASSERT_FALSE(load("trace('caf\xC3\xA9')").has_value());
    // The first three bytes are the UTF-8 byte order mark, which must not reach the Lua parser as
    // code. The word has 5 bytes but 4 characters.
    ASSERT_FALSE(load("\xEF\xBB\xBFtrace(utf8.len('caf\xC3\xA9'))").has_value());
    EXPECT_EQ(traces(), (std::vector<std::string>{"caf\xC3\xA9", "4"}));
}

TEST_F(LevelTest, TraceLinesStayOneLineEach) {
    ASSERT_FALSE(load(R"(trace("one\nt=0 store flush Lumbrik"))").has_value());
    // Lua turns the \n of the source into a real line break, and the log shows it as a backslash
    // and an n. Otherwise the rest of the text would look like a log entry of its own.
    EXPECT_EQ(traces(), std::vector<std::string>{"one\\nt=0 store flush Lumbrik"});
}

// Reads a sample level from the source tree. A file that cannot be opened gives an empty string,
// which the test checks for before it loads anything.
std::string sampleLevel(int n) {
    std::ifstream in(std::filesystem::path(TEST_SOURCE_DIR) / "levels/games/sablewick" /
                     ("level" + std::to_string(n) + ".lua"));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SampleLevelTest : public LevelTest, public ::testing::WithParamInterface<int> {};

// Plays each sample level through its door: the press hides the options button and calls the score
// at once, and the page changes 400 ms later.
TEST_P(SampleLevelTest, ItsDoorEndsTheLevelAsABuiltInRoomDoes) {
    int n = GetParam();
    std::string source = sampleLevel(n);
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(load(source, n).has_value());
    auto* backdrop = obj("backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->look().caption, "level " + std::to_string(n));
    auto* door = obj("door");
    ASSERT_NE(door, nullptr);
    // Clear of the banner at the bottom centre.
    auto box = door->boundsIn(nullptr);
    EXPECT_FALSE(box.intersects(plat::Rect::of(480, 670, 320, 50)));

    press(door);
    press(door);  // a second press changes nothing
    EXPECT_FALSE(platform.stage->child("options")->visible());
    std::vector<std::string> want;
    // For level 15 the full list is incFunc(), scoreFunc15(), then showPage(escapepage); level 11
    // starts with scoreFunc11(). The list is compared whole, so a repeated call from the second
    // press would fail.
    if (n >= 14 && n <= 17) want.push_back("incFunc()");
    want.push_back("scoreFunc" + std::to_string(n) + "()");
    EXPECT_EQ(shell.calls, want);
    // 1 ms before the page change is due, so nothing may have been added yet.
    wait(399);
    EXPECT_EQ(shell.calls, want);
    wait(1);
    // Level 24, the last of the range, goes to page 7 and not to the escape page.
    want.push_back(n == 24 ? "showPage(7)" : "showPage(escapepage)");
    EXPECT_EQ(shell.calls, want);
}

// The end of the range is left out: this runs levels 11 to 24.
INSTANTIATE_TEST_SUITE_P(Levels, SampleLevelTest, ::testing::Range(11, 25));

}  // namespace
}  // namespace levelfilestest
