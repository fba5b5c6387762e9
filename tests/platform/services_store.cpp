/*
 * Runs SaveStore and StoreLock against real folders and checks three things: what is on disk, what
 * a newly opened store reads back, and which lines reach the event log. The usual path is set,
 * then flush, then a second store on the same folder, because only a new store shows what the file
 * really holds. Failing flushes are provoked with a file size limit, a blocked folder, oversized
 * entries or values that JSON cannot carry, and must leave the earlier file byte for byte. The
 * lock tests cover holding, moving, a killed holder and places where no lock file can be made.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include "platform/services/SaveStore.h"
#include "platform/support/ServiceFixture.h"
#include "support/StoreText.h"

using namespace testsupport;
using plat::SaveStore;

namespace {

// Each test gets its own folder and log. Calling open() again with the same name stands for the
// next start of the game: it shares nothing with the earlier store but the folder and the log.
struct StoreTest : ::testing::Test {
    LoggedClock lc;
    TempDir tmp;
    std::filesystem::path file(const std::string& name = "Lumbrik") const { return tmp.path() / (name + ".json"); }
    SaveStore open(const std::string& name = "Lumbrik") { return SaveStore(tmp.path(), name, lc.log); }
};

// Plain == would take -0.0 for 0.0 and so miss a lost sign; comparing the bytes does not.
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
        auto s = open();
        for (auto& [k, v] : values) s.set(k, v);
        s.set("bigWhole", int64_t{9007199254740993});  // not a double: must stay a whole number
        ASSERT_TRUE(s.flush());
    }
    EXPECT_TRUE(lc.logged("t=0 store flush Lumbrik"));

    auto back = open();
    for (auto& [k, v] : values) {
        auto n = back.number(k);
        // Stops the test here when the value is absent, since the next line dereferences the
        // optional.
        ASSERT_TRUE(n.has_value()) << k;
        EXPECT_TRUE(sameBits(*n, v)) << k << ": " << *n << " != " << v;
    }
    // The nearest double is 9007199254740992, so a detour through double anywhere between set and
    // get would show up here as a difference of one.
    EXPECT_EQ(back.get("bigWhole"), nlohmann::json(int64_t{9007199254740993}));
    EXPECT_FALSE(back.has("missing"));
    EXPECT_FALSE(back.number("missing").has_value());
}

TEST_F(StoreTest, FlushReplacesTheFileAndLeavesNoTemporary) {
    auto s = open();
    s.set("gameScore1", 10);
    ASSERT_TRUE(s.flush());
    s.set("gameScore1", 20);
    ASSERT_TRUE(s.flush());
    // The whole folder is listed, so a temporary file left beside the store under any name fails
    // this.
    EXPECT_EQ(fileNames(tmp.path()), std::vector<std::string>{"Lumbrik.json"});
    auto doc = nlohmann::json::parse(readFile(file()));
    EXPECT_EQ(doc, nlohmann::json({{"gameScore1", 20}}));
}

// Files this process writes may grow to `bytes` and no further; a write past that fails with
// EFBIG rather than killing the process. Both are put back at the end of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // This must come before the limit is lowered: by default SIGXFSZ ends the process, and
        // with the signal ignored the write returns an error that flush can report.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        // Only the soft limit goes down. An unprivileged process may raise it again up to the hard
        // limit, but could not undo a lowered hard limit.
        lower.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    // Undone in reverse order, so at no moment is the low limit in force while the signal can
    // kill.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    // A copy would restore the limit and the signal handler a second time, possibly in the middle
    // of another scope.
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
    // Drops the line of the successful flush, so the counts below belong to the failing one alone.
    lc.lines.clear();

    // 1,048,576 bytes against a limit of 65,536: the write starts normally and breaks off partway.
    s.set("name", std::string(1 << 20, 'x'));
    bool flushed = true;
    {
        // The limit ends with this block, before the checks, so nothing they write is cut short. A
        // failed ASSERT returns from the test but still runs the destructor.
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.ok());
        flushed = s.flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(fileNames(tmp.path()), std::vector<std::string>{"Lumbrik.json"});
    // The two searches cannot match each other's lines: the failure trace has the store's name
    // between "store" and "flush".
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
    EXPECT_EQ(SaveStore(dir, "Lumbrik", lc.log).number("timeCount3"), 42.0);
}

TEST_F(StoreTest, AFlushTheDiskRefusesFailsWithATrace) {
    // A plain file in the folder's place fails for every user, whereas permission bits would not
    // stop root.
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
    s.reload();
    EXPECT_EQ(s.number("a"), 1.0);
    // A key that was never flushed must vanish on reload, not just fall back to some default.
    EXPECT_FALSE(s.has("b"));
}

struct Damage {
    const char* what;
    const char* text;
};

TEST_F(StoreTest, AnUnreadableFileOpensEmptyAndIsKeptAside) {
    // The array and the bare number are valid JSON. They count as damage because a store must be
    // an object of named entries.
    const Damage cases[] = {
        {"garbage", "\x01\x02 not json at all"},
        {"truncated", "{\"selectCnt\": 20, \"gameScore1\""},
        {"array", "[1, 2, 3]"},
        {"bare number", "42"},
        {"empty", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the number in the kept-aside name starts at 1 every time.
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
    // Opening alone moves the damaged file away. The second open finds the -1 name taken and goes
    // on to -2, and neither writes a new store file, as the last check shows.
    open();
    writeFile(file(), "second damage");
    open();
    EXPECT_EQ(readFile(tmp.path() / "Lumbrik.json.unreadable-1"), "first damage");
    EXPECT_EQ(readFile(tmp.path() / "Lumbrik.json.unreadable-2"), "second damage");
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(StoreTest, ValuesOfAnotherKindAreKeptButAreNoNumbers) {
    writeFile(file(), R"({"gameScore1": "ten", "gameScore2": [1], "gameScore3": null,
                          "gameScore4": {"x": 1}, "gameScore5": true, "gameScore6": 7})");
    auto s = open();
    EXPECT_EQ(fileNames(tmp.path()), std::vector<std::string>{"Lumbrik.json"});  // not damaged
    EXPECT_TRUE(lc.lines.empty());
    // has() asks only whether the key is there, so even the null in gameScore3 counts, while
    // number() yields nothing for each of these five kinds.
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
    // 0xFF occurs nowhere in valid UTF-8. The one byte comes back as the three bytes of U+FFFD, so
    // this 10-byte text returns with 12.
    s.set("name", std::string("bad \xff byte"));
    s.set("gameScore1", 5);
    ASSERT_TRUE(s.flush());
    auto back = open();
    EXPECT_EQ(back.number("gameScore1"), 5.0);
    EXPECT_EQ(back.get("name"), nlohmann::json("bad \xef\xbf\xbd byte"));  // the byte became U+FFFD
}

}  // namespace

namespace {

constexpr std::size_t kCap = 4u << 20;  // what a start reads at most

// `n` small entries "kNNNNNNN": "x": one a line, they pass the cap long before the same
// entries written without space do.
void fill(SaveStore& s, int n) {
    // "k", seven digits and the closing zero take 9 bytes, and even the largest int would need
    // only 12. The zero padding makes key order the same as number order.
    char key[16];
    for (int i = 0; i < n; ++i) {
        std::snprintf(key, sizeof key, "k%07d", i);
        s.set(key, "x");
    }
}

// rfind with position 0 tries the start of the key only, so this is a prefix test. The value plays
// no part.
bool isOwn(const std::string& k, const nlohmann::json&) { return k == "selectCnt" || k.rfind("gameScore", 0) == 0; }

TEST_F(StoreTest, AFlushNearTheCapWritesWhatTheNextStartReadsWhole) {
    // 270,000 small entries: 5.1 MB one a line, 4.05 MB (under the cap) without space.
    auto s = open();
    // An entry such as "k0000000":"x" with its comma is 15 bytes without space, so 270,000 make
    // 4,050,000, under the cap of 4,194,304. With indent, space and line break it is 19 bytes,
    // which makes 5,130,000 and would pass it.
    fill(s, 270000);
    s.set("selectCnt", 20);
    ASSERT_TRUE(s.flush());
    EXPECT_LE(std::filesystem::file_size(file()), kCap);
    EXPECT_TRUE(lc.linesWith("trace").empty());

    auto back = open();
    EXPECT_EQ(fileNames(tmp.path()), std::vector<std::string>{"Lumbrik.json"});  // nothing set aside
    EXPECT_EQ(back.number("selectCnt"), 20.0);
    EXPECT_EQ(back.get("k0000000"), nlohmann::json("x"));
    EXPECT_EQ(back.get("k0269999"), nlohmann::json("x"));
    // A small store stays one entry a line.
    auto small = SaveStore(tmp.path(), "Small", lc.log);
    small.set("selectCnt", 19);
    small.set("gameScore1", 5);
    ASSERT_TRUE(small.flush());
    EXPECT_EQ(readFile(file("Small")), "{\n  \"gameScore1\": 5,\n  \"selectCnt\": 19\n}\n");
}

TEST_F(StoreTest, AStorePastTheCapKeepsItsOwnEntriesFirst) {
    // Written by someone else right at the cap; the game's entries then push it past.
    const std::string before = storeTextOf(kCap, 13000);
    writeFile(file(), before);
    auto s = open();
    ASSERT_TRUE(s.has("k0000000"));
    // Tells the store which entries must stay when a flush has to leave some out; without it
    // selectCnt and the scores would have no claim over the k entries.
    s.keepFirst(isOwn);
    s.set("selectCnt", 21);
    // With selectCnt these are 25 entries, 486 bytes even without space, on top of a text that
    // already fills the cap.
    for (int n = 1; n <= 24; ++n) s.set("gameScore" + std::to_string(n), 80645);
    ASSERT_TRUE(s.flush());

    EXPECT_LE(std::filesystem::file_size(file()), kCap);
    auto back = open();
    EXPECT_EQ(back.number("selectCnt"), 21.0);
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(back.number("gameScore" + std::to_string(n)), 80645.0) << n;
    EXPECT_TRUE(back.has("k0000000"));  // the others as far as they fit
    auto traces = lc.linesWith("trace store Lumbrik:");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("1 entry left out to stay within the 4194304-byte cap"), std::string::npos) << traces[0];
    // The entry left out had its only copy in the old file: that file is kept as it was.
    EXPECT_NE(traces[0].find("kept aside as Lumbrik.json.trimmed-1"), std::string::npos) << traces[0];
    // Compared inside EXPECT_TRUE, so a mismatch does not print two texts of about 4 MB.
    EXPECT_TRUE(readFile(tmp.path() / "Lumbrik.json.trimmed-1") == before);

    // An entry of this run's own that does not fit has no copy to keep.
    lc.lines.clear();
    s.set("zzz", std::string(60000, 'z'));
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(lc.linesWith("left out to stay within").size(), 1u);
    EXPECT_EQ(lc.linesWith("kept aside").size(), 0u);
    EXPECT_FALSE(open().has("zzz"));
    // The extra parentheses are needed: the macro would take the comma between the two names as
    // the start of another argument.
    EXPECT_EQ(fileNames(tmp.path()), (std::vector<std::string>{"Lumbrik.json", "Lumbrik.json.trimmed-1"}));
}

TEST_F(StoreTest, AFlushThatCannotBeMadeSoundKeepsTheOldFile) {
    struct Unsound {
        const char* what;
        std::function<void(SaveStore&)> spoil;
        const char* why;
    };
    // In each case the flush must refuse as a whole instead of writing something smaller or
    // altered. The first value alone is as long as the cap and sits under a key that isOwn keeps,
    // so leaving out other entries cannot help. JSON has no NaN or infinity, and the library
    // writes both as null.
    const std::vector<Unsound> cases = {
        {"the entries kept first alone pass the cap", [](SaveStore& s) { s.set("gameScore3", std::string(kCap, '9')); },
         "the entries kept first alone pass"},
        {"a number that would come back as null",
         [](SaveStore& s) { s.set("gameScore3", std::numeric_limits<double>::quiet_NaN()); },
         "would not read back as held"},
        {"an infinite number", [](SaveStore& s) { s.set("timeCount3", std::numeric_limits<double>::infinity()); },
         "would not read back as held"},
        {"two keys that would read back as one",
         [](SaveStore& s) {
             // Both bad bytes turn into U+FFFD, so the two keys would become the same text and one
             // value would be lost. A single bad byte in a value, by contrast, is let through.
             s.set("name\xff", 1);
             s.set("name\xfe", 2);
         },
         "would not read back as held"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        SaveStore s(dir.path(), "Lumbrik", lc.log);
        s.keepFirst(isOwn);
        s.set("selectCnt", 20);
        // Puts a good file in place first; otherwise there would be nothing for the refused flush
        // to preserve.
        ASSERT_TRUE(s.flush());
        const std::string before = readFile(dir.path() / "Lumbrik.json");
        lc.lines.clear();

        c.spoil(s);
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(readFile(dir.path() / "Lumbrik.json"), before);
        EXPECT_EQ(fileNames(dir.path()), std::vector<std::string>{"Lumbrik.json"});
        ASSERT_EQ(lc.lines.size(), 1u);
        EXPECT_NE(lc.lines[0].find("trace store Lumbrik: flush failed: "), std::string::npos) << lc.lines[0];
        EXPECT_NE(lc.lines[0].find(c.why), std::string::npos) << lc.lines[0];
    }
}

using plat::StoreLock;

TEST_F(StoreTest, OneLockOfAFolderAtATime) {
    auto dir = tmp.path() / "new";
    {
        StoreLock first(dir);
        ASSERT_EQ(first.state(), StoreLock::State::Held) << first.why();
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / StoreLock::kFileName));  // the folder made for it
        // A second lock in the same process is refused too, which classic fcntl record locks would
        // not do, as they belong to the process. The refused temporary ends with this statement
        // and must not release the first one's hold.
        EXPECT_EQ(StoreLock(dir).state(), StoreLock::State::InUse);
        // Moving hands the hold over without a gap. Both objects are destroyed at the end of the
        // block, and the folder must then be free.
        StoreLock moved(std::move(first));
        EXPECT_EQ(StoreLock(dir).state(), StoreLock::State::InUse);
    }
    // The lock file stays behind, and the next game takes it.
    EXPECT_EQ(StoreLock(dir).state(), StoreLock::State::Held);
}

TEST_F(StoreTest, ALockOfAKilledProcessDoesNotBlock) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StoreLock held(tmp.path());
        // SIGKILL runs no destructor, so only the system can release the lock. If the lock was not
        // obtained, the child leaves through _exit and never returns into the test runner it was
        // forked from.
        if (held.state() == StoreLock::State::Held) ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a child killed while holding the lock from one that exited with 1; without this the
    // final check could pass with no lock ever held.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child never held the lock";
    // The leftover file is still there, so its mere presence must not count as a lock in use.
    ASSERT_TRUE(std::filesystem::exists(tmp.path() / StoreLock::kFileName));
    EXPECT_EQ(StoreLock(tmp.path()).state(), StoreLock::State::Held);
}

TEST_F(StoreTest, ALockPlaceThatIsNoFileIsUnavailableAndUntouched) {
    namespace fs = std::filesystem;
    struct Planted {
        const char* what;
        std::function<fs::path(const fs::path&)> plant;  // the folder to lock
        const char* why;
    };
    const std::vector<Planted> cases = {
        {"a folder at the lock's name",
         [](const fs::path& d) {
             fs::create_directory(d / StoreLock::kFileName);
             return d;
         },
         "cannot open roomescape.lock"},
        {"a FIFO at the lock's name",
         [](const fs::path& d) {
             ::mkfifo((d / StoreLock::kFileName).c_str(), 0600);
             // Opening a FIFO for reading or writing alone normally waits for the other end, so a
             // plain open could hang here instead of reporting a reason.
             return d;
         },
         "roomescape.lock is not a regular file"},
        {"a link at the lock's name",
         [](const fs::path& d) {
             // The link leads to a regular file, so following it would get past the regular-file
             // check. The link itself has to be refused at the open.
             writeFile(d / "victim", "not the lock's");
             fs::create_symlink(d / "victim", d / StoreLock::kFileName);
             return d;
         },
         "cannot open roomescape.lock"},
        {"a file in the folder's place",
         [](const fs::path& d) {
             writeFile(d / "blocker", "a file");
             return d / "blocker";
         },
         "cannot create the folder"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        auto folder = c.plant(dir.path());
        // Taken after planting and before locking, so any difference later is the lock's doing.
        auto names = fileNames(dir.path());
        StoreLock lock(folder);
        EXPECT_EQ(lock.state(), StoreLock::State::Unavailable);
        EXPECT_NE(lock.why().find(c.why), std::string::npos) << lock.why();
        EXPECT_EQ(fileNames(dir.path()), names);
        // Only the link case plants this file. The name list would not reveal changed contents, so
        // they are read as well.
        if (fs::exists(dir.path() / "victim")) {
            EXPECT_EQ(readFile(dir.path() / "victim"), "not the lock's");
        }
    }
}

}  // namespace
