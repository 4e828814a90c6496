// The game on a headless engine: recording audio, an in-memory store, a
// recording host, launched without the splash. Ticks at 1/60 s and touches
// at design points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdCalls.h"
#include "ads/HostBridge.h"
#include "ads/RecordingHostBridge.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/Scene.h"
#include "shell/AppDelegate.h"
#include "shell/GameState.h"
#include "shell/Screens.h"

namespace game::testing {

// A stand-in scene under a screen's class name for one test; the real screen
// (if there is one) comes back afterwards.
class ScopedScreen {
  public:
    explicit ScopedScreen(std::string className, std::function<void()> onCreate = {})
        : name_(std::move(className)) {
        previous_ = replaceScreen(name_, [name = name_, onCreate] {
            if (onCreate) onCreate();
            return std::make_unique<eng::Scene>(name);
        });
    }
    ~ScopedScreen() { replaceScreen(name_, std::move(previous_)); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

  private:
    std::string name_;
    ScreenFactory previous_;
};

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Director& d = eng::Director::instance();
        d.reset();
        resetGameState();
        d.setFrameSize(windowSize());
        auto audio = std::make_unique<eng::RecordingAudioEngine>();
        audio_ = audio.get();
        d.setAudioEngine(std::move(audio));
        auto store = std::make_unique<eng::MemoryKeyValueStore>();
        store_ = store.get();
        d.setKeyValueStore(std::move(store));
        d.random().seed(1);
        host_ = installHostBridge(std::make_unique<RecordingHostBridge>());
        setAdCallObserver([this](const std::string& line) { adLines_.push_back(line); });
        d.setSceneObserver([this](const eng::SceneEvent& e) {
            sceneEvents_.push_back(e.kind == eng::SceneEvent::Kind::Pop
                                       ? "pop"
                                       : kindName(e.kind) + " " + e.className);
        });
        app_ = std::make_unique<AppDelegate>();
    }

    void TearDown() override {
        eng::Director::instance().reset();
        app_.reset();
        setAdCallObserver(nullptr);
        setHostBridge(nullptr);
        resetGameState();
    }

    virtual eng::Size windowSize() const { return {768, 1024}; }

    void start(std::unique_ptr<eng::Scene> scene) {
        app_->launch(false);
        eng::Director::instance().runWithScene(std::move(scene));
        tick();
    }

    static void tick(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
    }
    static void wait(double seconds) { tick(static_cast<int>(seconds * 60 + 0.5)); }
    // The class of the running scene, or "" when none runs.
    static std::string runningClass() {
        eng::Scene* s = eng::Director::instance().runningScene();
        return s ? s->className() : "";
    }
    // Ticks until `className` runs, for at most `seconds` of game time.
    static bool waitFor(const std::string& className, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && runningClass() != className; ++i)
            tick();
        return runningClass() == className;
    }
    static void down(float x, float y) {
        eng::Director::instance().touch(eng::TouchPhase::Began, {x, y});
    }
    static void move(float x, float y) {
        eng::Director::instance().touch(eng::TouchPhase::Moved, {x, y});
    }
    static void up(float x, float y) {
        eng::Director::instance().touch(eng::TouchPhase::Ended, {x, y});
    }
    static void tap(float x, float y) {
        down(x, y);
        tick();
        up(x, y);
    }
    // The same at design points (the mapping is the identity after start-up);
    // a tap at a point also lets the tick after the lift pass.
    static void down(eng::Vec2 p) { down(p.x, p.y); }
    static void move(eng::Vec2 p) { move(p.x, p.y); }
    static void up(eng::Vec2 p) { up(p.x, p.y); }
    static void tap(eng::Vec2 p) {
        tap(p.x, p.y);
        tick();
    }
    // `moves` move events with the finger at `finger`, every other one 4
    // points to the right, a tick apart: a tool rubbed on one spot.
    static void rubAt(eng::Vec2 finger, int moves) {
        for (int m = 0; m < moves; ++m) {
            move(finger + eng::Vec2{static_cast<float>(m % 2) * 4, 0});
            tick();
        }
    }
    static void back() {
        eng::Director::instance().key(eng::KeyCode::Back, true);
        eng::Director::instance().key(eng::KeyCode::Back, false);
    }

    // Effects played since the last call, in order.
    std::vector<std::string> takeSounds() {
        std::vector<std::string> out;
        for (const auto& c : audio_->takeCalls())
            if (c.kind == eng::AudioCall::Kind::EffectPlay) out.push_back(c.file);
        return out;
    }
    // How often `name` stands in `names` (sounds taken, trace lines).
    static int count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    int countAd(const std::string& line) const {
        return static_cast<int>(std::count(adLines_.begin(), adLines_.end(), line));
    }

    eng::RecordingAudioEngine* audio_ = nullptr;
    eng::MemoryKeyValueStore* store_ = nullptr;
    RecordingHostBridge* host_ = nullptr;
    std::unique_ptr<AppDelegate> app_;
    std::vector<std::string> adLines_;
    std::vector<std::string> sceneEvents_;

  private:
    static std::string kindName(eng::SceneEvent::Kind k) {
        switch (k) {
            case eng::SceneEvent::Kind::Run:
                return "run";
            case eng::SceneEvent::Kind::Replace:
                return "replace";
            case eng::SceneEvent::Kind::Push:
                return "push";
            case eng::SceneEvent::Kind::Pop:
                return "pop";
        }
        return "";
    }
};

// The store key of level n's play counter, "LevelPlay1" ... "LevelPlay7".
// Appended, not "LevelPlay" + std::to_string(n): inlined, that sum makes
// GCC 12 for 32-bit ARM warn of an overlapping memcpy that cannot happen.
inline std::string levelPlayKey(int level) {
    std::string key = "LevelPlay";
    key += std::to_string(level);
    return key;
}

}  // namespace game::testing
