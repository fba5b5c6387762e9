#pragma once

#include <optional>
#include <string>

#include "shell/PerLevel.h"

namespace plat {
class SaveStore;
}

namespace shell {

// The shell's fields that mirror the save store `Lumbrik`.
struct Progress {
    double& selectCnt;
    PerLevel<int>& timeCount;
    PerLevel<int>& gameScore;
};

// A stored number, if the key holds one (text, null and the like count as nothing).
std::optional<double> storedNumber(const plat::SaveStore& store, const std::string& key);
// The same for an integer field: a fraction is cut toward zero, and a number past the int
// range is held at its edge.
std::optional<int> storedInt(const plat::SaveStore& store, const std::string& key);

// The shell's own keys (the counter, every level's score and count): a store that would pass
// its cap keeps these before anything else it holds.
bool isProgressKey(const std::string& key);

// Start-up: every key that holds a value replaces its field.
void loadProgress(const plat::SaveStore& store, Progress p);
// incFunc: raise and write the unlock counter, write every score and count above 0 (the
// stored value wins), flush once.
void saveProgress(plat::SaveStore& store, Progress p, int lev);
// final_refresh: stored scores and counts back into memory; the counter stays.
void refreshProgress(const plat::SaveStore& store, Progress p);
// After scoreFuncN: a first score above 0 goes to the store at once, so quitting right after
// an escape does not lose it.
void keepFirstScore(plat::SaveStore& store, Progress p, int n);

}  // namespace shell
