/*
 * Checks how app::windowFailure turns a kind of failure and its reason into an exit status and a
 * line of text: the reason is kept word for word, and only a missing display brings a mention of
 * --headless.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Driver.h"
#include "app/WindowFailure.h"

using Failure = plat::WindowRun::Failure;

TEST(WindowFailure, NoDisplayIsSaidOnlyWhenThereIsNoneAndEachKindHasItsStatus) {
    struct Case {
        Failure kind;
        const char* why;
        int status;
    };
    const Case cases[] = {
        {Failure::NoDisplay, "SDL found no display, only its stand-in video driver", app::kExitFailed},
        {Failure::Fonts, "missing font file /usr/share/fonts/DejaVuSans.ttf", app::kExitGameFailed},
        {Failure::Window, "cannot open a window: out of memory", app::kExitNoWindow},
        {Failure::Drawing, "cannot draw in the window: no framebuffer", app::kExitNoDrawing},
    };
    std::set<int> statuses;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        app::WindowFailureReport r = app::windowFailure(c.kind, c.why);
        EXPECT_EQ(r.status, c.status);
        statuses.insert(r.status);
        EXPECT_EQ(r.line.rfind("roomescape: ", 0), 0u) << r.line;
        EXPECT_NE(r.line.find(c.why), std::string::npos) << r.line;
        bool noDisplay = c.kind == Failure::NoDisplay;
        // Only the first row's reason contains these words itself, so a match in another row would
        // come from text the report added.
        EXPECT_EQ(r.line.find("no display") != std::string::npos, noDisplay) << r.line;
        EXPECT_EQ(r.line.find("--headless") != std::string::npos, noDisplay) << r.line;
    }
    // The comparison with the named constants would still pass if two of them had the same value;
    // the set would then be smaller.
    EXPECT_EQ(statuses.size(), std::size(cases)) << "two kinds share a status";
}
