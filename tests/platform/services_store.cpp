/*
 * Tests the save store against real files in a temporary folder. Values set on a store stay in
 * memory until flush() writes them out as one JSON file, and opening another store on the same
 * folder and name reads them back, which stands for the next run of the program. Failure cases
 * check that a failed flush leaves the old file as it was, and that an unreadable file is renamed,
 * not lost. The log tells the outcomes apart: a "store flush" line for success, a trace line for
 * trouble.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

#include "platform/services/SaveStore.h"
#include "platform/support/ServiceFixture.h"

using namespace testsupport;
using plat::SaveStore;

namespace {

struct StoreTest : ::testing::Test {
    LoggedClock lc;
    TempDir tmp;
    std::filesystem::path file(const std::string& name = "Lumbrik") const { return tmp.path() / (name + ".json"); }
    // Each call makes an independent store that reads the file afresh; nothing is shared with an
    // earlier one but the disk and the log.
    SaveStore open(const std::string& name = "Lumbrik") { return SaveStore(tmp.path(), name, lc.log); }
};

// Comparing with == would take -0.0 and 0.0 for equal, so the bytes are compared to catch a lost
// sign.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(StoreTest, FlushedNumbersReadBackExactly) {
    const std::vector<std::pair<std::string, double>> values = {
        {"selectCnt", 19},
        {"zero", 0.0},
        {"negativeZero", -0.0},
        {"tenth", 0.1},
        {"third", 1.0 / 3.0},
        {"huge", 1e300},
        {"tiny", std::numeric_limits<double>::denorm_min()},
        {"largestExactInteger", 9007199254740992.0},
        {"negative", -123.456},
        {"max", std::numeric_limits<double>::max()},
    };
    {
        // The store ends with this block, so the values checked afterwards can come only from the
        // file.
        auto s = open();
        for (auto& [k, v] : values) s.set(k, v);
        s.set("bigWhole", int64_t{9007199254740993});  // not a double: must stay a whole number
        ASSERT_TRUE(s.flush());
    }
    EXPECT_TRUE(lc.logged("t=0 store flush Lumbrik"));

    auto back = open();
    for (auto& [k, v] : values) {
        auto n = back.number(k);
        ASSERT_TRUE(n.has_value()) << k;
        EXPECT_TRUE(sameBits(*n, v)) << k << ": " << *n << " != " << v;
    }
    EXPECT_EQ(back.get("bigWhole"), nlohmann::json(int64_t{9007199254740993}));
    EXPECT_FALSE(back.has("missing"));
    EXPECT_FALSE(back.number("missing").has_value());
}

TEST_F(StoreTest, FlushReplacesTheFileAndLeavesNoTemporary) {
    auto s = open();
    s.set("gameScore1", 10);
    ASSERT_TRUE(s.flush());
    // The second flush meets an existing file, which is where replacing differs from creating.
    s.set("gameScore1", 20);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(fileNames(tmp.path()), std::vector<std::string>{"Lumbrik.json"});
    auto doc = nlohmann::json::parse(readFile(file()));
    EXPECT_EQ(doc, nlohmann::json({{"gameScore1", 20}}));
}

// Files this process writes may grow to `bytes` and no further; a write past that fails with
// EFBIG rather than killing the process. Both are put back at the end of the scope.
class FileSizeLimit {
public:
    // Check ok() before relying on the limit, because the constructor does not throw when setting
    // it fails.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Ignored before the limit goes down, since the default action of this signal ends the
        // process.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        lower.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        // Put back after the limit, so there is no moment with a low limit and the deadly default
        // action together.
        std::signal(SIGXFSZ, oldSignal_);
    }
    // A copy would restore the old limit and signal handler when it ended, while the original
    // still counted on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
    bool ok_ = false;
};

TEST_F(StoreTest, AFlushCutShortLeavesTheStoreAsItWas) {
    auto s = open();
    s.set("selectCnt", 20);
    s.set("gameScore1", 80645);
    ASSERT_TRUE(s.flush());
    const std::string before = readFile(file());
    lc.lines.clear();

    // 1 << 20 is 1 MiB of text against a limit of 64 KiB, so the write breaks off partway.
    s.set("name", std::string(1 << 20, 'x'));
    // Declared outside the block, so that the checks run after the limit has been lifted.
    bool flushed = true;
    {
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.ok());
        flushed = s.flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(fileNames(tmp.path()), std::vector<std::string>{"Lumbrik.json"});
    EXPECT_TRUE(lc.linesWith("store flush").empty());
    EXPECT_EQ(lc.linesWith("trace store Lumbrik: flush failed").size(), 1u);
}

TEST_F(StoreTest, NothingIsWrittenBeforeAFlush) {
    auto s = open();
    s.set("a", 1);
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(lc.lines.empty());
}

TEST_F(StoreTest, AMissingFolderIsCreatedAtTheFirstFlush) {
    auto dir = tmp.path() / "not" / "yet";
    SaveStore s(dir, "Lumbrik", lc.log);
    EXPECT_FALSE(std::filesystem::exists(dir));  // opening alone creates nothing
    s.set("timeCount3", 42);
    ASSERT_TRUE(s.flush());
    // The number was set as an integer and is read back as a double.
    EXPECT_EQ(SaveStore(dir, "Lumbrik", lc.log).number("timeCount3"), 42.0);
}

TEST_F(StoreTest, AFlushTheDiskRefusesFailsWithATrace) {
    // A plain file in the folder's place makes creating the folder fail whatever rights the tests
    // run with.
    writeFile(tmp.path() / "blocker", "a file where the folder should be");
    SaveStore s(tmp.path() / "blocker", "Lumbrik", lc.log);
    s.set("a", 1);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(lc.linesWith("store flush").size(), 0u);
    EXPECT_EQ(lc.linesWith("trace store Lumbrik: flush failed").size(), 1u);
}

TEST_F(StoreTest, ReloadDropsUnflushedChanges) {
    auto s = open();
    s.set("a", 1);
    ASSERT_TRUE(s.flush());
    s.set("a", 2);
    s.set("b", 3);
    // Goes back to the file's contents: the changed key returns to 1 and the key that was never
    // flushed disappears.
    s.reload();
    EXPECT_EQ(s.number("a"), 1.0);
    EXPECT_FALSE(s.has("b"));
}

struct Damage {
    const char* what;
    // Read as a C string, so a sample cannot contain a zero byte.
    const char* text;
};

TEST_F(StoreTest, AnUnreadableFileOpensEmptyAndIsKeptAside) {
    // The array and the bare number are valid JSON, but a store needs an object at the top, so
    // they count as damage just like broken text.
    const Damage cases[] = {
        {"garbage", "\x01\x02 not json at all"},
        {"truncated", "{\"selectCnt\": 20, \"gameScore1\""},
        {"array", "[1, 2, 3]"},
        {"bare number", "42"},
        {"empty", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, so the number of the kept file starts at 1 again.
        TempDir dir;
        lc.lines.clear();
        writeFile(dir.path() / "Lumbrik.json", c.text);

        SaveStore s(dir.path(), "Lumbrik", lc.log);
        EXPECT_FALSE(s.has("selectCnt"));
        EXPECT_EQ(fileNames(dir.path()), std::vector<std::string>{"Lumbrik.json.unreadable-1"});
        EXPECT_EQ(readFile(dir.path() / "Lumbrik.json.unreadable-1"), c.text);
        ASSERT_EQ(lc.lines.size(), 1u);
        EXPECT_NE(lc.lines[0].find("trace store Lumbrik:"), std::string::npos);
        EXPECT_NE(lc.lines[0].find("kept aside as Lumbrik.json.unreadable-1"), std::string::npos);

        // The store works on as a fresh one.
        s.set("selectCnt", 19);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(SaveStore(dir.path(), "Lumbrik", lc.log).number("selectCnt"), 19.0);
    }
}

TEST_F(StoreTest, AKeptAsideFileIsNeverOverwritten) {
    writeFile(file(), "first damage");
    // The temporary store is gone at once; opening it is enough to move the damaged file away. The
    // second round then finds -1 taken and uses -2.
    open();
    writeFile(file(), "second damage");
    open();
    EXPECT_EQ(readFile(tmp.path() / "Lumbrik.json.unreadable-1"), "first damage");
    EXPECT_EQ(readFile(tmp.path() / "Lumbrik.json.unreadable-2"), "second damage");
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// A wrong kind of value is not damage: has() is true even for null, while number() gives nothing
// for text, arrays, null, objects and true.
TEST_F(StoreTest, ValuesOfAnotherKindAreKeptButAreNoNumbers) {
    writeFile(file(), R"({"gameScore1": "ten", "gameScore2": [1], "gameScore3": null,
                          "gameScore4": {"x": 1}, "gameScore5": true, "gameScore6": 7})");
    auto s = open();
    EXPECT_EQ(fileNames(tmp.path()), std::vector<std::string>{"Lumbrik.json"});  // not damaged
    EXPECT_TRUE(lc.lines.empty());
    for (const char* k : {"gameScore1", "gameScore2", "gameScore3", "gameScore4", "gameScore5"}) {
        EXPECT_TRUE(s.has(k)) << k;
        EXPECT_FALSE(s.number(k).has_value()) << k;
    }
    EXPECT_EQ(s.get("gameScore1"), nlohmann::json("ten"));
    EXPECT_EQ(s.number("gameScore6"), 7.0);
    // A flush carries them over unchanged.
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(open().get("gameScore2"), nlohmann::json::array({1}));
}

TEST_F(StoreTest, TextWithABadByteDoesNotStopTheFlush) {
    auto s = open();
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump() throws on it by default.
    // The flush replaces it, so one bad name does not cost the other values.
    s.set("name", std::string("bad \xff byte"));
    s.set("gameScore1", 5);
    ASSERT_TRUE(s.flush());
    auto back = open();
    EXPECT_EQ(back.number("gameScore1"), 5.0);
    EXPECT_EQ(back.get("name"), nlohmann::json("bad \xef\xbf\xbd byte"));  // the byte became U+FFFD
}

}  // namespace
