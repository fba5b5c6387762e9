#include <gtest/gtest.h>

#include <fstream>

#include "shell/ShellFixture.h"

using shelltest::ShellFixture;
using shelltest::StoreDir;
using shelltest::TestRoom;

namespace {
int count(const std::vector<std::string>& v) { return static_cast<int>(v.size()); }
}  // namespace

TEST(Preloader, HoldsBelowFullLoadAndEndsOnce) {
    StoreDir dir;
    ShellFixture f(dir);
    f.host().setLoad(50, 100);
    f.wait(10000);
    EXPECT_EQ(f.shell().page(), "1");
    EXPECT_DOUBLE_EQ(f.find("preloader.bar_mc")->scaleX(), 0.5);
    // 99.5 % rounds to 100.
    f.host().setLoad(995, 1000);
    f.wait(1600);
    EXPECT_EQ(f.shell().page(), "1");
    f.wait(1100);
    EXPECT_EQ(f.shell().page(), "playPage");
    f.wait(3000);
    EXPECT_EQ(count(f.logged("page playPage")), 1);
}

TEST(Preloader, HundredFramesThenOneSecond) {
    StoreDir dir;
    ShellFixture f(dir);
    f.wait(4332);  // frame 100 is at 3333 ms
    EXPECT_EQ(f.shell().page(), "1");
    f.wait(1);
    EXPECT_EQ(f.shell().page(), "playPage");
}

class ShellRoom : public ::testing::Test {
protected:
    StoreDir dir;
    ShellFixture f{dir};
    void SetUp() override {
        f.toTitle();
        f.playLevel(3);
        ASSERT_EQ(f.shell().page(), "addlevel");
        ASSERT_TRUE(f.shell().room<TestRoom>());
    }
    int tick3() { return f.shell().timeCount[3]; }
};

