// The page played by a play script: the headless host's runner on the page's
// own renderer, sound and kept store, on the browser's frames. The script and
// the files it includes are read from the page's server; the trace goes to
// the console as `dentist --headless --script` prints it, and the pictures
// the script asks for are written into the page's file system, where
// Module.dentistScreenshots lists them. Module.dentistScriptStatus is the
// runner's exit status once the script is over.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "AdOverlay.h"
#include "PageOptions.h"
#include "PageShell.h"
#include "ScriptInclude.h"
#include "ScriptRunner.h"
#include "WebApp.h"
#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/FileKeyValueStore.h"
#include "platform/web/PngWriter.h"
#include "platform/web/WebAudioEngine.h"
#include "platform/web/WebInput.h"

using eng::Director;

namespace {

// A script is a few kilobytes; the cap keeps a wrong address from filling memory.
constexpr int kMaxScriptBytes = 16 << 20;
// Each browser frame plays this much of the script before it is drawn.
constexpr double kPlayMillisecondsAFrame = 12;

// The text at `url` on the page's server, or null.
// clang-format off
EM_JS(char*, fetchText, (const char* url, int most), {
    try {
        const request = new XMLHttpRequest();
        request.open("GET", UTF8ToString(url), false);
        request.send(null);
        if (request.status !== 200 || request.responseText.length > most) return 0;
        const bytes = lengthBytesUTF8(request.responseText) + 1;
        const out = _malloc(bytes);
        stringToUTF8(request.responseText, out, bytes);
        return out;
    } catch (e) {
        return 0;
    }
});
// clang-format on

bool readFromServer(const std::string& path, std::string& text, std::string& error) {
    // Only the page's own server: no other address an include might name.
    if (path.rfind("//", 0) == 0 || path.find_first_of(":\\?#") != std::string::npos) {
        error = "cannot read script " + script::shown(path) + ": not a path on the page's server";
        return false;
    }
    char* fetched = fetchText(path.c_str(), kMaxScriptBytes);
    if (!fetched) {
        error = "cannot read script " + script::shown(path) + " from the page's server";
        return false;
    }
    text = fetched;
    std::free(fetched);
    return true;
}

struct PageScript {
    std::unique_ptr<web::GlContext> gl;
    eng::GlesRenderer* renderer = nullptr;
    std::unique_ptr<ScriptRunner> runner;
    script::Script script;
    bool started = false;
};

PageScript* run = nullptr;

bool screenshot(const std::string& path, std::string& error) {
    if (!run->renderer) {
        error = "no renderer";
        return false;
    }
    if (!AdOverlay::writeScreenshot(*run->renderer, path, web::writePng, error)) return false;
    EM_ASM({ Module.dentistScreenshots.push(UTF8ToString($0)); }, path.c_str());
    return true;
}

void frame() {
    if (!run->started) return;
    const double until = emscripten_get_now() + kPlayMillisecondsAFrame;
    bool over = false;
    while (!over && emscripten_get_now() < until) over = run->runner->advance(32);
    if (run->renderer) {
        run->renderer->setEnabled(true);
        AdOverlay::drawGameAndAds(*run->renderer);
        run->renderer->setEnabled(false);
        page::firstFrameShown();
    }
    if (!over) return;
    emscripten_cancel_main_loop();
    Director::instance().store().flush();
    page::keepStore();
    std::fflush(stdout);
    EM_ASM({ Module.dentistScriptStatus = $0; }, run->runner->status());
}

// The first press lets sound start; then the script plays. The page's own
// input plays no part in the game: the script is the player.
void onEvent(const eng::HostEvent& e) {
    if (run->started || e.kind != eng::HostEvent::Kind::Touch || e.phase != eng::TouchPhase::Began)
        return;
    run->started = true;
    run->runner->start(run->script);
}

}  // namespace

bool startWebScript(const PageOptions& options) {
    run = new PageScript;
    EM_ASM({ Module.dentistScreenshots = []; });
    std::string text, error;
    if (!readFromServer(options.script, text, error)) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return false;
    }
    run->script = script::withIncludes(script::parse(text), options.script, readFromServer);
    run->gl = page::openCanvas();
    if (!run->gl) return false;

    run->runner = std::make_unique<ScriptRunner>(stdout, stderr);
    run->runner->setRendererFactory([]() -> std::unique_ptr<eng::Renderer> {
        auto renderer = page::makeRenderer(*run->gl);
        run->renderer = renderer.get();
        // Frames are drawn once a browser frame, not on every tick.
        if (renderer) renderer->setEnabled(false);
        return renderer;
    });
    run->runner->setAudioFactory([] {
        return std::make_unique<web::WebAudioEngine>(eng::AssetCatalog::defaultAssetRoot());
    });
    run->runner->setStoreFactory(
        [] { return std::make_unique<eng::FileKeyValueStore>(page::kStoreFile); });
    run->runner->setScreenshotWriter(screenshot);

    web::listen("canvas", onEvent);
    emscripten_set_main_loop(frame, 0, false);
    EM_ASM({ Module.dentistReady = true; });
    return true;
}
