// The director.
#include "core/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/AssetCatalog.h"
#include "core/AudioEngine.h"
#include "core/MemoryKeyValueStore.h"
#include "core/ParticleSystem.h"
#include "core/Random.h"
#include "core/Scene.h"
#include "core/TextFiles.h"
#include "core/TextureCache.h"
#include "render/Renderer.h"

namespace eng {

namespace {
// Of a fade frame's 16.7 ms, what painting the next scene's pictures may take.
constexpr double kPaintSliceSeconds = 0.006;
}  // namespace

// Built on first use and destroyed at program exit; reset() returns this same object to its
// starting state.
Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() = default;

Director::~Director() {
    // Scenes go first: their nodes unregister from the managers as they die.
    pending_.clear();
    transition_.out.reset();
    stack_.clear();
    graveyard_.clear();
}

// Destroys scenes from the top down without calling onExit(), and does so before the actions,
// scheduler and input their nodes may still refer to are emptied. Services are dropped too, and
// the lazy getters below build defaults when next asked.
void Director::reset() {
    pending_.clear();
    transition_ = {};
    while (!stack_.empty()) stack_.pop_back();
    graveyard_.clear();
    actions_.clear();
    scheduler_.clear();
    input_ = InputDispatcher{};
    sceneObserver_ = nullptr;
    endHandler_ = nullptr;
    // The texture cache goes before the catalog it was built from, the same order
    // setAssetCatalog() keeps.
    textures_.reset();
    catalog_.reset();
    audio_.reset();
    store_.reset();
    random_.reset();
    particles_.reset();
    renderer_.reset();
    viewName_.clear();
    frameSize_ = {768, 1024};
    designSize_ = {768, 1024};
    hasDesign_ = false;
    animationInterval_ = 1.0 / 60.0;
    displayStats_ = false;
    animating_ = true;
    ended_ = false;
    time_ = 0;
    frames_ = 0;
}

// --- scenes ---------------------------------------------------------------

void Director::request(SceneEvent::Kind kind, std::unique_ptr<Scene> scene, float fade,
                       bool wholeStack) {
    // Told now, in the order asked for; a pop that applyPending() will refuse says so.
    const bool refused = kind == SceneEvent::Kind::Pop && depthAfterPending() < 2;
    // Must come before the scene is moved into the queue below, as its class name is read here. A
    // refused pop is queued all the same, and applyPending() passes over it.
    if (sceneObserver_)
        sceneObserver_({kind, scene ? scene->className() : std::string{}, fade, refused});
    pending_.push_back({kind, std::move(scene), fade, wholeStack});
}

// Replays the queue on a mere count, without touching a scene. With one scene on the stack and a
// push and a pop waiting, the depth goes 1, 2, 1, so a further pop is reported as refused.
size_t Director::depthAfterPending() const {
    size_t depth = stack_.size();
    for (const Pending& p : pending_) {
        switch (p.kind) {
            case SceneEvent::Kind::Run:
            case SceneEvent::Kind::Replace:
                // Replacing keeps the depth, unless the stack was empty or the whole stack is
                // being replaced; either way one scene remains.
                if (p.wholeStack || depth == 0) depth = 1;
                break;
            case SceneEvent::Kind::Push:
                ++depth;
                break;
            case SceneEvent::Kind::Pop:
                if (depth >= 2) --depth;
                break;
        }
    }
    return depth;
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    request(SceneEvent::Kind::Run, std::move(scene), 0);
}
void Director::replaceScene(std::unique_ptr<Scene> scene) {
    request(SceneEvent::Kind::Replace, std::move(scene), 0);
}
void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    // A negative fade becomes 0, which applyPending() treats as an immediate swap. NaN also gives
    // 0, because std::max returns its first argument when the comparison fails.
    request(SceneEvent::Kind::Replace, std::move(scene), std::max(0.0f, fadeSeconds));
}
void Director::pushScene(std::unique_ptr<Scene> scene) {
    request(SceneEvent::Kind::Push, std::move(scene), 0);
}
void Director::popScene() {
    request(SceneEvent::Kind::Pop, nullptr, 0);
}
void Director::replaceSceneStack(std::unique_ptr<Scene> scene) {
    request(SceneEvent::Kind::Replace, std::move(scene), 0, true);
}

