#include <algorithm>
#include <limits>
#include <optional>

#include "platform/Platform.h"
#include "platform/backend/sdl/FrameDemand.h"
#include "platform/backend/sdl/MixerSound.h"
#include "platform/backend/sdl/Renderer.h"
#include "platform/backend/sdl/Window.h"
#include "platform/backend/sdl/WindowHost.h"

namespace plat {

namespace {

// Without a way for HTTP results to wake it, the loop looks for them once a second.
constexpr int64_t kHttpPollMs = 1000;

// With no display SDL falls back to drivers that show nothing; those count as a display only
// when asked for by name.
bool realDisplay() {
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool standIn = driver == "offscreen" || driver == "dummy";
    return !standIn || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

class SdlWindowRun : public WindowRun {
public:
    explicit SdlWindowRun(Platform& platform) : p_(platform) {}
    ~SdlWindowRun() override;

    bool open(std::string* error) override;
    void runFor(int64_t ms) override { loop(SDL_GetTicks64() + static_cast<uint64_t>(std::max<int64_t>(ms, 0))); }
    void runUntilExit() override { loop(std::nullopt); }
    Failure failure() const override { return failure_; }

private:
    void loop(std::optional<uint64_t> untilTicks);
    void handle(const SDL_Event& e);
    void feedClock();
    void drawIfChanged();
    // The software renderer on the window's surface, made again whenever the size changes.
    bool attachPainter();
    void updateCursor();
    void setActive(bool on);
    Point design(double windowX, double windowY) const;
    static Point design(const SDL_TouchFingerEvent& f) { return Point{f.x * Stage::kWidth, f.y * Stage::kHeight}; }
    bool ending() const { return p_.host && p_.host->exitRequested(); }

    Platform& p_;
    bool sdlUp_ = false;
    Failure failure_ = Failure::None;
    sdl::WindowPtr window_;
    sdl::RendererPtr renderer_;
    std::optional<sdl::FontSet> fonts_;
    std::optional<sdl::Renderer> painter_;
    sdl::CursorPtr arrow_, hand_;
    bool handShown_ = false;
    bool mouseInside_ = false;
    sdl::MixerSound* sound_ = nullptr;  // owned by the platform while the window is open
    sdl::WindowHost* host_ = nullptr;   // likewise
    bool active_ = true;
    bool exposed_ = true;                 // the window's picture was lost or never drawn
    bool resized_ = false;                // the window's surface must be taken afresh
    bool httpWakes_ = false;              // an HTTP result wakes the loop
    std::optional<SDL_FingerID> finger_;  // the one finger that drives the pointer
    int64_t clockBase_ = 0;
    uint64_t ticksBase_ = 0;
};

SdlWindowRun::~SdlWindowRun() {
    // The platform outlives the window: give it back the services the window replaced.
    if (sound_) p_.sound = sound_->release();
    if (host_) p_.host = host_->release();
    if (sdlUp_) p_.browser.setOpener({});
    painter_.reset();
    fonts_.reset();
    hand_.reset();
    arrow_.reset();
    renderer_.reset();
    window_.reset();
    if (sdlUp_) SDL_Quit();
}

bool SdlWindowRun::open(std::string* error) {
    auto fail = [this, error](Failure kind, std::string why) {
        failure_ = kind;
        if (error) *error = std::move(why);
        return false;
    };
    // Touches arrive as touches; the mouse is not turned into a second finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // The window's own framebuffer, not one kept by a GPU renderer: the picture is drawn in
    // software and only its changed parts are sent.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(Failure::NoDisplay, std::string("SDL found no video device: ") + SDL_GetError());
    sdlUp_ = true;
    if (!realDisplay()) return fail(Failure::NoDisplay, "SDL found no display, only its stand-in video driver");
    window_.reset(SDL_CreateWindow("Room Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight),
                                   SDL_WINDOW_RESIZABLE));
    if (!window_) return fail(Failure::Window, std::string("cannot open a window: ") + SDL_GetError());
    fonts_.emplace();
    std::string why;
    if (!fonts_->open(&why)) return fail(Failure::Fonts, why);
    if (!attachPainter()) return fail(Failure::Drawing, std::string("cannot draw in the window: ") + SDL_GetError());
    arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));

