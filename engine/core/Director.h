// The director: the one clock, the scene stack and its transitions, the view
// (window size, design size, exact fit), the frame loop, and the engine-wide
// services (actions, schedules, input, textures, audio, store, randomness).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/ActionManager.h"
#include "core/Input.h"
#include "core/Math.h"
#include "core/Scheduler.h"

namespace eng {

class Scene;
class Node;
class Renderer;
class AudioEngine;
class KeyValueStore;
class TextureCache;
class AssetCatalog;
class Random;
class ParticleLibrary;

struct SceneEvent {
    enum class Kind { Run, Replace, Push, Pop };
    Kind kind;
    std::string className;  // empty for Pop
    float fade = 0;         // seconds; 0 = no transition
    bool refused = false;   // a Pop that will not happen: the scene is the only one left
};

class Director {
  public:
    static Director& instance();

    // Back to a fresh engine: scenes, actions, schedules, input, services.
    // For tests and the script runner.
    void reset();

    // Scene changes take effect at the start of the next tick.
    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene);
    // Out-scene fades to black over the first half, in-scene fades in over the
    // second; the in-scene runs from the start, and no input is taken meanwhile.
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds);
    void pushScene(std::unique_ptr<Scene> scene);
    void popScene();
    // Replaces the running scene and releases every scene paused beneath it, so
    // the new scene is alone on the stack (reported as a Replace).
    void replaceSceneStack(std::unique_ptr<Scene> scene);
    Scene* runningScene() const;
    // A replace, push or pop asked for and not yet applied (it will be at the
    // start of the next tick).
    bool hasPendingSceneChange() const { return !pending_.empty(); }
    size_t sceneStackDepth() const { return stack_.size(); }
    bool inTransition() const { return transition_.out != nullptr; }
    void setSceneObserver(std::function<void(const SceneEvent&)> observer) {
        sceneObserver_ = std::move(observer);
    }

    // The view. Frame size is the window in pixels; win size is the design size
    // once one is set (exact fit stretches it per axis over the frame).
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size frameSize() const { return frameSize_; }
    void setDesignResolutionExactFit(Size design);
    Size winSize() const { return hasDesign_ ? designSize_ : frameSize_; }
    float viewScaleX() const;
    float viewScaleY() const;
    // Window pixels (top-left origin) to design points (bottom-left origin).
    Vec2 windowToDesign(Vec2 pixels) const;
    Vec2 designToWindow(Vec2 point) const;

    // The host's view: the window the engine draws into.
    bool hasView() const { return !viewName_.empty(); }
    void createView(std::string name) { viewName_ = name.empty() ? "view" : std::move(name); }
    const std::string& viewName() const { return viewName_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    // Background stops the frame loop; ticks do nothing until it starts again.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the application: the host is told and exits.
    void end();
    bool hasEnded() const { return ended_; }
    void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    // One frame: pending scene change, actions, schedules, transition, draw,
    // then release what was removed and save the store.
    void tick(float dt);
    double totalTime() const { return time_; }
    uint64_t frameCount() const { return frames_; }
    void render();

    // Input in window pixels or in design points; a touch at a point that is
    // not finite is ignored.
    void touchWindow(TouchPhase phase, Vec2 pixels) { touch(phase, windowToDesign(pixels)); }
    void touch(TouchPhase phase, Vec2 designPoint);
    void key(KeyCode key, bool pressed);
    bool acceptsInput() const;

    // A removed node or a replaced scene waits here until the end of the tick.
    void releaseLater(std::unique_ptr<Node> node);

    ActionManager& actionManager() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    InputDispatcher& input() { return input_; }
    TextureCache& textureCache();
    AssetCatalog& assetCatalog();
    AudioEngine& audio();
    KeyValueStore& store();
    Random& random();
    ParticleLibrary& particles();
    Renderer* renderer() const { return renderer_.get(); }

    void setAssetCatalog(std::unique_ptr<AssetCatalog> catalog);
    void setAudioEngine(std::unique_ptr<AudioEngine> audio);
    void setKeyValueStore(std::unique_ptr<KeyValueStore> store);
    void setRenderer(std::unique_ptr<Renderer> renderer);

    ~Director();

  private:
    Director();
    struct Pending {
        SceneEvent::Kind kind;
        std::unique_ptr<Scene> scene;
        float fade;
        bool wholeStack = false;
    };
    struct Transition {
        std::unique_ptr<Scene> out;
        float duration = 0;
        double elapsed = 0;
    };
    void request(SceneEvent::Kind kind, std::unique_ptr<Scene> scene, float fade,
                 bool wholeStack = false);
    void applyPending();
    // The stack's depth once every pending change is applied.
    size_t depthAfterPending() const;
    void finishTransition();
    void advanceTransition(float dt);
    void retire(std::unique_ptr<Scene> scene);
    void releaseNow();
    // Gives back the pictures of scenes no longer drawn (see TextureCache).
    void releaseOldPicturesOnce();

    ActionManager actions_;
    Scheduler scheduler_;
    InputDispatcher input_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<Pending> pending_;
    Transition transition_;
    // A scene was replaced: the old one's pictures go once it is last drawn.
    bool releaseOldPictures_ = false;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::function<void(const SceneEvent&)> sceneObserver_;
    std::function<void()> endHandler_;

    std::unique_ptr<AssetCatalog> catalog_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<ParticleLibrary> particles_;
    std::unique_ptr<Renderer> renderer_;

    std::string viewName_;
    Size frameSize_{768, 1024};
    Size designSize_{768, 1024};
    bool hasDesign_ = false;
    double animationInterval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
    double time_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace eng