// During a fade this is already the incoming scene, even while the outgoing one is still being
// drawn.
Scene* Director::runningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::retire(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    // A scene covered by a push has had its onExit() already, so the check keeps it from being
    // called twice. The scene itself stays alive in the graveyard until releaseNow().
    if (scene->isRunning()) scene->onExit();
    graveyard_.push_back(std::move(scene));
}

void Director::applyPending() {
    if (pending_.empty()) return;
    std::vector<Pending> work;
    // Swapped out so that a scene asking for another change from onEnter() or onExit() adds to a
    // fresh queue. That request waits for the next applyPending() and cannot disturb the loop over
    // this one.
    work.swap(pending_);
    for (Pending& p : work) {
        // A change that arrives in mid-fade ends the fade at once, so there is never more than one
        // outgoing scene.
        if (inTransition()) finishTransition();
        switch (p.kind) {
            case SceneEvent::Kind::Run:
            case SceneEvent::Kind::Replace:
                if (p.wholeStack) {
                    // The paused scenes go from the top down, the running one last.
                    while (stack_.size() > 1) {
                        // The slot just below the top is emptied and erased until only the top is
                        // left: with A, B, C stacked and C running, B is retired, then A. C is
                        // then replaced like any single scene.
                        retire(std::move(stack_[stack_.size() - 2]));
                        stack_.erase(stack_.end() - 2);
                    }
                }
                if (stack_.empty()) {
                    // With nothing to fade from, the first scene goes in directly and any fade
                    // time is ignored.
                    stack_.push_back(std::move(p.scene));
                } else if (p.fade > 0) {
                    // The outgoing scene is not retired yet: its onExit() waits for
                    // finishTransition(), as render() still draws it for the first half of the
                    // fade.
                    transition_.out = std::move(stack_.back());
                    transition_.duration = p.fade;
                    transition_.elapsed = 0;
                    stack_.back() = std::move(p.scene);
                } else {
                    retire(std::move(stack_.back()));
                    stack_.back() = std::move(p.scene);
                }
                // The new generation starts before onEnter(), so pictures that the scene asks for
                // there come after the mark. The flag leaves dropping the older ones to render(),
                // once the old scene is no longer drawn.
                if (textures_) textures_->newGeneration();
                releaseOldPictures_ = true;
                stack_.back()->onEnter();
                break;
            case SceneEvent::Kind::Push:
                // A finger held on the covered scene lets go there, while its
                // listeners still run: a dragged tool goes home rather than
                // staying stuck to a finger that the pop-up now has.
                input_.cancelTouch();
                // The covered scene is told to exit but stays owned by the stack, and a later pop
                // calls its onEnter() again.
                if (!stack_.empty()) stack_.back()->onExit();
                stack_.push_back(std::move(p.scene));
                stack_.back()->onEnter();
                break;
            case SceneEvent::Kind::Pop:
                // The last scene is never popped away under the player.
                if (stack_.size() < 2) break;
                // The top scene exits before the one beneath re-enters, so the two are not both
                // active at the handover.
                retire(std::move(stack_.back()));
                stack_.pop_back();
                stack_.back()->onEnter();
                break;
        }
    }
}

void Director::finishTransition() {
    retire(std::move(transition_.out));
    transition_ = {};
}

void Director::advanceTransition(float dt) {
    if (!inTransition()) return;
    transition_.elapsed += dt;
    // The small tolerance absorbs rounding: thirty steps of 1/60 may add up to slightly less than
    // 0.5, which would otherwise cost the fade an extra frame.
    if (transition_.elapsed + 1e-6 >= transition_.duration) finishTransition();
}

// --- view -----------------------------------------------------------------

void Director::setDesignResolutionExactFit(Size design) {
    designSize_ = design;
    hasDesign_ = true;
}

// The two axes scale independently, so the design fills the frame even if its shape differs.
// Without a design size, or with one that is not positive, the scale is 1.
float Director::viewScaleX() const {
    return hasDesign_ && designSize_.width > 0 ? frameSize_.width / designSize_.width : 1.0f;
}
float Director::viewScaleY() const {
    return hasDesign_ && designSize_.height > 0 ? frameSize_.height / designSize_.height : 1.0f;
}

