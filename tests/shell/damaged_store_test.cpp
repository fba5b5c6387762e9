/*
 * Starts the game on save stores that are damaged, obstructed or at the edge of the int range, and
 * checks that it still plays and what is left on disk. A table drives the main test: every row
 * plants something in an empty folder, then goes through the same start, play and escape, and ends
 * with its own look at the folder or the shell. The planting has to come before the ShellFixture,
 * which opens the folder. A second test lets a level's clock run into the top of the range.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <limits>

#include "shell/ShellFixture.h"
#include "support/Files.h"

using shelltest::ShellFixture;
using shelltest::StoreDir;
using shelltest::TestRoom;
using testsupport::fileNames;
using testsupport::readFile;
using testsupport::writeFile;
namespace fs = std::filesystem;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

std::string nested(int depth) {
    // Depth 2 gives {"selectCnt": 23, "x": [[]]}, so the object around the brackets is one level
    // more than depth.
    return "{\"selectCnt\": 23, \"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

struct DamagedStore {
    const char* what;
    std::function<void(const StoreDir&)> plant;
    const char* startTrace;  // the one trace line of the start, or "" for none
    bool saves;              // the escape's flushes reach the disk
    std::function<void(const StoreDir&, ShellFixture&)> after;
};

// The damaged file kept aside as it was, and a fresh store beside it.
void keptAside(const StoreDir& dir, const std::string& content) {
    EXPECT_EQ(fileNames(dir.path()), (std::vector<std::string>{"Lumbrik.json", "Lumbrik.json.unreadable-1"}));
    EXPECT_EQ(readFile(dir.path() / "Lumbrik.json.unreadable-1"), content);
}

}  // namespace

// Each store is planted, the game starts, level 3 is played for 3 s and escaped (which flushes).
TEST(DamagedStore, StartsPlaysAndKeepsWhatWasThere) {
    // The rows capture this string and the next by reference, so both are declared ahead of the
    // table and outlive it.
    const std::string deep = nested(200000);
    // 5 << 20 makes 5,242,880 characters of padding in otherwise valid JSON, so that size alone is
    // the reason to turn the file down.
    const std::string huge = "{\"selectCnt\": 23, \"pad\": \"" + std::string(5 << 20, 'x') + "\"}";
    const std::vector<DamagedStore> cases = {
        {"a folder in the file's place", [](const StoreDir& d) { fs::create_directory(d.file()); },
         "Lumbrik.json is a folder, left as it is", false,
         [](const StoreDir& d, ShellFixture&) {
             EXPECT_TRUE(fs::is_directory(d.file()));
             EXPECT_EQ(fileNames(d.path()), std::vector<std::string>{"Lumbrik.json"});
         }},
        {"a FIFO in the file's place", [](const StoreDir& d) { ASSERT_EQ(::mkfifo(d.file().c_str(), 0600), 0); },
         "Lumbrik.json is a FIFO", false,
         [](const StoreDir& d, ShellFixture&) {
             // An ordinary open of a FIFO waits for its other end, so arriving here also shows
             // that neither the start nor the flush hung on it.
             EXPECT_TRUE(fs::is_fifo(d.file()));
             EXPECT_EQ(fileNames(d.path()), std::vector<std::string>{"Lumbrik.json"});
         }},
        {"nested 200,000 deep", [&](const StoreDir& d) { d.write(deep); }, "file nested deeper than 32 levels", true,
         [&](const StoreDir& d, ShellFixture&) { keptAside(d, deep); }},
        {"larger than the cap", [&](const StoreDir& d) { d.write(huge); }, "file is larger than", true,
         [&](const StoreDir& d, ShellFixture&) { keptAside(d, huge); }},
        {"nested within the limit: kept, and written at its own size", [](const StoreDir& d) { d.write(nested(30)); },
         "", true,
         [](const StoreDir& d, ShellFixture&) {
             // nested(30) is 84 bytes: 23 before the brackets, 60 brackets and the closing brace.
             // The rewritten file must stay under 284, which leaves room for the escape's new keys
             // but not for a file that swells with its depth.
             EXPECT_LT(d.read().size(), nested(30).size() + 200);
             EXPECT_EQ(d.number("selectCnt"), 23.0);
         }},
        {"a link planted at the temporary file's name",
         [](const StoreDir& d) {
             // A save that wrote through the link would change this file, so its text is compared
             // after the flush.
             writeFile(d.path() / "victim", "not the store's");
             fs::create_symlink(d.path() / "victim", d.path() / "Lumbrik.json.tmp");
         },
         "", true,
         [](const StoreDir& d, ShellFixture&) {
             EXPECT_EQ(readFile(d.path() / "victim"), "not the store's");
             EXPECT_EQ(fileNames(d.path()), (std::vector<std::string>{"Lumbrik.json", "Lumbrik.json.tmp", "victim"}));
         }},
        {"a folder planted at the temporary file's name",
         [](const StoreDir& d) { fs::create_directory(d.path() / "Lumbrik.json.tmp"); }, "", true,
         [](const StoreDir& d, ShellFixture&) {
             EXPECT_EQ(fileNames(d.path()), (std::vector<std::string>{"Lumbrik.json", "Lumbrik.json.tmp"}));
         }},
        {"a clock at the top of the int range",
         [](const StoreDir& d) { d.write("{\"timeCount3\": 2147483646, \"timeCount4\": 2147483647}"); }, "", true,
         [](const StoreDir& d, ShellFixture& f) {
             // The level-complete page shows the count it reached; the store keeps its own.
             EXPECT_EQ(f.shell().timeCount[3], 2147483646);
             EXPECT_EQ(d.number("timeCount3"), 2147483646.0);
             // The two stored counts alone, 2147483646 and 2147483647, add up to more than an int
             // holds; the total has to stop at the maximum instead of wrapping.
             f.shell().totalScrCalculation();
             EXPECT_EQ(f.shell().overallTime, kIntMax);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the fixture and so destroyed after it: the folder is still there while
        // the platform shuts down.
        StoreDir dir;
        c.plant(dir);
        ShellFixture f(dir);
        f.toTitle();
        auto traces = f.logged("trace store Lumbrik:");
        if (*c.startTrace) {
            ASSERT_EQ(traces.size(), 1u);
            EXPECT_NE(traces[0].find(c.startTrace), std::string::npos) << traces[0];
        } else {
            EXPECT_TRUE(traces.empty());
        }

        f.playLevel(3);
        ASSERT_TRUE(f.shell().room<TestRoom>());
        f.wait(3000);
        EXPECT_GE(f.shell().timeCount[3], 3);  // never wrapped below
        f.shell().room<TestRoom>()->escapeAfter(100, 400);
        f.wait(1000);
        EXPECT_EQ(f.shell().page(), "escapepage");
        if (c.saves) {
            EXPECT_FALSE(f.logged("store flush Lumbrik").empty());
            EXPECT_TRUE(f.logged("flush failed").empty());
            EXPECT_TRUE(dir.number("timeCount3").has_value());
        } else {
            EXPECT_TRUE(f.logged("store flush Lumbrik").empty());
            EXPECT_FALSE(f.logged("flush failed").empty());
        }
        c.after(dir, f);
    }
}

TEST(DamagedStore, AClockHoldsAtTheTopOfTheRange) {
    StoreDir dir;
    dir.write("{\"timeCount3\": 2147483646}");
    ShellFixture f(dir);
    f.toTitle();
    f.playLevel(3);
    f.wait(3000);
    // The stored count is one below the maximum and three seconds pass, so plain counting would
    // overflow on the second tick.
    EXPECT_EQ(f.shell().timeCount[3], kIntMax);
    // 2147483647 seconds are 35791394 full minutes (2147483640 seconds) and 7 seconds over, shown
    // with two digits.
    EXPECT_EQ(f.shell().min[3], "35791394");
    EXPECT_EQ(f.shell().sec[3], "07");
}
