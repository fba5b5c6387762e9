#pragma once

#include <memory>

namespace plat {
class Settings;
}

namespace shell {

class Mainclass;

// Levels 11 to 24: fetches the level file anew on every choice, checks its digest and runs
// it in a sandbox of its own inside the game page's container.
class LevelDownload {
public:
    explicit LevelDownload(Mainclass& shell);
    ~LevelDownload();
    // startFunc's part for a level from 11 on.
    void start(int level);
    // The game page was left: the fetch in flight is dropped and the running level ends.
    void leave();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The settings of the level fetch, for runs and tests that need small limits: `httpLatencyMs`
// (headless: virtual time until a result is handed over), `httpTimeoutMs`, `httpMaxBytes`.
void defineDownloadSettings(plat::Settings& settings);

}  // namespace shell