Vec2 Director::windowToDesign(Vec2 px) const {
    // Window y grows downwards and design y upwards, hence the flip. For a 768 by 1024 design in a
    // 384 by 512 frame both scales are 0.5, so pixel (192, 128) becomes (384, 768);
    // designToWindow() reverses this.
    return {px.x / viewScaleX(), (frameSize_.height - px.y) / viewScaleY()};
}

Vec2 Director::designToWindow(Vec2 p) const {
    return {p.x * viewScaleX(), frameSize_.height - p.y * viewScaleY()};
}

void Director::end() {
    if (ended_) return;
    // Set before the handler runs, so a handler that calls end() again returns at once. Clearing
    // animating_ also stops tick() and input.
    ended_ = true;
    animating_ = false;
    if (endHandler_) endHandler_();
}

// --- frame ----------------------------------------------------------------

void Director::tick(float dt) {
    if (!animating_) return;
    time_ += dt;
    ++frames_;
    // Scene changes take effect before anything updates, so a scene that replaces itself during an
    // update finishes that frame and is swapped on the next tick.
    applyPending();
    actions_.update(dt);
    scheduler_.update(dt);
    // A fade hides the next scene's first frames: its pictures are painted
    // meanwhile, a slice a frame, so no frame of the fade is long.
    if (textures_ && inTransition()) textures_->paintAhead(kPaintSliceSeconds);
    advanceTransition(dt);
    if (renderer_) render();
    // Retired scenes and removed nodes are destroyed only here, after the updates and drawing that
    // might still be using them.
    releaseNow();
    if (store_) store_->endOfTick();
}

void Director::releaseNow() {
    // Releasing may remove more nodes (a destroyed scene's listeners, say).
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Node>> dead;
        // Destructors may add to graveyard_, so the batch being destroyed is held in a separate
        // vector, and the loop repeats until nothing new has arrived.
        dead.swap(graveyard_);
        dead.clear();
    }
}

void Director::releaseOldPicturesOnce() {
    if (!releaseOldPictures_) return;
    releaseOldPictures_ = false;
    if (textures_) textures_->releaseOlder();
}

void Director::render() {
    if (!renderer_) return;
    renderer_->beginFrame(winSize());
    const Size win = winSize();
    if (inTransition()) {
        const double half = transition_.duration * 0.5;
        const bool firstHalf = transition_.elapsed < half;
        // From the midpoint on the outgoing scene is no longer drawn, so its pictures can go while
        // the screen is black.
        if (!firstHalf) releaseOldPicturesOnce();
        Scene* shown = firstHalf ? transition_.out.get() : runningScene();
        if (shown) shown->visitTree(*renderer_, AffineTransform::identity(), 1.0f);
        // The black cover rises to full at the midpoint and falls again. In a one-second fade,
        // 0.25 s and 0.75 s both give t = 0.5 and alpha 128, and 0.5 s gives 255.
        const double t =
            firstHalf ? transition_.elapsed / half : 1.0 - (transition_.elapsed - half) / half;
        const auto alpha = static_cast<uint8_t>(std::clamp(t, 0.0, 1.0) * 255.0 + 0.5);
        renderer_->drawRect({0, 0, win.width, win.height}, {0, 0, 0, alpha});
    } else if (Scene* s = runningScene()) {
        releaseOldPicturesOnce();
        s->visitTree(*renderer_, AffineTransform::identity(), 1.0f);
    }
    renderer_->endFrame();
}

// --- input ----------------------------------------------------------------

bool Director::acceptsInput() const {
    return !inTransition() && runningScene() && animating_;
}

void Director::touch(TouchPhase phase, Vec2 designPoint) {
    // No finger is at infinity: such a point would poison every position it reaches.
    if (!std::isfinite(designPoint.x) || !std::isfinite(designPoint.y)) return;
    if (!acceptsInput()) {
        // A finger already down when a fade starts is let go as soon as it moves or lifts, while a
        // new press is simply ignored.
        if (phase != TouchPhase::Began) input_.cancelTouch();
        return;
    }
    input_.dispatchTouch(runningScene(), phase, designPoint);
}

