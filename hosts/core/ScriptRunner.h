// Plays a parsed script against the real game on the headless host and
// writes the trace. Exit status: 0 ran through, 1 a failed expect, 2 a script
// that cannot be run (unknown screen, bad value).
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Script.h"
#include "Trace.h"
#include "core/SoundList.h"

class AppDelegate;
namespace eng {
class Renderer;
class RecordingAudioEngine;
}  // namespace eng

class ScriptRunner {
  public:
    // `screenshot` writes the current frame, or reports why it cannot.
    using ScreenshotWriter = std::function<bool(const std::string& path, std::string& error)>;

    explicit ScriptRunner(std::FILE* out = stdout, std::FILE* err = stderr);
    ~ScriptRunner();

    int run(const script::Script& script);
    void setScreenshotWriter(ScreenshotWriter writer) { screenshot_ = std::move(writer); }
    // The renderer to install when the game starts (offscreen rendering).
    void setRendererFactory(std::function<std::unique_ptr<eng::Renderer>()> factory) {
        rendererFactory_ = std::move(factory);
    }

  private:
    enum class Outcome { Next, Stop, Failed, Error };

    Outcome execute(const script::Command& c);
    Outcome expect(const script::Command& c);
    Outcome expectNode(const script::Command& c);
    Outcome setVariable(const script::Command& c);
    void prepareEngine();
    void checkSoundName(const std::string& name);
    void boot(bool withSplash);
    void tick(int n = 1);
    void touch(int phase, double x, double y);
    void tap(double x, double y);
    // `steps` moves from (x, y) to (x2, y2), a tick before each.
    void moveAlong(double x, double y, double x2, double y2, int steps);
    void pressBack();
    void randomInput(double seconds, uint32_t seed);
    void dump();
    void fail(const script::Command& c, const std::string& message);

    std::FILE* err_;
    Trace trace_;
    std::unique_ptr<AppDelegate> app_;
    // Effects played since the last `expect sound`.
    std::set<std::string> soundsSinceCheck_;
    eng::RecordingAudioEngine* audio_ = nullptr;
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
    ScreenshotWriter screenshot_;
    std::function<std::unique_ptr<eng::Renderer>()> rendererFactory_;
};

// Reads FILE with the files it includes, parses and runs it; the `dentist
// --headless --script` entry. `prepare` may set the runner up first (a
// renderer for screenshots).
int runScriptFile(const std::string& path, std::FILE* out = stdout, std::FILE* err = stderr,
                  const std::function<void(ScriptRunner&)>& prepare = {});
