// Benchmark of the window: CPU time of the game over 10 s of a still page, and the mean time
// to draw the busiest page (window renderer and the screenshot's software renderer).
// Needs a display; without one it runs itself again under xvfb-run.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Platform.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/Renderer.h"
#include "platform/backend/sdl/Window.h"
#include "shell/Mainclass.h"

namespace {

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

int countShown(const plat::DisplayObject& o) {
    if (!o.visible() || o.alpha() <= 0) return 0;
    int n = 1;
    for (const auto& c : o.children()) n += countShown(*c);
    return n;
}

const plat::DisplayObject* findByName(const plat::DisplayObject& o, const std::string& name) {
    for (const auto& c : o.children()) {
        if (c->name() == name) return c.get();
        if (auto* f = findByName(*c, name)) return f;
    }
    return nullptr;
}

template <class Draw>
double meanMs(int times, Draw draw) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) draw();
    std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - start;
    return d.count() / times;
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
    {
        plat::Platform platform(opts);
        shell::defineSettings(platform.settings);
        game::assemble(platform);
        auto root = game::start(platform);
        auto window = plat::makeWindowRun(platform);
        std::string why;
        if (!window->open(&why)) {
            std::cerr << "window_cpu: cannot open the window: " << why << std::endl;
            return 1;
        }
        window->runFor(5000);  // past the preloader to the title page
        // The more-games panel pulses its arrows while on the screen; closed, the page is still.
        if (auto* panel = root->child("gamesPanel_mc"); panel && findByName(*panel, "close_mc")) {
            plat::Point at = findByName(*panel, "close_mc")->boundsIn(nullptr).centre();
            platform.stage->pointerDown(at);
            platform.stage->pointerUp(at);
            window->runFor(1500);
        }
        double before = cpuMs();
        window->runFor(10000);
        double still = cpuMs() - before;
        std::printf("still page (%s): %.1f ms CPU over 10 s (%.2f%%)\n",
                    shell::shellOf(platform)->currentLabel().c_str(), still, still / 100.0);

        // The busiest of the title, level-select and built-in level pages, by objects shown.
        struct Page {
            std::string label;
            int level = 0;
            std::string name() const { return level ? "level " + std::to_string(level) : label; }
        };
        std::vector<Page> pages = {{"playPage"}, {"levelpage"}};
        for (int level = 1; level <= 10; ++level)
            if (platform.registry.has("level" + std::to_string(level))) pages.push_back({"addlevel", level});
        auto* shellObj = shell::shellOf(platform);
        auto show = [&](const Page& page) {
            // By way of the level select, so that every visit enters its page afresh.
            shellObj->showPage("levelpage");
            window->runFor(300);
            if (page.level) shellObj->lev = page.level;
            shellObj->showPage(page.label);
            window->runFor(1500);
            return countShown(*platform.stage);
        };
        Page busiest = pages.front();
        int most = 0;
        for (const auto& page : pages)
            if (int n = show(page); n > most) most = n, busiest = page;
        show(busiest);

        plat::sdl::FontSet fonts;
        if (!fonts.open(&why)) {
            std::cerr << "window_cpu: " << why << std::endl;
            return 1;
        }
        constexpr int kDraws = 200;
        {
            plat::sdl::WindowPtr w(SDL_CreateWindow("draw", 0, 0, 1280, 720, 0));
            plat::sdl::RendererPtr r(SDL_CreateRenderer(w.get(), -1, 0));
            plat::sdl::Renderer painter(r.get(), fonts);
            double ms = meanMs(kDraws, [&] {
                painter.draw(*platform.stage);
                SDL_RenderPresent(r.get());
            });
            std::printf("busiest page (%s, %d objects shown): %.2f ms a draw in the window\n", busiest.name().c_str(),
                        most, ms);
        }
        {
            plat::sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888));
            plat::sdl::RendererPtr r(SDL_CreateSoftwareRenderer(s.get()));
            plat::sdl::Renderer painter(r.get(), fonts);
            double ms = meanMs(kDraws, [&] {
                painter.draw(*platform.stage);
                SDL_RenderPresent(r.get());
            });
            std::printf("busiest page (%s): %.2f ms a draw with the software renderer (screenshots)\n",
                        busiest.name().c_str(), ms);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(store, ec);
    return 0;
}