TEST_F(ShellRoom, OptionsPanelPausesTheClockAndLeavesOneInterval) {
    auto& s = f.shell();
    f.wait(5000);
    EXPECT_EQ(tick3(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(f.tap("options"));
        f.wait(700);
        if (i == 0) {  // a second opening does not undo the first one's pause
            ASSERT_TRUE(f.tap("options"));
            f.wait(300);
        }
        EXPECT_TRUE(f.find("stopPanel")->visible());
        ASSERT_TRUE(f.tap("optionsPanel.closeOp"));
        f.wait(600);
    }
    EXPECT_EQ(tick3(), 5);
    EXPECT_TRUE(f.platform().clock.intervalRunning(s.tId[3]));
    f.wait(3000);
    EXPECT_EQ(tick3(), 8);
    EXPECT_EQ(s.min[3], "00");
    EXPECT_EQ(s.sec[3], "08");
}

TEST_F(ShellRoom, LeavingReleasesTheRoomAndItsPendingSteps) {
    auto& s = f.shell();
    int first = s.room<TestRoom>()->serial;
    f.wait(2000);
    s.room<TestRoom>()->escapeAfter(1000, 400);
    ASSERT_TRUE(f.tap("options"));
    f.wait(600);
    ASSERT_TRUE(f.tap("optionsPanel.menuBtn"));
    EXPECT_EQ(s.page(), "playPage");
    EXPECT_EQ(TestRoom::alive, 0);
    EXPECT_FALSE(s.bgClip.lock());
    f.wait(3000);
    EXPECT_EQ(s.page(), "playPage");
    EXPECT_TRUE(f.logged("store flush").empty());
    EXPECT_FALSE(f.platform().clock.intervalRunning(s.tId[3]));
    EXPECT_EQ(tick3(), 2);
    // Chosen again: a new room, whose clock counts on from the time the level has.
    f.playLevel(3);
    ASSERT_TRUE(s.room<TestRoom>());
    EXPECT_NE(s.room<TestRoom>()->serial, first);
    EXPECT_EQ(TestRoom::alive, 1);
    f.wait(1000);
    EXPECT_EQ(tick3(), 3);
}

TEST_F(ShellRoom, EscapeBehindTheOptionsPanelLeavesAUsablePage) {
    auto& s = f.shell();
    f.wait(95000);
    s.room<TestRoom>()->escapeAfter(100, 400);
    ASSERT_TRUE(f.tap("options"));
    f.wait(1000);
    EXPECT_EQ(s.page(), "escapepage");
    EXPECT_FALSE(f.find("stopPanel")->visible());
    EXPECT_EQ(static_cast<plat::TextField*>(f.find("levelscore_txt"))->text(), "52631");
    EXPECT_EQ(TestRoom::alive, 0);
    EXPECT_EQ(count(f.logged("ad video load video-unit-1")), 1);
    // The first score of a level reaches the store at its own escape.
    EXPECT_EQ(dir.number("gameScore3"), std::optional<double>(52631));
    ASSERT_TRUE(f.tap("nextbtnn"));
    EXPECT_EQ(s.page(), "levelpage");
    // The room hid the options button at its end; the next game page has it again.
    s.levelSelected(3);
    f.wait(0);
    EXPECT_TRUE(f.find("options")->visible());
}

// The panel opened during the level's last moments and closed after its end: the close must
// not start the stopped clock again, however the end was reached (a room's door, or a level
// file calling the score function by name).
TEST(PanelClock, ClosingAfterTheLevelsEndLeavesTheClockStopped) {
    struct Case {
        int level;
        bool byName;
    };
    for (Case c : {Case{3, false}, Case{10, false}, Case{3, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.byName ? " by name" : " by the room"));
        StoreDir dir;
        ShellFixture f(dir);
        auto& s = f.shell();
        f.toTitle();
        f.playLevel(c.level);
        f.wait(3000);
        int counted = s.timeCount[c.level];
        ASSERT_GT(counted, 0);
        ASSERT_TRUE(f.tap("options"));
        f.wait(100);
        if (c.byName) {
            std::string error;
            ASSERT_TRUE(s.callMember("scoreFunc" + std::to_string(c.level), {}, &error)) << error;
        } else {
            s.room<TestRoom>()->escapeAfter(0, 2000);
        }
        f.wait(200);
        ASSERT_TRUE(f.tap("optionsPanel.closeOp"));
        f.wait(5000);
        EXPECT_EQ(s.timeCount[c.level], counted);
        EXPECT_FALSE(f.platform().clock.intervalRunning(s.tId[c.level]));
    }
}

TEST(ClockFamily, ScoreFunctionStopsOnlyItsOwnClock) {
    StoreDir dir;
    ShellFixture f(dir);
    auto& s = f.shell();
    s.startClock(3);
    s.startClock(5);
    s.startClock(5);  // a second start leaves one interval
    f.wait(4000);
    EXPECT_EQ(s.timeCount[5], 4);
    s.scoreFunc(3);
    s.scoreFunc(3);
    EXPECT_EQ(s.gameScore[3], 1250000);
    EXPECT_FALSE(f.platform().clock.intervalRunning(s.tId[3]));
    EXPECT_TRUE(f.platform().clock.intervalRunning(s.tId[5]));
    // Escaped before its first tick: score 0, the clock texts never written.
    s.scoreFunc(4);
    EXPECT_EQ(s.gameScore[4], 0);
    EXPECT_EQ(s.min[4], "");
    EXPECT_EQ(s.sec[4], "");
    f.wait(1000);
    EXPECT_EQ(s.timeCount[3], 4);
    EXPECT_EQ(s.timeCount[5], 5);
}

TEST_F(ShellRoom, LeavingBeforeTheRoomIsMadeMakesNone) {
    auto& s = f.shell();
    s.optionsFunc();
    s.optionsLevSel();
    s.levelSelected(3);
    // Left within the same moment: the room's 0 ms start has not run yet.
    s.optionsFunc();
    s.menuFunc();
    f.wait(0);
    EXPECT_EQ(s.page(), "playPage");
    EXPECT_EQ(TestRoom::alive, 0);
}

namespace {
// Level 10's room starts its clock 200 ms in; the panel opens 100 ms in.
void openPanelBeforeTheClock(ShellFixture& f) {
    f.toTitle();
    f.playLevel(10);
    f.wait(100);
    ASSERT_TRUE(f.tap("options"));
}
}  // namespace

TEST(LateClock, PanelOpenedBeforeTheRoomStartsItsClockPausesNothing) {
    StoreDir dir;
    ShellFixture f(dir);
    openPanelBeforeTheClock(f);
    f.wait(600);
    ASSERT_TRUE(f.tap("optionsPanel.closeOp"));
    // The room's own start (200 ms in) is the only interval of level 10: ticks at 1200, 2200.
    f.wait(550);
    EXPECT_EQ(f.shell().timeCount[10], 1);
    f.wait(1000);
    EXPECT_EQ(f.shell().timeCount[10], 2);
}

// A clock that starts while the panel is open (here level 10's late start) was not paused by
// the opening; leaving through the panel still leaves it stopped.
TEST(LateClock, LeavingThroughThePanelLeavesAClockStartedBehindItStopped) {
    for (const char* button : {"optionsPanel.menuBtn", "optionsPanel.levelSelectBtn"}) {
        StoreDir dir;
        ShellFixture f(dir);
        openPanelBeforeTheClock(f);
        f.wait(1500);
        EXPECT_EQ(f.shell().timeCount[10], 1) << button;
        ASSERT_TRUE(f.tap(button)) << button;
        EXPECT_FALSE(f.platform().clock.intervalRunning(f.shell().tId[10])) << button;
        f.wait(5000);
        EXPECT_EQ(f.shell().timeCount[10], 1) << button;
    }
}

// The exit confirmation comes over every page, the game-end page and an open options panel
// too, and its buttons are the topmost there.
TEST(BackKey, ConfirmsOverEveryPage) {
    struct Case {
        int frame;
        bool panelOpen;
    };
    for (auto c : {Case{3, false}, Case{4, false}, Case{5, false}, Case{5, true}, Case{6, false}, Case{7, false}}) {
        StoreDir dir;
        ShellFixture f(dir);
        f.toTitle();
        auto& s = f.shell();
        if (c.frame == 5) {
            f.playLevel(3);
            if (c.panelOpen) {
                ASSERT_TRUE(f.tap("options"));
                f.wait(600);
            }
        } else {
            s.showPage(c.frame);
        }
        int page = s.currentFrame();
        f.platform().stage->keyBack();
        auto* box = f.find("gamesClose_mc");
        ASSERT_TRUE(box) << c.frame;
        EXPECT_TRUE(box->visible()) << c.frame;
        EXPECT_EQ(box->x(), 647) << c.frame;
        EXPECT_EQ(box->y(), 381) << c.frame;
        EXPECT_EQ(box->alpha(), 1) << c.frame;
        ASSERT_TRUE(f.tap("gamesClose_mc.no_btn")) << c.frame;
        f.wait(700);
        EXPECT_FALSE(box->visible()) << c.frame;
        EXPECT_EQ(box->y(), 1500) << c.frame;
        EXPECT_EQ(s.currentFrame(), page) << c.frame;
        if (c.panelOpen) {
            EXPECT_TRUE(f.find("stopPanel")->visible());
        }
        f.platform().stage->keyBack();
        ASSERT_TRUE(f.tap("gamesClose_mc.yes_btn")) << c.frame;
        EXPECT_TRUE(f.platform().host->exitRequested()) << c.frame;
    }
}

TEST(StartUp, StoreValuesOfTheWrongKindLeaveInitialValues) {
    StoreDir dir;
    dir.write(R"({"selectCnt": "x", "gameScore3": null, "timeCount3": 95.9, "gameScore4": "12", "timeCount5": -7.9,
                  "gameScore6": 1e300, "timeCount7": [1]})");
    ShellFixture f(dir);
    auto& s = f.shell();
    EXPECT_EQ(s.selectCnt, 19);
    EXPECT_EQ(s.gameScore[3], 0);
    EXPECT_EQ(s.timeCount[3], 95);
    EXPECT_EQ(s.gameScore[4], 0);
    EXPECT_EQ(s.timeCount[5], -7);
    EXPECT_EQ(s.gameScore[6], 2147483647);
    EXPECT_EQ(s.timeCount[7], 0);
}