    if (!p_.sound) p_.sound = std::make_unique<HeadlessSound>(p_.log);
    auto sound = std::make_unique<sdl::MixerSound>(std::move(p_.sound), p_.assetDir(), p_.log);
    sound_ = sound.get();
    p_.sound = std::move(sound);
    if (!p_.host) p_.host = std::make_unique<HeadlessHost>(p_.log);
    auto host = std::make_unique<sdl::WindowHost>(std::move(p_.host), window_.get());
    host_ = host.get();
    p_.host = std::move(host);
    // The browser lets only web addresses through to here.
    p_.browser.setOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    if (p_.http) {
        Uint32 wake = SDL_RegisterEvents(1);
        httpWakes_ = wake != static_cast<Uint32>(-1);
        if (httpWakes_)
            p_.http->setWakeUp([wake] {
                SDL_Event e{};
                e.type = wake;
                SDL_PushEvent(&e);
            });
    }
    clockBase_ = p_.clock.now();
    ticksBase_ = SDL_GetTicks64();
    return true;
}

void SdlWindowRun::loop(std::optional<uint64_t> untilTicks) {
    if (!host_ || !window_) return;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        feedClock();
        if (p_.http && p_.http->poll()) p_.clock.runDue();
        if (ending()) return;
        drawIfChanged();
        uint64_t ticks = SDL_GetTicks64();
        if (untilTicks && ticks >= *untilTicks) return;
        int64_t wakeAt = std::min(p_.clock.nextDue(false), sdl::nextFrameWanted(p_));
        int64_t wait = wakeAt == std::numeric_limits<int64_t>::max() ? wakeAt : wakeAt - p_.clock.now();
        if (!httpWakes_) wait = std::min(wait, kHttpPollMs);
        if (untilTicks) wait = std::min(wait, static_cast<int64_t>(*untilTicks - ticks));
        // A moment not yet reached is waited for at least a millisecond, so the loop never spins.
        wait = std::clamp<int64_t>(wait, 1, std::numeric_limits<int>::max());
        if (SDL_WaitEventTimeout(&e, static_cast<int>(wait))) handle(e);
    }
}

void SdlWindowRun::feedClock() {
    int64_t real = clockBase_ + static_cast<int64_t>(SDL_GetTicks64() - ticksBase_);
    if (real < p_.clock.now()) {
        // Someone moved the clock ahead of real time: real time goes on from there.
        clockBase_ += p_.clock.now() - real;
        real = p_.clock.now();
    }
    p_.clock.advanceTo(real);
}

bool SdlWindowRun::attachPainter() {
    painter_.reset();
    renderer_.reset();
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) {
        // A video driver with no framebuffer of its own shows the surface through a texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
        surface = SDL_GetWindowSurface(window_.get());
    }
    if (!surface) return false;
    renderer_.reset(SDL_CreateSoftwareRenderer(surface));
    if (!renderer_) return false;
    painter_.emplace(renderer_.get(), *fonts_);
    return true;
}

void SdlWindowRun::drawIfChanged() {
    if (resized_) {
        resized_ = false;
        exposed_ = true;
        if (!attachPainter()) {
            p_.log.trace(std::string("cannot draw in the resized window: ") + SDL_GetError());
            return;
        }
    }
    if (!painter_ || (!p_.stage->takeDirty() && !exposed_)) return;
    // Something changed, but maybe nothing that shows (an arrow pulsing off the screen).
    bool differs = painter_->layOut(*p_.stage, SDL_GetTicks64());
    if (exposed_) {
        painter_->drawAll();
        SDL_UpdateWindowSurface(window_.get());
    } else if (differs) {
        painter_->drawChanges();
        const auto& rects = painter_->drawn();
        SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
    }
    exposed_ = false;
    updateCursor();
}

void SdlWindowRun::updateCursor() {
    bool hand = mouseInside_ && p_.stage->handCursorAt(p_.stage->pointer());
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_.get() : arrow_.get());
}

Point SdlWindowRun::design(double windowX, double windowY) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return Point{windowX * Stage::kWidth / std::max(w, 1), windowY * Stage::kHeight / std::max(h, 1)};
}

void SdlWindowRun::setActive(bool on) {
    if (on == active_) return;
    active_ = on;
    if (on)
        p_.stage->activate();
    else
        p_.stage->deactivate();
}

void SdlWindowRun::handle(const SDL_Event& e) {
    Stage& stage = *p_.stage;
    switch (e.type) {
        case SDL_QUIT: host_->windowClosed(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
                case SDL_WINDOWEVENT_ENTER: mouseInside_ = true; break;
                case SDL_WINDOWEVENT_LEAVE: mouseInside_ = false; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: resized_ = true; break;
                case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) stage.keyBack();
            if (e.key.keysym.sym == SDLK_F11) {
                host_->toggleFullScreen();
                // The surface goes with the change at once; SDL's word of the new size comes
                // only on the next pass, and the picture must not wait for it.
                resized_ = true;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouseInside_ = true;
            stage.pointerMove(design(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                stage.pointerDown(design(e.button.x, e.button.y));
            else
                stage.pointerUp(design(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
            if (finger_) break;
            finger_ = e.tfinger.fingerId;
            stage.pointerDown(design(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (finger_ == e.tfinger.fingerId) stage.pointerMove(design(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) break;
            finger_.reset();
            stage.pointerUp(design(e.tfinger));
            break;
        default: break;
    }
    // Whatever the input changed, the pointer may now be over something else.
    if (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONUP) updateCursor();
}

}  // namespace

std::unique_ptr<WindowRun> makeWindowRun(Platform& platform) { return std::make_unique<SdlWindowRun>(platform); }

}  // namespace plat
