// The desktop frame loop.
#include "DesktopApp.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <system_error>

#include "AdHost.h"
#include "AdOverlay.h"
#include "ads/SimulatedAdSdk.h"
#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/FileKeyValueStore.h"
#include "core/Scene.h"
#include "core/TextureCache.h"
#include "looks/StandInLooks.h"
#include "platform/sdl/SdlGlContext.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixerAudioEngine.h"
#include "platform/sdl/SdlRendering.h"
#include "shell/AppDelegate.h"
#include "shell/GameState.h"

using eng::Director;

namespace {

constexpr double kStep = 1.0 / 60.0;
// After a stall (a dragged window, a debugger) the game does not race to
// catch up: at most this much time is made up.
constexpr double kMaxCatchUp = 0.25;

bool hasBannerOption(const std::vector<std::string>& options) {
    return std::any_of(options.begin(), options.end(),
                       [](const std::string& o) { return o.rfind("banner=", 0) == 0; });
}

}  // namespace

std::filesystem::path defaultStoreFile() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local/share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "dentist" / "store.txt";
}

int runDesktop(const DesktopOptions& options) {
    sdl::GlContext::Options windowOptions;
    windowOptions.title = "Dentist";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "dentist: no display (%s)\n", SDL_GetError());
        return 3;
    }
    // With no display SDL falls back to drivers that show nothing; a window
    // nobody can see is no window, unless someone asked for exactly that.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        std::fprintf(stderr, "dentist: no display to open a window on\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 3;
    }
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    if (windowOptions.width <= 0 || windowOptions.height <= 0)
        sdl::fitPortraitWindow(windowOptions.width, windowOptions.height);
    std::string error;
    auto gl = sdl::GlContext::create(windowOptions, error);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the context holds its own reference
    if (!gl) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return 3;
    }
    // Vsync paces the loop where the driver has it; the accumulator keeps
    // the game's clock either way.
    SDL_GL_SetSwapInterval(1);

    Director& d = Director::instance();
    d.reset();
    resetGameState();
    const auto assetRoot = eng::AssetCatalog::defaultAssetRoot();

    int drawW = 0, drawH = 0, winW = 0, winH = 0;
    gl->drawableSize(drawW, drawH);
    gl->windowSize(winW, winH);
    d.setFrameSize({static_cast<float>(drawW), static_cast<float>(drawH)});

    auto rendererOwned = sdl::createRenderer(assetRoot);
    eng::GlesRenderer* renderer = rendererOwned.get();
    if (!renderer->ok()) {
        std::fprintf(stderr, "dentist: the OpenGL ES 2 shaders did not build\n");
        return 3;
    }
    renderer->setViewport(drawW, drawH);
    sdl::loadImagesWith(
        d.textureCache(), *renderer,
        looks::standInLooks(d.assetCatalog().assetRoot(), renderer->textRasterizer()));
    d.setRenderer(std::move(rendererOwned));
    auto audio = std::make_unique<sdl::SdlMixerAudioEngine>(assetRoot);
    if (!audio->hasDevice())
        std::fprintf(stderr, "dentist: no audio device, so the game plays silently\n");
    d.setAudioEngine(std::move(audio));

    const auto storeFile = options.storeFile.empty() ? defaultStoreFile() : options.storeFile;
    std::error_code ec;
    std::filesystem::create_directories(storeFile.parent_path(), ec);
    d.setKeyValueStore(std::make_unique<eng::FileKeyValueStore>(storeFile));

    std::vector<std::string> adOptions;
    // The banner is about as tall on the window as a phone's is on its screen.
    if (!hasBannerOption(options.adOptions))
        adOptions.push_back("banner=" + std::to_string(std::lround(drawH * 150.0 / 1920.0)));
    adOptions.insert(adOptions.end(), options.adOptions.begin(), options.adOptions.end());
    adhost::installAllReady(adOptions, nullptr);
    AdOverlay overlay(adhost::sdk());

    bool running = true;
    d.setEndHandler([&running] { running = false; });

    AppDelegate app;
    app.applicationDidFinishLaunching();
    d.tick(0);

    sdl::InputMapper input;
    input.setSizes({static_cast<float>(winW), static_cast<float>(winH)},
                   {static_cast<float>(drawW), static_cast<float>(drawH)});
    bool focused = true;
    bool background = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double accumulated = 0;

    bool reportFirstFrame = std::getenv("DENTIST_REPORT_FIRST_FRAME") != nullptr;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            const sdl::HostEvent ev = input.translate(e);
            switch (ev.kind) {
                case sdl::HostEvent::Kind::Quit:
                    running = false;
                    break;
                case sdl::HostEvent::Kind::Touch:
                    overlay.touch(ev.phase, ev.pixels);
                    break;
                case sdl::HostEvent::Kind::Back:
                    overlay.back();
                    break;
                case sdl::HostEvent::Kind::Background:
                    focused = false;
                    if (d.input().touchActive()) d.touch(eng::TouchPhase::Cancelled, {});
                    break;
                case sdl::HostEvent::Kind::Foreground:
                    focused = true;
                    break;
                case sdl::HostEvent::Kind::Resized:
                    gl->drawableSize(drawW, drawH);
                    gl->windowSize(winW, winH);
                    d.setFrameSize({static_cast<float>(drawW), static_cast<float>(drawH)});
                    renderer->setViewport(drawW, drawH);
                    input.setSizes({static_cast<float>(winW), static_cast<float>(winH)},
                                   {static_cast<float>(drawW), static_cast<float>(drawH)});
                    break;
                case sdl::HostEvent::Kind::None:
                    break;
            }
        }
        // For smoke runs: the game ends as if the window were closed.
        if (options.quitAfter > 0 && d.totalTime() >= options.quitAfter) running = false;
        if (!running) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        overlay.update(elapsed);

        const bool wantBackground = !focused || overlay.cardUp();
        if (wantBackground != background) {
            background = wantBackground;
            if (background)
                app.applicationDidEnterBackground();
            else
                app.applicationWillEnterForeground();
        }

        if (background && !overlay.cardUp()) {
            // Away: no ticks and no frames until the window comes back.
            SDL_WaitEventTimeout(nullptr, 100);
            accumulated = 0;
            last = SDL_GetPerformanceCounter();
            continue;
        }
        accumulated = std::min(accumulated + elapsed, kMaxCatchUp);
        renderer->setEnabled(false);
        while (accumulated >= kStep && running) {
            accumulated -= kStep;
            d.tick(static_cast<float>(kStep));
            // The SDK's callbacks wait while its card covers the game.
            if (!overlay.cardUp()) adhost::pump();
            overlay.update(0);
            // A card the game just opened sends it to the background first.
            if (overlay.cardUp()) break;
        }
        renderer->setEnabled(true);
        d.render();
        overlay.draw(*renderer, d.frameSize());
        gl->swap();
        if (reportFirstFrame) {
            // For the start-up benchmark: the wall clock the first frame was
            // presented at, set against the moment the process was started.
            reportFirstFrame = false;
            timespec t{};
            clock_gettime(CLOCK_REALTIME, &t);
            std::fprintf(stderr, "dentist: first frame presented at %lld.%09ld\n",
                         static_cast<long long>(t.tv_sec), t.tv_nsec);
        }
        // Where the driver does not wait for vsync, the loop still keeps to
        // about one frame a step instead of spinning.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < kStep - 0.002) SDL_Delay(static_cast<Uint32>((kStep - spent) * 1000.0));
    }

    d.store().flush();
    // Textures and the renderer go while their GL context is still there.
    d.reset();
    adhost::uninstall();
    resetGameState();
    gl.reset();
    SDL_Quit();
    return 0;
}
