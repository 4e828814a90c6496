/*
 * Plays audio calls on SDL_mixer while a device is open, then hands each call to
 * SilentAudioEngine, device or not. Effects go through playChunk, which records the sound's id and
 * gain for its channel; later pause, resume and stop calls find that channel by id through
 * channelOf. Music is a single track, swapped in playTrack. Loaded chunks stay in chunks_ until
 * the destructor, since channels play straight from that memory. openDevice makes one attempt and
 * sizes the channel tables the other methods index.
 */
#include "platform/sdl/SdlMixerAudioEngine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/QuietAlsaErrors.h"

namespace sdl {

namespace {
constexpr int kChannels = 32;

// std::clamp lets NaN through, and rounding NaN to an integer has no defined result, so NaN
// becomes silence first.
float unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
// Maps 0..1 to SDL_mixer's 0..128: 0.5 gives 64, while 1.7 is cut to 1 and gives 128.
int mixVolume(float v) {
    return static_cast<int>(std::lround(unit(v) * MIX_MAX_VOLUME));
}

// The file is opened and closed here rather than by SDL_mixer, which leaves
// the handle of a file too short to hold a sound's header open.
Mix_Chunk* loadChunk(const std::filesystem::path& path) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(in, 0);
    SDL_RWclose(in);
    return chunk;
}
}  // namespace

SdlMixerAudioEngine::SdlMixerAudioEngine(std::filesystem::path assetRoot, Device device)
    : root_(std::move(assetRoot)) {
    if (device == Device::OpenNow) openDevice();
}

void SdlMixerAudioEngine::openDevice() {
    if (tried_) return;
    // Set before the attempt, so a failed open is not tried again.
    tried_ = true;
    const QuietAlsaErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
    channelGain_.assign(kChannels, 1.0f);
    // Music asked for before this point reached only the base class, which kept its file name and
    // loop flag.
    if (isBackgroundMusicPlaying()) playTrack(backgroundMusicFile(), isBackgroundMusicLooping());
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    if (!open_) return;
    // Channels and music stop before their data is freed, and the data is freed before the mixer
    // closes. Loading happens only with an open device, so the early return above leaves nothing
    // behind.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A file that is there but will not play (empty, cut off, not a sound at all)
// is silence for that sound; the developer hears of it once.
void SdlMixerAudioEngine::saySilent(const std::filesystem::path& path) {
    if (!silentFiles_.insert(path.string()).second) return;
    std::fprintf(stderr, "dentist: the sound file %s cannot be played (%s); it stays silent\n",
                 path.c_str(), Mix_GetError());
}

std::filesystem::path SdlMixerAudioEngine::find(const std::string& file) const {
    return eng::findSoundFile(root_, file);
}

// A null result is cached too, so a missing or broken file is looked for once, and a file added
// later under that name is not noticed.
Mix_Chunk* SdlMixerAudioEngine::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    const auto path = find(file);
    Mix_Chunk* c = path.empty() ? nullptr : loadChunk(path);
    if (!path.empty() && !c) saySilent(path);
    chunks_[file] = c;
    return c;
}

void SdlMixerAudioEngine::playTrack(const std::string& file, bool loop) {
    // A track already loaded is restarted without reading the file again; the same name is loaded
    // again only if its last load failed. Halting comes first because the old music is about to be
    // freed.
    if (file != musicFile_ || !music_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        const auto path = find(file);
        music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
        if (!path.empty() && !music_) saySilent(path);
        musicFile_ = file;
    }
    Mix_VolumeMusic(mixVolume(getBackgroundMusicVolume()));
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel in playChunk counts the repeats
    // after the first play, so there 0 means once.
    if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlMixerAudioEngine::playChunk(const eng::AudioCall& call) {
    Mix_Chunk* c = chunk(call.file);
    if (!c) return;
    // Takes the first free channel; when all 32 are busy the result is -1 and the sound is
    // dropped.
    const int ch = Mix_PlayChannel(-1, c, call.loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return;
    const float gain = unit(call.value);
    channelOwner_[static_cast<size_t>(ch)] = call.id;
    channelGain_[static_cast<size_t>(ch)] = gain;
    // The overall volume and the sound's own gain multiply: 0.5 and 0.5 give 0.25, which is 32 of
    // 128. The gain is stored apart so that a later EffectVolume call can redo this product.
    Mix_Volume(ch, mixVolume(getEffectsVolume() * gain));
    // A centred sound gets 127 on both sides, -1 gives 254 left and 0 right, and 0.5 gives 64 left
    // and 191 right.
    const float p = std::isnan(call.pan) ? 0.0f : std::clamp(call.pan, -1.0f, 1.0f);
    Mix_SetPanning(ch, static_cast<Uint8>(std::lround(127 * (1 - p))),
                   static_cast<Uint8>(std::lround(127 * (1 + p))));
}

int SdlMixerAudioEngine::channelOf(unsigned id) const {
    // Id 0 marks a channel nothing has played on yet. Owners are not cleared when a sound ends, so
    // a matching id counts only while the channel is playing or paused.
    if (!open_ || id == 0) return -1;
    for (size_t ch = 0; ch < channelOwner_.size(); ++ch)
        // A paused channel still belongs to its sound: it can be resumed.
        if (channelOwner_[ch] == id &&
            (Mix_Playing(static_cast<int>(ch)) || Mix_Paused(static_cast<int>(ch))))
            return static_cast<int>(ch);
    return -1;
}

bool SdlMixerAudioEngine::effectPaused(unsigned id) const {
    const int ch = channelOf(id);
    return ch >= 0 && Mix_Paused(ch) != 0;
}

void SdlMixerAudioEngine::onCall(const eng::AudioCall& call) {
    using Kind = eng::AudioCall::Kind;
    if (open_) {
        switch (call.kind) {
            case Kind::MusicPlay:
                playTrack(call.file, call.loop);
                break;
            case Kind::MusicStop:
                Mix_HaltMusic();
                break;
            case Kind::MusicPause:
                Mix_PauseMusic();
                break;
            case Kind::MusicResume:
                // Nothing to resume once stopped.
                if (isBackgroundMusicPlaying()) Mix_ResumeMusic();
                break;
            case Kind::MusicVolume:
                Mix_VolumeMusic(mixVolume(getBackgroundMusicVolume()));
                break;
            case Kind::EffectPlay:
                playChunk(call);
                break;
            case Kind::EffectPause:
                // The check on ch matters here and in the two cases below: SDL_mixer takes -1 as
                // every channel, so the id of a finished sound would otherwise pause, resume or
                // stop all effects.
                if (int ch = channelOf(call.id); ch >= 0) Mix_Pause(ch);
                break;
            case Kind::EffectResume:
                if (int ch = channelOf(call.id); ch >= 0) Mix_Resume(ch);
                break;
            case Kind::EffectStop:
                if (int ch = channelOf(call.id); ch >= 0) Mix_HaltChannel(ch);
                break;
            case Kind::EffectPauseAll:
                Mix_Pause(-1);
                break;
            case Kind::EffectResumeAll:
                Mix_Resume(-1);
                break;
            case Kind::EffectStopAll:
                Mix_HaltChannel(-1);
                break;
            case Kind::EffectVolume:
                // Each sound keeps its own gain under the new overall volume.
                for (size_t ch = 0; ch < channelGain_.size(); ++ch)
                    Mix_Volume(static_cast<int>(ch),
                               mixVolume(getEffectsVolume() * channelGain_[ch]));
                break;
        }
    }
    SilentAudioEngine::onCall(call);
}

}  // namespace sdl