TEST(StartUp, UnreadableStoreStartsFreshAndKeepsTheFile) {
    StoreDir dir;
    const std::string damaged = "{\"selectCnt\": 23, \"timeCount3";
    dir.write(damaged);
    ShellFixture f(dir);
    EXPECT_EQ(f.shell().selectCnt, 19);
    EXPECT_EQ(f.shell().timeCount[3], 0);
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        kept = kept || ss.str() == damaged;
    }
    EXPECT_TRUE(kept);
}

TEST(MemberTable, FieldsAndOperationsByName) {
    StoreDir dir;
    ShellFixture f(dir);
    auto& s = f.shell();
    EXPECT_EQ(s.getMember("lev"), std::optional<shell::Value>(19.0));
    EXPECT_EQ(s.getMember("selectCnt"), std::optional<shell::Value>(19.0));
    EXPECT_EQ(s.getMember("page"), std::optional<shell::Value>(std::string("1")));
    EXPECT_EQ(s.getMember("bgClip"), std::optional<shell::Value>(shell::Value{}));
    EXPECT_EQ(s.getMember("options"), std::optional<shell::Value>(shell::Value{}));
    for (const char* unknown : {"timeCount0", "timeCount25", "timeCount07", "gameScore", "nothing"})
        EXPECT_FALSE(s.getMember(unknown)) << unknown;

    std::string why;
    EXPECT_TRUE(s.callMember("timerFunc24", {}, &why));
    EXPECT_EQ(s.getMember("timeCount24"), std::optional<shell::Value>(1.0));
    EXPECT_EQ(s.getMember("sec24"), std::optional<shell::Value>(std::string("01")));
    EXPECT_EQ(s.getMember("min24"), std::optional<shell::Value>(std::string("00")));
    EXPECT_TRUE(s.callMember("scoreFunc24", {}, &why));
    EXPECT_EQ(s.getMember("gameScore24"), std::optional<shell::Value>(5000000.0));
    EXPECT_FALSE(s.callMember("scoreFunc25", {}, &why));
    EXPECT_FALSE(s.callMember("incFunc", {shell::Value{1.0}}, &why));
    EXPECT_FALSE(s.callMember("showPage", {shell::Value{std::string("nowhere")}}, &why));
    EXPECT_FALSE(s.callMember("showPage", {shell::Value{8.0}}, &why));
    EXPECT_FALSE(s.callMember("showPage", {shell::Value{2.5}}, &why));
    EXPECT_TRUE(s.callMember("showPage", {shell::Value{7.0}}, &why)) << why;
    EXPECT_EQ(s.getMember("page"), std::optional<shell::Value>(std::string("7")));
    EXPECT_TRUE(s.callMember("showPage", {shell::Value{std::string("levelpage")}}, &why)) << why;
    EXPECT_EQ(s.getMember("page"), std::optional<shell::Value>(std::string("levelpage")));
}

