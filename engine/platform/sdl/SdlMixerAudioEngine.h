// Sound through SDL2_mixer: the headless engine keeps the ids, pauses and
// volumes the game asks for, and this backend only plays them. Sound files
// are looked up under the asset root: "sounds/", the root itself, then the
// stand-ins scripts/make_sounds.sh makes in "sounds/stand-in/", so the
// studio's file always wins. A missing file, or no audio device at all, is
// silence and play goes on. The device may be opened after the first frame
// (opening it takes a tenth of a second); the music asked for before then
// starts when it opens.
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

class SdlMixerAudioEngine : public eng::SilentAudioEngine {
  public:
    enum class Device { OpenNow, OpenLater };

    explicit SdlMixerAudioEngine(std::filesystem::path assetRoot, Device device = Device::OpenNow);
    ~SdlMixerAudioEngine() override;
    SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
    SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;

    // Opens the audio device (once) and starts the music the game has asked for.
    void openDevice();
    // False when no audio device could be opened (everything is silent).
    bool hasDevice() const { return open_; }

    // The file a sound name plays from; empty when there is none.
    std::filesystem::path find(const std::string& file) const;

    // The channel an id is still playing on, or -1.
    int channelOf(unsigned id) const;
    bool effectPaused(unsigned id) const;

  protected:
    void onCall(const eng::AudioCall& call) override;

  private:
    Mix_Chunk* chunk(const std::string& file);
    void saySilent(const std::filesystem::path& path);
    void playTrack(const std::string& file, bool loop);
    void playChunk(const eng::AudioCall& call);

    std::filesystem::path root_;
    bool tried_ = false;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    std::map<std::string, Mix_Chunk*> chunks_;
    // Files that were there but would not load, said once each.
    std::set<std::string> silentFiles_;
    std::vector<unsigned> channelOwner_;  // channel -> id that last played on it
    std::vector<float> channelGain_;      // channel -> that sound's own gain
};

}  // namespace sdl
