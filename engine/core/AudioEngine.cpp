/*
 * Looks up sound files under an asset root and keeps the bookkeeping of an audio engine that makes
 * no sound. SilentAudioEngine's calls change the state first, then pass an AudioCall describing
 * the request to onCall(), so whoever receives it can query the engine and see the result.
 * RecordingAudioEngine overrides that one hook to log the call before handing it on to the
 * observer. The small builders at the top fill in just the fields a kind of call uses, and
 * traceLine() turns a finished record into text.
 */
#include "core/AudioEngine.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace eng {

namespace {

// Brings a volume into [0, 1]: -0.2 gives 0, 1.5 gives 1 and 0.3 is kept.
float clampVolume(float volume) {
    // Written so that NaN also ends up silent.
    if (!(volume > 0.0f)) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

// "%g" drops trailing zeros, so 0.5 reads "0.5" and 1 reads "1", and its six significant digits
// fit the buffer with room to spare.
std::string formatNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

AudioCall simpleCall(AudioCall::Kind kind) {
    AudioCall call;
    call.kind = kind;
    return call;
}

AudioCall idCall(AudioCall::Kind kind, unsigned id) {
    AudioCall call;
    call.kind = kind;
    call.id = id;
    return call;
}

AudioCall volumeCall(AudioCall::Kind kind, float volume) {
    AudioCall call;
    call.kind = kind;
    call.value = volume;
    return call;
}

}  // namespace

std::vector<std::filesystem::path> soundFileCandidates(const std::filesystem::path& root,
                                                       const std::string& file) {
    const std::filesystem::path p(file);
    // The ".." test compares whole path segments: "a/../b.ogg" is refused, while "a..b.ogg" is an
    // ordinary name.
    if (file.empty() || p.is_absolute() || std::find(p.begin(), p.end(), "..") != p.end())
        return {};
    return {root / "sounds" / p, root / p, root / "sounds/stand-in" / p};
}

std::filesystem::path findSoundFile(const std::filesystem::path& root, const std::string& file) {
    // With an error code, a candidate that cannot be examined counts as no file instead of
    // throwing, and the search moves on to the next folder.
    std::error_code ec;
    for (const auto& candidate : soundFileCandidates(root, file))
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    return {};
}

AudioEngine::~AudioEngine() = default;

std::string traceLine(const AudioCall& call) {
    using Kind = AudioCall::Kind;
    switch (call.kind) {
        case Kind::MusicPlay:
            return "music play " + call.file + (call.loop ? " loop" : "");
        case Kind::MusicStop:
            return "music stop";
        case Kind::MusicPause:
            return "music pause";
        case Kind::MusicResume:
            return "music resume";
        case Kind::MusicVolume:
            return "music volume " + formatNumber(call.value);
        case Kind::EffectPlay:
            return "sound " + call.file + (call.loop ? " loop" : "");
        case Kind::EffectPause:
            return "effect pause " + std::to_string(call.id);
        case Kind::EffectResume:
            return "effect resume " + std::to_string(call.id);
        case Kind::EffectStop:
            return "effect stop " + std::to_string(call.id);
        case Kind::EffectPauseAll:
            return "effect pause-all";
        case Kind::EffectResumeAll:
            return "effect resume-all";
        case Kind::EffectStopAll:
            return "effect stop-all";
        case Kind::EffectVolume:
            return "effect volume " + formatNumber(call.value);
    }
    // Reached only by a kind outside the enumerators, since each of them returns above.
    return "audio ?";
}

void SilentAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicLoop_ = loop;
    musicPaused_ = false;
    AudioCall call;
    call.kind = AudioCall::Kind::MusicPlay;
    call.file = file;
    call.loop = loop;
    onCall(call);
}

void SilentAudioEngine::stopBackgroundMusic() {
    musicFile_.clear();
    musicLoop_ = false;
    musicPaused_ = false;
    onCall(simpleCall(AudioCall::Kind::MusicStop));
}

void SilentAudioEngine::pauseBackgroundMusic() {
    // The flag is set even with no music loaded; isBackgroundMusicPlaying() also needs a file
    // name, and the next play clears the flag.
    musicPaused_ = true;
    onCall(simpleCall(AudioCall::Kind::MusicPause));
}

void SilentAudioEngine::resumeBackgroundMusic() {
    musicPaused_ = false;
    onCall(simpleCall(AudioCall::Kind::MusicResume));
}

bool SilentAudioEngine::isBackgroundMusicPlaying() const {
    return !musicFile_.empty() && !musicPaused_;
}

void SilentAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // The record carries the volume as asked for, while the getter returns the clamped one: asking
    // for 1.5 logs 1.5 and stores 1.
    onCall(volumeCall(AudioCall::Kind::MusicVolume, volume));
}

unsigned SilentAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                       float gain) {
    unsigned id = 0;
    if (!file.empty()) {
        // 0 is never handed out, even after the counter wraps.
        id = ++lastEffectId_;
        if (id == 0) id = ++lastEffectId_;
        // Only loops are entered, unpaused; a one-shot effect gets an id that later calls will not
        // find.
        if (loop) effects_[id] = false;
    }
    // An empty file name is still reported, with id 0, so the log shows the attempt.
    AudioCall call;
    call.kind = AudioCall::Kind::EffectPlay;
    call.file = file;
    call.id = id;
    call.loop = loop;
    call.value = gain;
    call.pitch = pitch;
    call.pan = pan;
    onCall(call);
    return id;
}

void SilentAudioEngine::pauseEffect(unsigned id) {
    // Uses find() because effects_[id] would insert an unknown id and make it count as active.
    if (auto it = effects_.find(id); it != effects_.end()) it->second = true;
    onCall(idCall(AudioCall::Kind::EffectPause, id));
}

void SilentAudioEngine::resumeEffect(unsigned id) {
    if (auto it = effects_.find(id); it != effects_.end()) it->second = false;
    onCall(idCall(AudioCall::Kind::EffectResume, id));
}

void SilentAudioEngine::stopEffect(unsigned id) {
    effects_.erase(id);
    onCall(idCall(AudioCall::Kind::EffectStop, id));
}

void SilentAudioEngine::pauseAllEffects() {
    for (auto& [id, paused] : effects_) paused = true;
    onCall(simpleCall(AudioCall::Kind::EffectPauseAll));
}

void SilentAudioEngine::resumeAllEffects() {
    for (auto& [id, paused] : effects_) paused = false;
    onCall(simpleCall(AudioCall::Kind::EffectResumeAll));
}

void SilentAudioEngine::stopAllEffects() {
    effects_.clear();
    onCall(simpleCall(AudioCall::Kind::EffectStopAll));
}

void SilentAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    onCall(volumeCall(AudioCall::Kind::EffectVolume, volume));
}

bool SilentAudioEngine::isEffectPaused(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second;
}

std::vector<AudioCall> RecordingAudioEngine::takeCalls() {
    std::vector<AudioCall> taken;
    // Swapping hands over the whole log without copying it and leaves calls_ empty for the next
    // round.
    taken.swap(calls_);
    return taken;
}

void RecordingAudioEngine::onCall(const AudioCall& call) {
    // Logged before the base class runs the observer, so an observer that reads calls() finds this
    // call already there.
    calls_.push_back(call);
    SilentAudioEngine::onCall(call);
}

}  // namespace eng