TEST(GameEnd, ShowsTheTotalsAndOpensTheStorePageOnce) {
    struct Case {
        int t1, t2;
        const char *time, *score;
    };
    for (auto c : {Case{0, 0, "00:00", "0"}, Case{700, 25, "12:05", "0"}, Case{5999, 1, "100:00", "0"}}) {
        StoreDir dir;
        ShellFixture f(dir);
        f.toTitle();
        f.shell().timeCount[1] = c.t1;
        f.shell().timeCount[24] = c.t2;
        f.shell().showPage(7);
        EXPECT_EQ(static_cast<plat::TextField*>(f.find("totaltime_mc"))->text(), c.time);
        EXPECT_EQ(static_cast<plat::TextField*>(f.find("totalscore_mc"))->text(), c.score);
        EXPECT_EQ(count(f.logged("browser open https://store.example/app/")), 1);
        EXPECT_EQ(count(f.logged("ad video load video-unit-1")), 1);
        // The page let go of the app-focus handlers: the background no longer stops the sound.
        int stops = count(f.logged("sound stop all"));
        f.platform().stage->deactivate();
        EXPECT_EQ(count(f.logged("sound stop all")), stops);
    }
}

TEST(LevelComplete, ScoreZeroShowsAndEachButtonActsOncePerPress) {
    StoreDir dir;
    ShellFixture f(dir);
    f.toTitle();
    auto& s = f.shell();
    s.lev = 5;
    for (int i = 0; i < 3; ++i) {
        s.showPage("escapepage");
        s.showPage("playPage");
    }
    s.showPage("escapepage");
    EXPECT_EQ(static_cast<plat::TextField*>(f.find("levelscore_txt"))->text(), "0");
    ASSERT_TRUE(f.tap("Rate_mc"));
    EXPECT_EQ(count(f.logged("browser open https://store.example/app/sablewick.roomescape")), 1);
    ASSERT_TRUE(f.tap("more_btn"));
    EXPECT_EQ(count(f.logged("browser open https://store.example/developer/sablewick")), 1);
    ASSERT_TRUE(f.tap("nextbtnn"));
    EXPECT_EQ(s.page(), "levelpage");
}

// The game-end page shown behind an open options panel (a level file may end so) is usable;
// its again button puts the stored times back and the title page takes the app-focus handlers
// up again, so the background stops the sound once more.
TEST(GameEnd, AgainRefreshesFromTheStoreAndRestoresTheFocusHandlers) {
    StoreDir dir;
    dir.write(R"({"timeCount1": 30, "gameScore1": 166666})");
    ShellFixture f(dir);
    f.toTitle();
    auto& s = f.shell();
    s.timeCount[1] = 700;
    s.timeCount[2] = 12;
    f.playLevel(3);
    ASSERT_TRUE(f.tap("options"));
    s.showPage(7);
    EXPECT_FALSE(f.find("stopPanel")->visible());
    EXPECT_EQ(static_cast<plat::TextField*>(f.find("totaltime_mc"))->text(), "11:52");
    EXPECT_EQ(static_cast<plat::TextField*>(f.find("totalscore_mc"))->text(), "166666");
    ASSERT_TRUE(f.tap("Again_btn"));
    EXPECT_EQ(s.page(), "playPage");
    EXPECT_EQ(s.timeCount[1], 30);
    EXPECT_EQ(s.timeCount[2], 12);
    int stops = count(f.logged("sound stop all"));
    f.platform().stage->deactivate();
    EXPECT_EQ(count(f.logged("sound stop all")), stops + 1);
}
