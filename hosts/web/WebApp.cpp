#include "WebApp.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AdHost.h"
#include "AdOverlay.h"
#include "PageSeed.h"
#include "Trace.h"
#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/FileKeyValueStore.h"
#include "core/ParticleSystem.h"
#include "core/Random.h"
#include "core/Scene.h"
#include "core/TextureCache.h"
#include "looks/StandInLooks.h"
#include "platform/web/WebAudioEngine.h"
#include "platform/web/WebGlContext.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebRendering.h"
#include "shell/AppDelegate.h"
#include "shell/GameState.h"

using eng::Director;

namespace {

constexpr double kStep = 1.0 / 60.0;
// After a stall (a tab in the background, a slow frame) the game does not
// race to catch up: at most this much time is made up.
constexpr double kMaxCatchUp = 0.25;
// The store's folder, kept in the browser's IndexedDB by web_store.js.
constexpr const char* kStoreFile = "/store/store.txt";

struct PageOptions {
    std::vector<std::string> ads;
    bool seeded = false;
    uint32_t seed = 1;
    bool testClock = false;
    bool adCards = true;
};

// The address's query as "key=value" lines (web_store.js reads it).
EM_JS(char*, pageQuery, (), {
    const lines = Module.dentistPageQuery();
    const bytes = lengthBytesUTF8(lines) + 1;
    const out = _malloc(bytes);
    stringToUTF8(lines, out, bytes);
    return out;
});

PageOptions readPageOptions() {
    PageOptions o;
    char* query = pageQuery();
    std::istringstream lines(query ? query : "");
    std::free(query);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
        std::string error;
        if (key == "ad" && adhost::checkOption(value, error)) {
            o.ads.push_back(value);
        } else if (key == "ad") {
            std::fprintf(stderr, "dentist: ad option ignored: %s\n", error.c_str());
        } else if (key == "seed") {
            const std::optional<uint32_t> seed = pageSeed(value);
            o.seeded = seed.has_value();
            o.seed = seed.value_or(o.seed);
        } else if (key == "clock") {
            o.testClock = value == "test";
        } else if (key == "ad-cards") {
            o.adCards = value != "off";
        }
    }
    return o;
}

struct WebGame {
    std::unique_ptr<web::GlContext> gl;
    eng::GlesRenderer* renderer = nullptr;
    eng::FileKeyValueStore* store = nullptr;
    std::unique_ptr<AdOverlay> overlay;
    std::unique_ptr<AppDelegate> app;
    Trace trace;
    bool testClock = false;
    bool adCards = true;
    bool hidden = false;
    bool background = false;
    bool ended = false;
    bool storeWritten = false;
    bool firstFrameShown = false;
    // With the test clock a frame is drawn only after time has passed.
    bool stepped = true;
    double last = 0;
    double accumulated = 0;
};

// The game lives as long as the page does.
WebGame* game = nullptr;

void fitToPage() {
    if (!game->gl->fitToPage()) return;
    const int w = game->gl->width(), h = game->gl->height();
    Director::instance().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
    game->renderer->setViewport(w, h);
}

// Once the store's file is saved, the browser keeps a copy of its folder.
void keepStore() {
    if (!game->storeWritten || game->store->hasUnsavedWrites()) return;
    game->storeWritten = false;
    EM_ASM({ Module.dentistSyncStore(); });
}

void updateBackground() {
    const bool want = game->hidden || game->overlay->cardUp();
    if (want == game->background) return;
    game->background = want;
    if (want)
        game->app->applicationDidEnterBackground();
    else
        game->app->applicationWillEnterForeground();
}

// The overlay picks up the cards the game opens and times them out; without
// cards, as on the headless host, none covers the game and takes its touches.
void updateCards(double seconds) {
    if (game->adCards) game->overlay->update(seconds);
}

// One step of game time; false when a card the game just opened covers it.
bool step() {
    Director::instance().tick(static_cast<float>(kStep));
    // The SDK's callbacks wait while its card covers the game.
    if (!game->overlay->cardUp()) adhost::pump();
    updateCards(0);
    return !game->overlay->cardUp();
}

void draw() {
    Director& d = Director::instance();
    d.render();
    game->overlay->draw(*game->renderer, d.frameSize());
    if (!game->firstFrameShown) {
        game->firstFrameShown = true;
        EM_ASM({
            Module.dentistFirstFrameMs = performance.now();
            console.info("dentist: first frame " + Math.round(performance.now()) +
                         " ms after the page began to load");
        });
    }
}

void frame() {
    fitToPage();
    const double now = emscripten_get_now() / 1000.0;
    const double elapsed = std::max(0.0, now - game->last);
    game->last = now;
    if (!game->testClock) {
        updateCards(elapsed);
        updateBackground();
        if (game->background && !game->overlay->cardUp()) {
            game->accumulated = 0;
        } else {
            game->accumulated = std::min(game->accumulated + elapsed, kMaxCatchUp);
            game->renderer->setEnabled(false);
            while (game->accumulated >= kStep && !game->ended) {
                game->accumulated -= kStep;
                if (!step()) break;
            }
            game->renderer->setEnabled(true);
        }
    }
    keepStore();
    if (game->ended || (game->testClock && !game->stepped)) return;
    game->stepped = false;
    draw();
}

