#include <limits>

#include "shell/ClockMath.h"
#include "shell/Mainclass.h"
#include "shell/SaveRules.h"

namespace shell {

namespace {
bool isLevel(int n) { return n >= 1 && n <= 24; }
// The downloadable levels whose score function saves progress itself.
bool scoreSaves(int n) { return (n >= 11 && n <= 13) || (n >= 18 && n <= 24); }
}  // namespace

void Mainclass::startClock(int n) {
    if (!isLevel(n)) return;
    stopClock(n);
    tId[n] = platform().clock.every(scope_, 1000, [this, n] { timerFunc(n); });
}

void Mainclass::stopClock(int n) {
    if (!isLevel(n)) return;
    platform().clock.stopInterval(tId[n]);
    // Whatever stopped it (the level's end above all), the panel's close must not start it again.
    if (n == lev) panelPaused_ = false;
}

void Mainclass::timerFunc(int n) {
    if (!isLevel(n)) return;
    int& count = timeCount[n];
    // A count read from a damaged store may start at the top of the range: hold it there.
    if (count < std::numeric_limits<int>::max()) ++count;
    MinSec t = minSecOf(count);
    min[n] = t.min;
    sec[n] = t.sec;
}

void Mainclass::scoreFunc(int n) {
    if (!isLevel(n)) return;
    if (scoreSaves(n)) incFunc();
    stopClock(n);
    gameScore[n] = scoreOf(timeCount[n]);
    keepFirstScore(*sharedObj_, progress(), n);
}

void Mainclass::totalScrCalculation() {
    overallScore = sumLevels(gameScore);
    overallTime = sumLevels(timeCount);
}

}  // namespace shell