void Director::key(KeyCode k, bool pressed) {
    if (!acceptsInput()) return;
    input_.dispatchKey(runningScene(), k, pressed);
}

// Lets a node be removed while its own code is running: ownership passes to the graveyard, and
// tick() destroys it at the end of the frame.
void Director::releaseLater(std::unique_ptr<Node> node) {
    if (node) graveyard_.push_back(std::move(node));
}

// --- services -------------------------------------------------------------

namespace {

// Each unreadable file, and a line for each file's lines of one kind of fault.
void sayCatalogProblems(const std::vector<AssetCatalog::Problem>& problems) {
    using Kind = AssetCatalog::Problem::Kind;
    // Neighbouring problems of the same kind and source are told as one. Three malformed lines
    // followed by a duplicate give two messages, with i going 0, 3, 4; unreadable files are never
    // merged.
    for (std::size_t i = 0; i < problems.size();) {
        const AssetCatalog::Problem& p = problems[i];
        std::size_t same = 1;
        while (i + same < problems.size() && problems[i + same].kind == p.kind &&
               problems[i + same].source == p.source && p.kind != Kind::Unreadable)
            ++same;
        if (p.kind == Kind::Unreadable)
            std::fprintf(stderr, "dentist: cannot read the picture catalog %s (%s)\n",
                         p.source.c_str(), p.text.c_str());
        else if (p.kind == Kind::Malformed)
            sayLinesLeftOut(p.source, p.line, p.text,
                            "a catalog line is a picture name, a width and a height, each from "
                            "0 to " +
                                std::to_string(static_cast<int>(AssetCatalog::kLargestSide)),
                            same);
        else
            sayLinesLeftOut(p.source, p.line, p.text, "the name is in the catalog already", same);
        i += same;
    }
}

}  // namespace

// Loaded on first use. A catalog given to setAssetCatalog() beforehand is used as it is, with
// neither the default folder read nor its problems printed.
AssetCatalog& Director::assetCatalog() {
    if (!catalog_) {
        catalog_ = std::make_unique<AssetCatalog>();
        const std::filesystem::path folder = AssetCatalog::defaultAssetRoot() / "catalog";
        const std::size_t read = catalog_->loadDirectory(folder);
        // Without its catalog the game cannot be played: say so where it can be seen.
        sayCatalogProblems(catalog_->problems());
        if (read == 0) {
            std::fprintf(stderr,
                         "dentist: no picture catalog found in %s; pictures will be missing.%s\n",
                         folder.c_str(), AssetCatalog::missingCatalogHint().c_str());
        }
    }
    return *catalog_;
}

TextureCache& Director::textureCache() {
    if (!textures_) {
        // Asking for the cache also loads the catalog if there is none yet.
        textures_ = std::make_unique<TextureCache>(assetCatalog());
        textures_->setPaintAhead(true);
    }
    return *textures_;
}

AudioEngine& Director::audio() {
    if (!audio_) audio_ = std::make_unique<SilentAudioEngine>();
    return *audio_;
}

KeyValueStore& Director::store() {
    if (!store_) store_ = std::make_unique<MemoryKeyValueStore>();
    return *store_;
}

Random& Director::random() {
    if (!random_) random_ = std::make_unique<Random>(1);
    return *random_;
}

ParticleLibrary& Director::particles() {
    if (!particles_) particles_ = std::make_unique<ParticleLibrary>();
    return *particles_;
}

void Director::setAssetCatalog(std::unique_ptr<AssetCatalog> catalog) {
    // The cache was built from the old catalog, so it is dropped first and textureCache() makes
    // another from the new one. Passing null brings back the default catalog on the next request.
    textures_.reset();
    catalog_ = std::move(catalog);
}
void Director::setAudioEngine(std::unique_ptr<AudioEngine> audio) {
    // The previous engine is destroyed here, so a reference obtained earlier from audio() must not
    // be kept across this call. The same holds for the store below.
    audio_ = std::move(audio);
}
void Director::setKeyValueStore(std::unique_ptr<KeyValueStore> store) {
    store_ = std::move(store);
}
void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
}

}  // namespace eng
