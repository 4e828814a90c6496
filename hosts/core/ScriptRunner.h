// Plays a parsed script against the real game and writes the trace: on the
// headless host's own sound and store, or on those a host gives it (the web
// page's). Exit status: 0 ran through, 1 a failed expect, 2 a script that
// cannot be run (unknown screen, bad value).
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Script.h"
#include "Trace.h"
#include "core/Random.h"
#include "core/SoundList.h"

class AppDelegate;
namespace eng {
class KeyValueStore;
class Renderer;
class RecordingAudioEngine;
class SilentAudioEngine;
}  // namespace eng

class ScriptRunner {
  public:
    // `screenshot` writes the current frame, or reports why it cannot.
    using ScreenshotWriter = std::function<bool(const std::string& path, std::string& error)>;

    explicit ScriptRunner(std::FILE* out = stdout, std::FILE* err = stderr);
    ~ScriptRunner();

    // Plays the whole script; the exit status.
    int run(const script::Script& script);
    // The same in pieces, for a host that must give its frames back (the web
    // page): start(), then advance() until it returns true, then status().
    void start(const script::Script& script);
    // Plays on for at most `mostTicks` ticks; true once the script is over.
    bool advance(long long mostTicks);
    int status() const { return status_.value_or(0); }

    void setScreenshotWriter(ScreenshotWriter writer) { screenshot_ = std::move(writer); }
    // A picture as each step of the script begins (the first command after a
    // comment, once the game runs) and one at its end: PREFIXnn.png.
    void setStepPictures(std::string prefix) { stepPictures_ = std::move(prefix); }

    // What a host gives the game instead of the headless host's own: the
    // renderer (offscreen drawing, the page), the sound (an engine that plays
    // as well as keeps the state) and the store. A host's own store is kept
    // across runs, so a script's `store` presets are what it must hold.
    void setRendererFactory(std::function<std::unique_ptr<eng::Renderer>()> factory) {
        rendererFactory_ = std::move(factory);
    }
    void setAudioFactory(std::function<std::unique_ptr<eng::SilentAudioEngine>()> factory) {
        audioFactory_ = std::move(factory);
    }
    void setStoreFactory(std::function<std::unique_ptr<eng::KeyValueStore>()> factory) {
        storeFactory_ = std::move(factory);
    }

  private:
    enum class Outcome { Next, Stop, Failed, Error };

    // What a command still has to do as time passes: `ticks` steps (cut short
    // when `until` holds), `afterTick` after each, then `then`.
    struct Pending {
        long long ticks = 0;
        std::function<bool()> until;
        std::function<void(long long step)> afterTick;
        std::function<Outcome()> then;
        long long done = 0;
    };
    static Pending steps(long long ticks, std::function<Outcome()> then = {}) {
        Pending p;
        p.ticks = ticks;
        p.then = std::move(then);
        return p;
    }

    Outcome execute(const script::Command& c);
    Outcome expect(const script::Command& c);
    Outcome expectNode(const script::Command& c);
    Outcome setVariable(const script::Command& c);
    Outcome checkPresets();
    void prepareEngine();
    void checkSoundName(const std::string& name);
    void boot(bool withSplash);
    void tick();
    void touch(int phase, double x, double y);
    // `steps` moves from (x, y) to (x2, y2), a tick before each.
    Pending moveAlong(double x, double y, double x2, double y2, int steps);
    void later(Pending p) { pending_.push_back(std::move(p)); }
    void pressBack();
    Outcome randomBurst(uint32_t kind, long long until);
    void dump();
    void stepPicture();
    void finish(Outcome outcome);
    void fail(const script::Command& c, const std::string& message);

    std::FILE* err_;
    Trace trace_;
    std::unique_ptr<AppDelegate> app_;
    script::Script script_;
    size_t next_ = 0;
    std::deque<Pending> pending_;
    std::optional<int> status_;
    // Effects played since the last `expect sound`.
    std::set<std::string> soundsSinceCheck_;
    eng::SilentAudioEngine* audio_ = nullptr;
    eng::RecordingAudioEngine* recording_ = nullptr;
    eng::SoundList soundList_;
    std::set<std::string> missingSounds_;
    std::vector<std::pair<std::string, std::string>> presets_;
    // Game-wide variables set before the game starts; the launch steps put
    // every variable back to its start value, so these are applied after them.
    std::vector<script::Command> earlySets_;
    std::vector<std::string> adOptions_;
    uint32_t seed_ = 1;
    double screenW_ = 768, screenH_ = 1024;
    bool started_ = false;
    bool exited_ = false;
    long long ticks_ = 0;
    // The random-input of the command running.
    std::optional<eng::Random> randomPick_;
    ScreenshotWriter screenshot_;
    std::string stepPictures_;
    int stepPicturesTaken_ = 0;
    std::function<std::unique_ptr<eng::Renderer>()> rendererFactory_;
    std::function<std::unique_ptr<eng::SilentAudioEngine>()> audioFactory_;
    std::function<std::unique_ptr<eng::KeyValueStore>()> storeFactory_;
};

// Reads FILE with the files it includes, parses and runs it; the `dentist
// --headless --script` entry. `prepare` may set the runner up first (a
// renderer for screenshots).
int runScriptFile(const std::string& path, std::FILE* out = stdout, std::FILE* err = stderr,
                  const std::function<void(ScriptRunner&)>& prepare = {});
