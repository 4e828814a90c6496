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

float unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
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

SdlMixerAudioEngine::SdlMixerAudioEngine(std::filesystem::path assetRoot)
    : root_(std::move(assetRoot)) {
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
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    if (!open_) return;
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

Mix_Chunk* SdlMixerAudioEngine::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    const auto path = find(file);
    Mix_Chunk* c = path.empty() ? nullptr : loadChunk(path);
    if (!path.empty() && !c) saySilent(path);
    chunks_[file] = c;
    return c;
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    musicWanted_ = true;
    musicPaused_ = false;
    if (!open_) return;
    if (file != musicFile_ || !music_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        const auto path = find(file);
        music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
        if (!path.empty() && !music_) saySilent(path);
        musicFile_ = file;
    }
    Mix_VolumeMusic(mixVolume(musicVolume_));
    if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlMixerAudioEngine::stopBackgroundMusic() {
    musicWanted_ = false;
    musicPaused_ = false;
    if (open_) Mix_HaltMusic();
}

void SdlMixerAudioEngine::pauseBackgroundMusic() {
    if (!musicWanted_) return;
    musicPaused_ = true;
    if (open_) Mix_PauseMusic();
}

void SdlMixerAudioEngine::resumeBackgroundMusic() {
    if (!musicWanted_) return;
    musicPaused_ = false;
    if (open_) Mix_ResumeMusic();
}

bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
    // A track that could not be loaded still counts as playing, as on the
    // headless engines, so the game does not keep restarting it.
    return musicWanted_ && !musicPaused_;
}

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = unit(volume);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

unsigned SdlMixerAudioEngine::playEffect(const std::string& file, bool loop, float, float pan,
                                         float gain) {
    const unsigned id = ++lastId_;
    if (!open_) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return id;
    channelOwner_[static_cast<size_t>(ch)] = id;
    channelGain_[static_cast<size_t>(ch)] = unit(gain);
    Mix_Volume(ch, mixVolume(effectsVolume_ * unit(gain)));
    const float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(ch, static_cast<Uint8>(std::lround(127 * (1 - p))),
                   static_cast<Uint8>(std::lround(127 * (1 + p))));
    return id;
}

int SdlMixerAudioEngine::channelOf(unsigned id) const {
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

void SdlMixerAudioEngine::pauseEffect(unsigned id) {
    if (int ch = channelOf(id); ch >= 0) Mix_Pause(ch);
}
void SdlMixerAudioEngine::resumeEffect(unsigned id) {
    if (int ch = channelOf(id); ch >= 0) Mix_Resume(ch);
}
void SdlMixerAudioEngine::stopEffect(unsigned id) {
    if (int ch = channelOf(id); ch >= 0) Mix_HaltChannel(ch);
}
void SdlMixerAudioEngine::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}
void SdlMixerAudioEngine::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}
void SdlMixerAudioEngine::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = unit(volume);
    if (!open_) return;
    // Each sound keeps its own gain under the new overall volume.
    for (size_t ch = 0; ch < channelGain_.size(); ++ch)
        Mix_Volume(static_cast<int>(ch), mixVolume(effectsVolume_ * channelGain_[ch]));
}

}  // namespace sdl
