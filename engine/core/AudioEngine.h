// The sound interface the game talks to: one background music track and any
// number of short effects, each effect known by the id playEffect returns.
// Two headless backends live here: SilentAudioEngine keeps the state a real
// backend would report, RecordingAudioEngine also logs every call for tests
// and the script trace. The SDL2_mixer backend lives with the platform code.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class AudioEngine {
  public:
    virtual ~AudioEngine();

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // Volumes are clamped to [0, 1].
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Returns the effect's id; ids start at 1 and 0 means nothing was played.
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    // Unknown or finished ids are ignored.
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

// Where a sound name's file may be under the asset root, in the order looked
// at: in sounds/, then the root itself, then the stand-ins set-up makes; none
// when the name is empty, absolute or climbs out with "..".
std::vector<std::filesystem::path> soundFileCandidates(const std::filesystem::path& root,
                                                       const std::string& file);
// The first of those that is a file; empty when there is none.
std::filesystem::path findSoundFile(const std::filesystem::path& root, const std::string& file);

// One call made on an audio engine, as RecordingAudioEngine logs it.
struct AudioCall {
    enum class Kind {
        MusicPlay,
        MusicStop,
        MusicPause,
        MusicResume,
        MusicVolume,
        EffectPlay,
        EffectPause,
        EffectResume,
        EffectStop,
        EffectPauseAll,
        EffectResumeAll,
        EffectStopAll,
        EffectVolume,
    };

    Kind kind = Kind::MusicStop;
    std::string file;    // MusicPlay, EffectPlay
    unsigned id = 0;     // the id EffectPlay returned, or the id passed to pause/resume/stop
    bool loop = false;   // MusicPlay, EffectPlay
    float value = 0.0f;  // the volume asked for (before clamping), or EffectPlay's gain
    float pitch = 1.0f;  // EffectPlay
    float pan = 0.0f;    // EffectPlay

    bool operator==(const AudioCall&) const = default;
};

// The call as one line of the script trace: "sound NAME", "sound NAME loop",
// "effect pause 3", "effect pause-all", "music play FILE loop", "music stop",
// "music volume 0.5", ...
std::string traceLine(const AudioCall& call);

// Plays nothing but answers like a real backend. Its length being unknown, music
// counts as playing until it is stopped or paused. A looping effect keeps its
// id until it is stopped; a non-looping effect gets an id but is over at once,
// so pausing or stopping it later does nothing.
class SilentAudioEngine : public AudioEngine {
  public:
    using Observer = std::function<void(const AudioCall&)>;

    // Sees every call once its state has changed, as the script trace reports them.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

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

    // Empty when no music is loaded.
    const std::string& backgroundMusicFile() const { return musicFile_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    // A looping effect that has not been stopped, paused or not.
    bool isEffectActive(unsigned id) const { return effects_.contains(id); }
    bool isEffectPaused(unsigned id) const;
    std::size_t activeEffectCount() const { return effects_.size(); }

  protected:
    // Called after every call has changed the state; a backend that plays
    // does so here, then calls this to let the observer see it.
    virtual void onCall(const AudioCall& call) {
        if (observer_) observer_(call);
    }

  private:
    Observer observer_;
    std::string musicFile_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned lastEffectId_ = 0;
    std::map<unsigned, bool> effects_;  // active looping effects: id -> paused
};

// SilentAudioEngine that also keeps a log of every call, and optionally hands
// each call to an observer as it happens.
class RecordingAudioEngine : public SilentAudioEngine {
  public:
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Returns the log and empties it.
    std::vector<AudioCall> takeCalls();

  protected:
    void onCall(const AudioCall& call) override;

  private:
    std::vector<AudioCall> calls_;
};

}  // namespace eng
