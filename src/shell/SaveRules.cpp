/*
 * Moves the unlock counter and the per-level scores and counts between memory and the save store.
 * Reads go through storedNumber, so NaN or infinity never reaches a field. Progress is passed by
 * value but holds references, so assignments through it change the shell's own fields.
 */
#include "shell/SaveRules.h"

#include <cmath>
#include <limits>

#include "platform/services/SaveStore.h"

namespace shell {

namespace {

std::string key(const char* family, int n) { return family + std::to_string(n); }

// Copies a stored integer into the field when the store holds one.
void copyIn(const plat::SaveStore& store, const std::string& k, int& field) {
    if (auto v = storedInt(store, k)) field = *v;
}

// Scores or counts above 0: the stored value comes back into memory, then is written again.
void saveFamily(plat::SaveStore& store, const char* family, PerLevel<int>& fields) {
    for (int n = 1; n <= 24; ++n) {
        int& f = fields[n];
        if (f <= 0) continue;
        // With 500 in memory and 300 stored, the field drops to 300 and 300 is written back; with
        // nothing stored, 500 is written.
        copyIn(store, key(family, n), f);
        store.set(key(family, n), f);
    }
}

}  // namespace

std::optional<double> storedNumber(const plat::SaveStore& store, const std::string& k) {
    auto v = store.number(k);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<int> storedInt(const plat::SaveStore& store, const std::string& k) {
    auto v = storedNumber(store, k);
    if (!v) return std::nullopt;
    double t = std::trunc(*v);
    // Clamped before the cast, because converting an out-of-range double to int is undefined: 3e9
    // gives 2147483647.
    if (t > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (t < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

bool isProgressKey(const std::string& k) {
    if (k == "selectCnt") return true;
    for (const char* family : {"gameScore", "timeCount"})
        for (int n = 1; n <= 24; ++n)
            if (k == key(family, n)) return true;
    return false;
}

void loadProgress(const plat::SaveStore& store, Progress p) {
    if (auto v = storedNumber(store, "selectCnt")) p.selectCnt = *v;
    refreshProgress(store, p);
}

void saveProgress(plat::SaveStore& store, Progress p, int lev) {
    if (p.selectCnt < 24) {
        // The stored counter is read before the raise, so finishing an early level again can't
        // lower it: stored 9 with lev 3 stays 9, with lev 9 becomes 10.
        if (auto v = storedNumber(store, "selectCnt")) p.selectCnt = *v;
        if (p.selectCnt < lev + 1) p.selectCnt = lev + 1;
        store.set("selectCnt", p.selectCnt);
    }
    saveFamily(store, "gameScore", p.gameScore);
    saveFamily(store, "timeCount", p.timeCount);
    store.flush();
}

void refreshProgress(const plat::SaveStore& store, Progress p) {
    for (int n = 1; n <= 24; ++n) copyIn(store, key("gameScore", n), p.gameScore[n]);
    for (int n = 1; n <= 24; ++n) copyIn(store, key("timeCount", n), p.timeCount[n]);
}

void keepFirstScore(plat::SaveStore& store, Progress p, int n) {
    int score = p.gameScore[n];
    // A stored 0 also counts as present and blocks the write.
    if (score <= 0 || storedInt(store, key("gameScore", n))) return;
    store.set(key("gameScore", n), score);
    store.flush();
}

}  // namespace shell
