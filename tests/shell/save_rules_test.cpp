/*
 * Checks how level progress moves between memory and the save store. Plain fields stand in for the
 * shell, so the save functions run with no game or pages around them. The table test seeds a store
 * on disk, runs one save over the fields, then checks both the fields and a store opened anew on
 * the same folder. Two shorter tests cover copying stored values back into memory and keeping a
 * level's first score.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/Platform.h"
#include "shell/SaveRules.h"
#include "shell/ShellFixture.h"

using namespace shell;

namespace {

// The shell's mirrored fields, addressed by their store names.
struct Fields {
    // The same count the shell starts with when its store holds no usable number for it.
    double selectCnt = 19;
    shell::PerLevel<int> timeCount, gameScore;
    // The view has to reach these fields themselves: the tests pass it as a temporary and then
    // read the changes back from here.
    Progress view() { return Progress{selectCnt, timeCount, gameScore}; }
    double get(const std::string& k) {
        if (k == "selectCnt") return selectCnt;
        // Both prefixes are nine letters long, so substr(9) leaves the level number: "timeCount12"
        // gives 12. Any other key is taken for a gameScore one.
        if (k.rfind("timeCount", 0) == 0) return timeCount[std::stoi(k.substr(9))];
        return gameScore[std::stoi(k.substr(9))];
    }
    void set(const std::string& k, double v) {
        if (k == "selectCnt")
            selectCnt = v;
        else if (k.rfind("timeCount", 0) == 0)
            timeCount[std::stoi(k.substr(9))] = static_cast<int>(v);
        else
            gameScore[std::stoi(k.substr(9))] = static_cast<int>(v);
    }
};

// One row of the table. The two "after" maps list only the entries the row cares about; what they
// leave out is not checked.
struct SaveCase {
    const char* what;
    std::map<std::string, double> stored;  // before the escape
    std::map<std::string, double> memory;  // fields before incFunc (others at their initial values)
    int lev;
    std::map<std::string, double> memoryAfter;
    std::map<std::string, double> storedAfter;
    std::vector<std::string> notStored;
};

class SaveRules : public ::testing::Test {
protected:
    shelltest::StoreDir dir;
    plat::Clock clock;
    std::ostringstream out;
    // Declared last because it is built from the clock and the stream, and members are made in
    // order of declaration.
    plat::EventLog log{clock, out};
};

}  // namespace

TEST_F(SaveRules, IncFuncTable) {
    // The counter rows: an escape at or past the counter moves it to the level after, so 19 with
    // level 20 gives 21, while a lower level leaves it, and 24 stays put. A count or score still
    // at 0 is not written. Scores are 5000000 divided by the seconds, so 95 s gives 52631.
    const std::vector<SaveCase> cases = {
        {"first escape of level 3 after 95 s: the count is saved, the score not yet",
         {},
         {{"timeCount3", 95}},
         3,
         {{"selectCnt", 19}},
         {{"selectCnt", 19}, {"timeCount3", 95}},
         {"gameScore3"}},
        {"the next escape saves the score worked out since",
         {{"selectCnt", 19}, {"timeCount3", 95}},
         {{"timeCount3", 95}, {"gameScore3", 52631}, {"timeCount5", 40}},
         5,
         {},
         {{"gameScore3", 52631}, {"timeCount5", 40}},
         {"gameScore5"}},
        {"a replay falls back to the stored count",
         {{"timeCount3", 95}, {"gameScore3", 52631}},
         {{"timeCount3", 295}, {"gameScore3", 52631}},
         3,
         {{"timeCount3", 95}},
         {{"timeCount3", 95}, {"gameScore3", 52631}},
         {}},
        {"an unfinished level's count is saved at another level's escape",
         {},
         {{"timeCount7", 30}, {"timeCount2", 12}},
         2,
         {},
         {{"timeCount7", 30}, {"timeCount2", 12}},
         {}},
        {"a level escaped before its first tick writes nothing of its own",
         {},
         {},
         4,
         {},
         {{"selectCnt", 19}},
         {"timeCount4", "gameScore4"}},
        {"counter 23, level 24 escaped", {}, {{"selectCnt", 23}}, 24, {{"selectCnt", 25}}, {{"selectCnt", 25}}, {}},
        {"counter 24 stays and is not even written",
         {},
         {{"selectCnt", 24}},
         24,
         {{"selectCnt", 24}},
         {},
         {"selectCnt"}},
        {"counter 19, level 20 escaped", {}, {}, 20, {{"selectCnt", 21}}, {{"selectCnt", 21}}, {}},
        {"counter 19, level 19 escaped: 20", {}, {}, 19, {{"selectCnt", 20}}, {{"selectCnt", 20}}, {}},
        {"the stored counter wins over memory",
         {{"selectCnt", 22}},
         {},
         5,
         {{"selectCnt", 22}},
         {{"selectCnt", 22}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one fixture and so one folder; entries left by an earlier row would break
        // the notStored checks.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        {
            plat::SaveStore seed(dir.path(), "Lumbrik", log);
            for (auto& [k, v] : c.stored) seed.set(k, v);
            // Puts the seeded values on disk before the store under test opens the folder.
            seed.flush();
        }
        plat::SaveStore store(dir.path(), "Lumbrik", log);
        Fields f;
        for (auto& [k, v] : c.memory) f.set(k, v);
        saveProgress(store, f.view(), c.lev);
        for (auto& [k, v] : c.memoryAfter) EXPECT_EQ(f.get(k), v) << k;
        // The first store is still open and was not flushed here, so this one finds only what
        // saveProgress itself put on disk.
        plat::SaveStore reread(dir.path(), "Lumbrik", log);
        for (auto& [k, v] : c.storedAfter) EXPECT_EQ(reread.number(k), std::optional<double>(v)) << k;
        for (auto& k : c.notStored) EXPECT_FALSE(reread.has(k)) << k;
    }
}

TEST_F(SaveRules, FinalRefreshCopiesScoresAndCountsOnly) {
    plat::SaveStore store(dir.path(), "Lumbrik", log);
    Fields f;
    f.selectCnt = 21;
    f.timeCount[7] = 80;
    f.gameScore[7] = 5;
    refreshProgress(store, f.view());  // empty store: nothing changes
    EXPECT_EQ(f.timeCount[7], 80);
    EXPECT_EQ(f.gameScore[7], 5);
    // Each stored value differs from the one in memory, so a copy, or a counter wrongly copied,
    // would show.
    store.set("selectCnt", 19.0);
    store.set("timeCount7", 30);
    store.set("gameScore7", 166666);
    refreshProgress(store, f.view());
    EXPECT_EQ(f.timeCount[7], 30);
    EXPECT_EQ(f.gameScore[7], 166666);
    EXPECT_EQ(f.selectCnt, 21);
}

TEST_F(SaveRules, FirstScoreIsKeptAtOnceButNeverReplaced) {
    plat::SaveStore store(dir.path(), "Lumbrik", log);
    Fields f;
    // A score of 0 counts as none yet and must not take the place of the first real one.
    f.gameScore[3] = 0;
    keepFirstScore(store, f.view(), 3);
    EXPECT_FALSE(store.has("gameScore3"));
    f.gameScore[3] = 52631;
    keepFirstScore(store, f.view(), 3);
    f.gameScore[3] = 9;
    keepFirstScore(store, f.view(), 3);
    plat::SaveStore reread(dir.path(), "Lumbrik", log);
    EXPECT_EQ(reread.number("gameScore3"), std::optional<double>(52631));
}
