// Benchmark of the window: CPU (the process's own ticks) and peak resident memory over 10 s of
// each thing a player sees, in the order a player meets them: the title page as first shown
// (the more-games panel pulsing its arrows), the level-select strip sliding nine times, level 1's
// first view with the panel open, then with the panel closed, then the title page again, still.
// Needs a display; without one it runs itself again under xvfb-run.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "GamePlay.h"
#include "platform/backend/sdl/Window.h"

namespace {

constexpr int64_t kMeasureMs = 10000;

struct Row {
    double cpuPercent = 0;
    long peakKb = 0;
};

// Runs `play` (which lets about kMeasureMs pass in the window) and measures it.
Row measure(const std::function<void()>& play) {
    bench::resetPeakRss();
    double cpu = bench::cpuMs();
    auto start = std::chrono::steady_clock::now();
    play();
    std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    return Row{100.0 * (bench::cpuMs() - cpu) / wall.count(), bench::procStatus("VmHWM")};
}

void print(const char* what, const Row& r) {
    std::printf("%-56s CPU %6.2f %%   peak RSS %4ld MB\n", what, r.cpuPercent, r.peakKb / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && argc < 2) {
        execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1280x720x24", argv[0], "--under-xvfb", nullptr);
        std::perror("xvfb-run");
        return 1;
    }
    auto store = std::filesystem::temp_directory_path() / ("window_cpu." + std::to_string(getpid()));
    std::ostream quiet(nullptr);
    plat::PlatformOptions opts;
    opts.headless = false;
    opts.out = &quiet;
    opts.storeDir = store;
    opts.seed = 1;
    opts.adsLoadMs = -1;  // no advert covers the pages measured
    int status = 0;
    {
        plat::Platform platform(opts);
        bench::startGame(platform);
        auto window = plat::makeWindowRun(platform);
        std::string why;
        if (!window->open(&why)) {
            std::cerr << "window_cpu: cannot open the window: " << why << std::endl;
            return 1;
        }
        auto* shell = shell::shellOf(platform);
        auto tap = [&](const std::string& path) {
            if (!bench::tap(platform, path)) status = 1;
        };
        window->runFor(100);
        while (shell->currentLabel() != "playPage" && status == 0 && !platform.host->exitRequested())
            window->runFor(100);
        long peak = 0;
        auto row = [&](const char* what, const std::function<void()>& play) {
            Row r = measure(play);
            peak = std::max(peak, r.peakKb);
            print(what, r);
        };
        row("title page as first shown (panel open, arrows pulsing)", [&] { window->runFor(kMeasureMs); });
        tap("play_btn");
        window->runFor(500);
        row("level-select strip sliding nine times", [&] {
            for (int i = 0; i < 9; ++i) {
                tap("nextlevel");
                window->runFor(kMeasureMs / 9);
            }
        });
        tap("coml.comlevel.levl1");
        window->runFor(500);
        row("level 1's first view, panel open", [&] { window->runFor(kMeasureMs); });
        tap("gamesPanel_mc.close_mc");
        window->runFor(1500);
        row("level 1's view, still (panel closed)", [&] { window->runFor(kMeasureMs); });
        tap("options");
        window->runFor(800);
        tap("optionsPanel.menuBtn");
        window->runFor(1500);
        row("title page, still (panel closed)", [&] { window->runFor(kMeasureMs); });
        if (shell->currentLabel() != "playPage") {
            std::cerr << "window_cpu: ended on " << shell->currentLabel() << ", not the title page" << std::endl;
            status = 1;
        }
        std::printf("%-56s                  peak RSS %4ld MB   threads %ld\n", "any of these", peak / 1024,
                    bench::procStatus("Threads"));
    }
    std::error_code ec;
    std::filesystem::remove_all(store, ec);
    return status;
}
