/*
 * Plays looping music through SDL_mixer, while each play or stop call goes first to the wrapped
 * sound, if there is one. The constructor settles once whether audio is up; with it down, those
 * calls end after the forwarding. A loaded track is kept, so asking for it again starts it over
 * without loading it anew.
 */
#include "platform/backend/sdl/MixerSound.h"

#include "platform/services/EventLog.h"

namespace plat::sdl {

MixerSound::MixerSound(std::unique_ptr<Sound> logged, std::filesystem::path assetDir, EventLog& log)
    : logged_(std::move(logged)), assetDir_(std::move(assetDir)), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.trace(std::string("no audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log_.trace(std::string("no audio device, the game runs silent: ") + Mix_GetError());
        // Undone here because the destructor skips its teardown while audio_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audio_ = true;
}

MixerSound::~MixerSound() {
    if (!audio_) return;
    Mix_HaltMusic();
    // Freed while the mixer is still open; the member's own destructor would run only after
    // Mix_CloseAudio.
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// For "a" the order is a.ogg, a.wav, sound/a.ogg, sound/a.wav, and the first regular file wins.
std::optional<std::filesystem::path> MixerSound::trackFile(const std::string& track) const {
    std::error_code ec;
    for (const char* folder : {"", "sound/"})
        for (const char* ext : {".ogg", ".wav"}) {
            auto p = assetDir_ / (folder + track + ext);
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    return std::nullopt;
}

void MixerSound::playLoop(const std::string& track) {
    if (logged_) logged_->playLoop(track);
    if (!audio_) return;
    if (track != loadedTrack_ || !music_) {
        Mix_HaltMusic();
        music_.reset();
        // Set even if loading then fails: the null music_ makes the next call try again, and
        // reported_ holds the trace to one per track.
        loadedTrack_ = track;
        auto file = trackFile(track);
        if (!file) {
            if (reported_.insert(track).second)
                log_.trace("missing sound file " + (assetDir_ / "sound" / (track + ".wav")).string());
            return;
        }
        music_.reset(Mix_LoadMUS(file->string().c_str()));
        if (!music_) {
            if (reported_.insert(track).second) log_.trace("cannot play " + file->string() + ": " + Mix_GetError());
            return;
        }
    }
    Mix_PlayMusic(music_.get(), -1);
}

void MixerSound::stopAll() {
    if (logged_) logged_->stopAll();
    if (!audio_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

}  // namespace plat::sdl
