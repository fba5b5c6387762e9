/*
 * Checks the small services that show what they did through the event log: the log itself, the
 * headless sound and host, the browser and the settings. Most tests run a few calls and compare
 * the logged lines, with their clock times, word for word. The settings tests need no log and
 * check return values instead.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessHost.h"
#include "platform/backend/headless/HeadlessSound.h"
#include "platform/services/Browser.h"
#include "platform/services/Settings.h"
#include "platform/support/ServiceFixture.h"

using namespace testsupport;

namespace {

TEST(EventLog, WritesTimedLinesToTheStream) {
    plat::Clock clock;
    std::ostringstream out;
    plat::EventLog log(clock, out);
    log.write("page", "title");
    clock.advanceBy(1234);
    log.trace("level 11 loaded");
    // The line break in the text comes out as a space, so the tail cannot pass for a log line of
    // its own.
    log.write("http", "failed http://x/ reason\nt=0 app exit");  // one effect is one line
    EXPECT_EQ(out.str(),
              "t=0 page title\n"
              "t=1234 trace level 11 loaded\n"
              "t=1234 http failed http://x/ reason t=0 app exit\n");
}

TEST(EventLog, ASinkTakesTheLinesInstead) {
    LoggedClock lc;
    lc.log.write("store", "flush Lumbrik");
    EXPECT_EQ(lc.lines, std::vector<std::string>{"t=0 store flush Lumbrik"});
    EXPECT_EQ(lc.out.str(), "");
}

TEST(HeadlessServices, LogTheirEffects) {
    LoggedClock lc;
    plat::HeadlessSound sound(lc.log);
    plat::Browser browser(lc.log);
    plat::HeadlessHost host(lc.log);
    sound.playLoop("bgsound");
    sound.stopAll();
    browser.open("https://example.invalid/store");
    EXPECT_FALSE(host.exitRequested());
    host.exit();
    // The second call adds no line, as the exact list below shows.
    host.exit();  // the app ends once
    EXPECT_TRUE(host.exitRequested());
    EXPECT_EQ(lc.lines, (std::vector<std::string>{"t=0 sound play bgsound loop", "t=0 sound stop all",
                                                  "t=0 browser open https://example.invalid/store", "t=0 app exit"}));
}

TEST(HeadlessServices, TheBrowserHandsOnlyWebAddressesToTheOpener) {
    LoggedClock lc;
    plat::Browser browser(lc.log);
    std::vector<std::string> opened;
    browser.setOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://example.invalid/a", "HTTP://example.invalid/b", "file:///etc/passwd",
                            "javascript:alert(1)", "-oProxyCommand=x"})
        browser.open(url);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/a", "HTTP://example.invalid/b"}));
    EXPECT_EQ(lc.linesWith("browser open ").size(), 5u);  // every request is still logged
}

TEST(Settings, OverridesOnlyKnownKeys) {
    plat::Settings s;
    s.define("levelServer", "http://127.0.0.1:8080/");
    s.define("bannerID", "banner-unit");
    EXPECT_TRUE(s.override("levelServer", "http://127.0.0.1:9/"));
    // A refused override does not create the key either, so a misspelt name stays unknown.
    EXPECT_FALSE(s.override("levelServr", "typo"));
    EXPECT_FALSE(s.known("levelServr"));
    EXPECT_EQ(s.get("levelServer"), "http://127.0.0.1:9/");
    EXPECT_EQ(s.get("nothing"), "");
}

TEST(Settings, GetIntFallsBackUnlessTheWholeValueIsANumber) {
    plat::Settings s;
    // The fallback is 7, a number no valid case yields. Trailing text as in "12ms" and a leading
    // space as in " 5" both spoil the value, so nothing is parsed in part.
    const std::pair<std::string, long> cases[] = {{"1500", 1500}, {"-3", -3}, {"", 7},
                                                  {"12ms", 7},    {"x", 7},   {" 5", 7}};
    for (auto& [text, expected] : cases) {
        // Defining the same key again replaces its value.
        s.define("k", text);
        EXPECT_EQ(s.getInt("k", 7), expected) << "'" << text << "'";
    }
    EXPECT_EQ(s.getInt("unknown", 9), 9);
}

}  // namespace