void onEvent(const web::HostEvent& e) {
    Director& d = Director::instance();
    switch (e.kind) {
        case web::HostEvent::Kind::Touch:
            game->overlay->touch(e.phase, e.pixels);
            break;
        case web::HostEvent::Kind::Back:
            game->overlay->back();
            break;
        case web::HostEvent::Kind::Background:
            game->hidden = true;
            if (d.input().touchActive()) d.touch(eng::TouchPhase::Cancelled, {});
            // A hidden page may never be shown again: what was played is kept now.
            d.store().flush();
            keepStore();
            break;
        case web::HostEvent::Kind::Foreground:
            game->hidden = false;
            game->accumulated = 0;
            game->last = emscripten_get_now() / 1000.0;
            break;
    }
    updateBackground();
}

void endGame() {
    game->ended = true;
    Director::instance().store().flush();
    keepStore();
    emscripten_cancel_main_loop();
    EM_ASM({ document.body.classList.add("ended"); });
}

void installTrace(Director& d, const std::vector<std::string>& adOptions) {
    Trace& trace = game->trace;
    d.setSceneObserver([&trace](const eng::SceneEvent& e) { trace.event(Trace::sceneText(e)); });
    d.textureCache().setMissObserver(
        [&trace](const std::string& name) { trace.event("missing picture " + name); });
    d.particles().setMissObserver(
        [&trace](const std::string& name) { trace.event("missing particle " + name); });
    adhost::installAllReady(adOptions,
                            [&trace](const std::string& line) { trace.event("ad " + line); });
}

}  // namespace

bool startWebGame() {
    const PageOptions options = readPageOptions();
    game = new WebGame;
    game->testClock = options.testClock;
    game->adCards = options.adCards;
    std::string error;
    game->gl = web::GlContext::create("#canvas", error);
    if (!game->gl) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return false;
    }

    Director& d = Director::instance();
    d.reset();
    resetGameState();
    if (options.seeded) d.random().seed(options.seed);
    const int w = game->gl->width(), h = game->gl->height();
    d.setFrameSize({static_cast<float>(w), static_cast<float>(h)});

    auto renderer = web::createRenderer();
    game->renderer = renderer.get();
    if (!renderer->ok()) {
        std::fprintf(stderr, "dentist: the WebGL shaders did not build\n");
        return false;
    }
    renderer->setViewport(w, h);
    web::loadImagesWith(
        d.textureCache(), *renderer,
        looks::standInLooks(d.assetCatalog().assetRoot(), renderer->textRasterizer()));
    d.setRenderer(std::move(renderer));

    auto audio = std::make_unique<web::WebAudioEngine>(eng::AssetCatalog::defaultAssetRoot());
    audio->setObserver([](const eng::AudioCall& call) { game->trace.event(traceLine(call)); });
    d.setAudioEngine(std::move(audio));

    auto store = std::make_unique<eng::FileKeyValueStore>(kStoreFile);
    game->store = store.get();
    store->setWriteObserver([](const std::string& key, const std::string& value) {
        game->storeWritten = true;
        game->trace.event("store " + key + "=" + value);
    });
    d.setKeyValueStore(std::move(store));

    std::vector<std::string> adOptions;
    // The banner is about as tall on the page as a phone's is on its screen.
    const bool bannerGiven = std::any_of(options.ads.begin(), options.ads.end(),
                                         [](auto& o) { return o.rfind("banner=", 0) == 0; });
    if (!bannerGiven)
        adOptions.push_back("banner=" + std::to_string(std::lround(h * 150.0 / 1920.0)));
    adOptions.insert(adOptions.end(), options.ads.begin(), options.ads.end());
    installTrace(d, adOptions);
    game->overlay = std::make_unique<AdOverlay>(adhost::sdk());
    d.setEndHandler([] {
        game->trace.event("exit");
        endGame();
    });

    web::listen("canvas", onEvent);
    game->app = std::make_unique<AppDelegate>();
    game->app->applicationDidFinishLaunching();
    d.tick(0);
    game->last = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(frame, 0, false);
    EM_ASM({ Module.dentistReady = true; });
    return true;
}

// ---- for the browser test: time by steps, design points, the host's reward calls,
// the random source reseeded mid-play, and the running scene ----

// Steps of 1/60 s; the page draws the frame they lead to when `draw` is set
// (a script's wait), not after each step of a drag, where drawing would cost
// most of the test's time.
extern "C" EMSCRIPTEN_KEEPALIVE void dentist_step(int steps, int draw) {
    if (!game || !game->testClock) return;
    game->renderer->setEnabled(false);
    for (int i = 0; i < steps && !game->ended; ++i) {
        step();
        updateCards(kStep);
        updateBackground();
    }
    game->renderer->setEnabled(true);
    keepStore();
    if (draw) game->stepped = true;
}

// A design point in drawing-buffer pixels (top-left origin): axis 0 is x, 1 is y.
extern "C" EMSCRIPTEN_KEEPALIVE float dentist_design_to_canvas(float x, float y, int axis) {
    const eng::Vec2 p = Director::instance().designToWindow({x, y});
    return axis == 0 ? p.x : p.y;
}

extern "C" EMSCRIPTEN_KEEPALIVE void dentist_reward(int kind) {
    if (!game || !game->testClock) return;
    adhost::reward(kind == 0 ? "loaded" : kind == 1 ? "failed" : "earned");
}

// A play script's `seed` after launch: what follows draws from the new seed,
// as on the headless host.
extern "C" EMSCRIPTEN_KEEPALIVE void dentist_seed(uint32_t seed) {
    if (!game || !game->testClock) return;
    Director::instance().random().seed(seed);
}

// The running scene's class, "" before there is one, for `wait-for scene`.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dentist_running_scene() {
    const eng::Scene* s = Director::instance().runningScene();
    return s ? s->className().c_str() : "";
}

extern "C" EMSCRIPTEN_KEEPALIVE int dentist_in_transition() {
    return Director::instance().inTransition() ? 1 : 0;
}
