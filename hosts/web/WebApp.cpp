// The page played by a person: its events and frames around the hosts' frame loop.
#include "WebApp.h"

#include <emscripten/emscripten.h>

#include <memory>

#include "AdHost.h"
#include "AdOverlay.h"
#include "FrameLoop.h"
#include "PageOptions.h"
#include "PageShell.h"
#include "Trace.h"
#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/FileKeyValueStore.h"
#include "core/Random.h"
#include "core/Scene.h"
#include "platform/web/WebAudioEngine.h"
#include "platform/web/WebInput.h"
#include "shell/AppDelegate.h"
#include "shell/GameState.h"

using eng::Director;

namespace {

struct WebGame {
    std::unique_ptr<web::GlContext> gl;
    eng::GlesRenderer* renderer = nullptr;
    eng::FileKeyValueStore* store = nullptr;
    std::unique_ptr<AdOverlay> overlay;
    std::unique_ptr<AppDelegate> app;
    std::unique_ptr<FrameLoop> loop;
    Trace trace;
    bool testClock = false;
    bool storeWritten = false;
    // With the test clock a frame is drawn only after time has passed.
    bool stepped = true;
    double last = 0;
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
    page::keepStore();
}

void frame() {
    fitToPage();
    const double now = emscripten_get_now() / 1000.0;
    const double elapsed = now - game->last;
    game->last = now;
    const bool shown = game->testClock || game->loop->advance(elapsed);
    keepStore();
    if (!shown || game->loop->stopped() || (game->testClock && !game->stepped)) return;
    game->stepped = false;
    game->loop->draw();
    page::firstFrameShown();
}

void onEvent(const eng::HostEvent& e) {
    game->loop->handle(e);
    if (e.kind == eng::HostEvent::Kind::Background) {
        // A hidden page may never be shown again: what was played is kept now.
        Director::instance().store().flush();
        keepStore();
    }
}

void endGame() {
    game->loop->stop();
    Director::instance().store().flush();
    keepStore();
    emscripten_cancel_main_loop();
    EM_ASM({ document.body.classList.add("ended"); });
}

}  // namespace

bool startWebGame(const PageOptions& options) {
    game = new WebGame;
    game->testClock = options.testClock;
    game->gl = page::openCanvas();
    if (!game->gl) return false;

    Director& d = Director::instance();
    d.reset();
    resetGameState();
    if (options.seeded) d.random().seed(options.seed);
    const int h = game->gl->height();
    d.setFrameSize({static_cast<float>(game->gl->width()), static_cast<float>(h)});

    auto renderer = page::makeRenderer(*game->gl);
    if (!renderer) return false;
    game->renderer = renderer.get();
    d.setRenderer(std::move(renderer));

    game->trace.observeScenesAndMisses();
    auto audio = std::make_unique<web::WebAudioEngine>(eng::AssetCatalog::defaultAssetRoot());
    audio->setObserver([](const eng::AudioCall& call) { game->trace.event(traceLine(call)); });
    d.setAudioEngine(std::move(audio));

    auto store = std::make_unique<eng::FileKeyValueStore>(page::kStoreFile);
    game->store = store.get();
    store->setWriteObserver([](const std::string& key, const std::string& value) {
        game->storeWritten = true;
        game->trace.event("store " + key + "=" + value);
    });
    d.setKeyValueStore(std::move(store));

    adhost::installAllReady(adhost::withBannerDefault(options.ads, h),
                            [](const std::string& line) { game->trace.event("ad " + line); });
    game->overlay = std::make_unique<AdOverlay>(adhost::sdk());
    game->overlay->setCards(options.adCards);
    game->app = std::make_unique<AppDelegate>();
    game->loop = std::make_unique<FrameLoop>(*game->app, *game->renderer, game->overlay.get());
    d.setEndHandler([] {
        game->trace.event("exit");
        endGame();
    });

    web::listen("canvas", onEvent);
    game->app->applicationDidFinishLaunching();
    d.tick(0);
    game->last = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(frame, 0, false);
    EM_ASM({ Module.dentistReady = true; });
    return true;
}

// Steps of 1/60 s on the test clock (?clock=test); the page draws the frame
// they lead to when `draw` is set.
extern "C" EMSCRIPTEN_KEEPALIVE void dentist_step(int steps, int draw) {
    if (!game || !game->testClock) return;
    game->loop->stepBy(steps);
    keepStore();
    if (draw) game->stepped = true;
}

// The running scene's class ("" before there is one): the page's history back
// leaves the page on the title screen rather than handing the game its back key.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dentist_running_scene() {
    const eng::Scene* s = Director::instance().runningScene();
    return s ? s->className().c_str() : "";
}
