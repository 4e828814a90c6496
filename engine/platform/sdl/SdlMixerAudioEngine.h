// The audio engine through SDL2_mixer: one looped music track and effects by
// id. Sound files are looked up under the asset root: "sounds/", the root
// itself, then the stand-ins scripts/make_sounds.sh makes in
// "sounds/stand-in/", so the studio's file always wins. A missing file, or no
// audio device at all, is silence and play goes on. Ids
// count up on every play, heard or not, so they match the headless engines.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace sdl {

class SdlMixerAudioEngine : public eng::AudioEngine {
  public:
    explicit SdlMixerAudioEngine(std::filesystem::path assetRoot);
    ~SdlMixerAudioEngine() override;
    SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
    SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;

    // False when no audio device could be opened (everything is silent).
    bool hasDevice() const { return open_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    // The file a sound name plays from; empty when there is none.
    std::filesystem::path find(const std::string& file) const;

    // The channel an id is still playing on, or -1.
    int channelOf(unsigned id) const;
    bool effectPaused(unsigned id) const;

  private:
    Mix_Chunk* chunk(const std::string& file);
    void saySilent(const std::filesystem::path& path);

    std::filesystem::path root_;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    bool musicPaused_ = false;
    bool musicWanted_ = false;  // playing as far as the game knows, heard or not
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned lastId_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
    // Files that were there but would not load, said once each.
    std::set<std::string> silentFiles_;
    std::vector<unsigned> channelOwner_;  // channel -> id that last played on it
    std::vector<float> channelGain_;      // channel -> that sound's own gain
};

}  // namespace sdl
