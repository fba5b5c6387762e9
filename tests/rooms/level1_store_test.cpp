// Level 1 played through by the driver with a fresh store: what the escape leaves in the store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(Level1Store, EscapeSavesCounterCountAndScore) {
    testsupport::TempDir folder;
    const fs::path& store = folder.path();
    fs::path script = fs::path(TEST_SOURCE_DIR) / "tests" / "scripts" / "level1" / "walkthrough.script";
    std::string cmd = std::string("\"") + ROOMESCAPE_BINARY + "\" --headless --script \"" + script.string() +
                      "\" --store \"" + store.string() + "\" --ads instant > \"" + (store / "out.txt").string() +
                      "\" 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "the walkthrough failed; see " << (store / "out.txt");

    std::ifstream in(store / "Lumbrik.json");
    ASSERT_TRUE(in) << "no store written";
    nlohmann::json saved = nlohmann::json::parse(in);
    // Level 1 is below the counter's 19, so the counter is written unchanged; the count of the
    // minute and two seconds played, and the score worked out from it.
    EXPECT_EQ(saved.value("selectCnt", 0.0), 19.0);
    EXPECT_EQ(saved.value("timeCount1", 0), 62);
    EXPECT_EQ(saved.value("gameScore1", 0), 80645);
    EXPECT_EQ(saved.size(), 3u) << saved.dump();
}
