// The script header that opens a level: the taps through the title page and the level-select
// strip, so the script's own first command starts in the level.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Script.h"
#include "driver/RunScript.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(LevelHeader, OpensTheLevelOnItsPageOfTheStrip) {
    // Two levels a page; the strip opens on page 9, which holds 19 and 20.
    for (int n : {1, 2, 5, 10, 19, 20, 24}) {
        auto r = drivertest::runScript("# opening\n# level: " + std::to_string(n) +
                                           "\nexpect $lev == " + std::to_string(n) + "\nexpect $page == addlevel\n",
                                       {"--ads", "never"});
        EXPECT_EQ(r.status, 0) << "level " << n << "\n" << r.err;
    }
    // The loop above ran without ads; here the same kind of opening has to get through with them
    // set to instant.
    auto r = drivertest::runScript("# level: 1\nexpect bgClip.label == s1\n", {"--ads", "instant"});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(LevelHeader, FailuresNameTheScriptsOwnLines) {
    struct Case {
        const char* script;
        int status;
        const char* lastErr;
    };
    const Case cases[] = {
        {"# a level\n\n# level: 1\nexpect $lev == 2\n", 1, "line 4: expect $lev == 2"},
        {"# level: 1\n# args: none\nwait 0\n\nexpect bgClip.nosuch.visible == true\n", 1, "line 5: expect"},
        {"# level: 25\n", 2, "line 1: # level: 25: the level must be a number from 1 to 24"},
        {"# level: three\n", 2, "line 1: # level: three: the level must be"},
        {"wait 0\n# level: 2\n", 2, "line 2: # level: 2: one level header, before the first command"},
        {"# level: 2\n# level: 3\n", 2, "line 2: # level: 3: one level header"},
        {"# level's clock is no header\nexpect $page != addlevel\n", 0, ""},
    };
    for (const auto& c : cases) {
        auto r = drivertest::runScript(c.script, {"--ads", "never"});
        EXPECT_EQ(r.status, c.status) << c.script << "\n" << r.err;
        if (*c.lastErr) {
            EXPECT_TRUE(has(r.lastErr(), c.lastErr)) << c.script << ": " << r.lastErr();
        }
    }
}

TEST(LevelHeader, OpeningCommandsCarryTheHeadersLine) {
    std::istringstream in("# one\n# two\n# level: 1\ntap bgClip.hit1\n");
    auto s = app::parseScript(in);
    ASSERT_FALSE(s.error);
    auto opening = app::levelOpening(1);
    // The one extra command is the script's own tap. A mismatch ends the test here, as the loop
    // below indexes commands by the size of opening.
    ASSERT_EQ(s.commands.size(), opening.size() + 1);
    for (std::size_t i = 0; i < opening.size(); ++i) {
        EXPECT_EQ(s.commands[i].line, 3);
        EXPECT_TRUE(has(s.commands[i].text, "(# level: 1)")) << s.commands[i].text;
    }
    EXPECT_EQ(s.commands.back().line, 4);
    EXPECT_EQ(opening.back(), "wait 0");
    EXPECT_EQ(opening[opening.size() - 2], "tap coml.comlevel.levl1");
}

}  // namespace
