#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/SaveStore.h"
#include "shell/ShellFixture.h"
#include "support/Files.h"
#include "support/StoreText.h"

using shelltest::ShellFixture;
using shelltest::StoreDir;
using shelltest::TestRoom;
using testsupport::fileNames;
using testsupport::readFile;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCap = 4u << 20;  // what a start reads at most

// Level n played for 3 s and escaped, which flushes the store.
void escapeLevel(ShellFixture& f, int n) {
    f.playLevel(n);
    ASSERT_TRUE(f.shell().room<TestRoom>());
    f.wait(3000);
    f.shell().room<TestRoom>()->escapeAfter(100, 400);
    f.wait(1000);
    ASSERT_EQ(f.shell().page(), "escapepage");
}

struct GameRun {
    int status = -1;
    std::string out, err;
};

// The game binary plays level 1 through to its escape on the store folder `store`.
GameRun playLevel1(const fs::path& store) {
    testsupport::TempDir run;
    const fs::path script = fs::path(TEST_SOURCE_DIR) / "tests" / "scripts" / "level1" / "walkthrough.script";
    std::string cmd = std::string("\"") + ROOMESCAPE_BINARY + "\" --headless --script \"" + script.string() +
                      "\" --store \"" + store.string() + "\" --ads instant </dev/null >\"" +
                      (run.path() / "out").string() + "\" 2>\"" + (run.path() / "err").string() + "\"";
    int rc = std::system(cmd.c_str());
    GameRun r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = readFile(run.path() / "out");
    r.err = readFile(run.path() / "err");
    return r;
}

}  // namespace

// A store near the reader's cap written by someone else, without space: one entry a line
// would pass the cap and the next start would set the whole store aside.
TEST(StoreAtTheCap, AnEscapeWritesWhatTheNextStartReadsWhole) {
    struct Case {
        const char* what;
        std::size_t bytes;
        std::string head;
    };
    const std::vector<Case> cases = {
        {"just under the cap, the level's first escape adds its entries", kCap - 64, "\"selectCnt\":19,"},
        // The counter as the game writes it, 19.0: one written 19 by another hand grows by two bytes.
        {"right at the cap, the level's entries already in it", kCap,
         "\"gameScore3\":80645,\"selectCnt\":19.0,\"timeCount3\":3,"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreDir dir;
        const std::string text = testsupport::storeTextOf(c.bytes, 1, c.head);
        ASSERT_EQ(text.size(), c.bytes);
        dir.write(text);
        {
            ShellFixture f(dir);
            f.toTitle();
            ASSERT_TRUE(f.logged("trace store").empty());
            escapeLevel(f, 3);
            EXPECT_FALSE(f.logged("store flush Lumbrik").empty());
            EXPECT_TRUE(f.logged("trace store").empty());
        }
        EXPECT_LE(fs::file_size(dir.file()), kCap);

        // Started again: nothing set aside, every entry there.
        ShellFixture again(dir);
        again.toTitle();
        EXPECT_TRUE(again.logged("trace store").empty());
        EXPECT_EQ(fileNames(dir.path()), std::vector<std::string>{"Lumbrik.json"});
        EXPECT_GT(again.shell().gameScore[3], 0);
        EXPECT_GE(again.shell().timeCount[3], 3);
        auto& store = again.shell().sharedObj();
        std::size_t missing = 0;
        const auto planted = nlohmann::json::parse(text);
        for (auto& [k, v] : planted.items()) missing += store.has(k) ? 0 : 1;
        EXPECT_EQ(missing, 0u);
    }
}

// Past the cap, the game's own numbers go first; a text under one of its keys is no score and
// goes with the rest, and the file it had its only copy in is kept.
TEST(StoreAtTheCap, AnEscapeKeepsTheGamesNumbersFirst) {
    StoreDir dir;
    const std::string text = "{\"gameScore5\":\"" + std::string(kCap - 40, '9') + "\",\"selectCnt\":19.0}";
    ASSERT_LE(text.size(), kCap);
    dir.write(text);
    {
        ShellFixture f(dir);
        f.toTitle();
        escapeLevel(f, 3);
        EXPECT_TRUE(f.logged("flush failed").empty());
        // Each flush says what it left out; the old file is kept once.
        auto traces = f.logged("trace store Lumbrik:");
        EXPECT_EQ(traces.size(), f.logged("store flush Lumbrik").size());
        for (auto& t : traces) EXPECT_NE(t.find("1 entry left out"), std::string::npos) << t;
        EXPECT_EQ(f.logged("kept aside as Lumbrik.json.trimmed-1").size(), 1u);
    }
    ShellFixture again(dir);
    again.toTitle();
    EXPECT_TRUE(again.logged("trace store").empty());
    EXPECT_GT(again.shell().gameScore[3], 0);
    EXPECT_EQ(again.shell().selectCnt, 19.0);
    EXPECT_FALSE(again.shell().sharedObj().has("gameScore5"));
    EXPECT_TRUE(readFile(dir.path() / "Lumbrik.json.trimmed-1") == text);
}

// The first game holds the store folder as the game binary does for its whole run; a second
// game started meanwhile leaves, and the first one's flushes are what the store holds.
TEST(OneGamePerStore, ASecondGameLeavesAndWritesNothing) {
    StoreDir dir;
    {
        plat::StoreLock lock(dir.path());
        ASSERT_EQ(lock.state(), plat::StoreLock::State::Held) << lock.why();
        ShellFixture first(dir);
        first.toTitle();
        escapeLevel(first, 3);
        const std::string before = dir.read();
        const auto names = fileNames(dir.path());

        GameRun second = playLevel1(dir.path());
        EXPECT_EQ(second.status, 3) << second.err;
        EXPECT_EQ(second.err, "roomescape: the store folder " + dir.path().string() + " is in use by another game\n");
        EXPECT_EQ(second.out, "");
        EXPECT_EQ(dir.read(), before);
        EXPECT_EQ(fileNames(dir.path()), names);

        // The first game plays on and saves on.
        first.shell().showPage("playPage");
        first.wait(0);
        escapeLevel(first, 10);
        EXPECT_TRUE(first.logged("flush failed").empty());
        EXPECT_TRUE(dir.number("gameScore3").has_value());
        EXPECT_TRUE(dir.number("gameScore10").has_value());
    }

    // Once the first has ended, a new game takes the store and keeps what the first wrote.
    GameRun next = playLevel1(dir.path());
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(dir.number("gameScore1"), 80645.0);
    EXPECT_TRUE(dir.number("gameScore3").has_value());
    EXPECT_TRUE(dir.number("gameScore10").has_value());
}
