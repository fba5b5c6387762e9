// The shell's pages as a player reads them: no text under a clip drawn over it, none past its box.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/ShellFixture.h"
#include "support/Readable.h"

using shelltest::ShellFixture;
using shelltest::StoreDir;
using shelltest::TestRoom;

// One shell is walked through its pages, so each step starts from where the one before it left off
// and the order of the table matters. Faults from all steps are gathered first and judged once at
// the end, so a fault on an early page does not hide those on later ones.
TEST(ShellLayout, EveryPageIsReadable) {
    StoreDir dir;
    ShellFixture f(dir);
    testsupport::Readable readable;
    std::string why;
    ASSERT_TRUE(readable.open(&why)) << why;
    struct Step {
        const char* where;
        std::function<void()> go;
    };
    const std::vector<Step> steps = {
        {"the title page", [&] { f.toTitle(); }},
        {"the title page, its panel's list scrolled",
         [&] {
             f.tap("gamesPanel_mc.up_mc");
             f.wait(600);
         }},
        {"the title page, asked to leave the panel",
         [&] {
             f.tap("gamesPanel_mc.close_mc");
             f.wait(800);
         }},
        {"the level-select page",
         [&] {
             f.tap("play_btn");
             f.wait(1100);
         }},
        {"the game page",
         [&] {
             f.shell().levelSelected(3);
             f.wait(1000);
         }},
        {"the options panel",
         [&] {
             f.tap("options");
             f.wait(800);
         }},
        {"the escape page",
         [&] {
             // The panel opened by the step before is closed first, and the wait comes before the
             // room is told to escape.
             f.tap("optionsPanel.closeOp");
             f.wait(800);
             f.shell().room<TestRoom>()->escapeAfter(100, 400);
             f.wait(1000);
         }},
    };
    std::map<std::string, std::string> found;
    for (const auto& s : steps) {
        s.go();
        readable.collect(*f.platform().stage, f.shell(), s.where, found);
    }
    // Shows that the walk got to its last page; had a step gone astray, an empty `found` would
    // prove little.
    EXPECT_EQ(f.shell().page(), "escapepage");
    testsupport::expectOnlyKnown(found, {});
}
