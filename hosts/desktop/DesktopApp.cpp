// The desktop shell: the window, its events and its clock, around the hosts' frame loop.
#include "DesktopApp.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <system_error>

#include "AdHost.h"
#include "AdOverlay.h"
#include "FrameLoop.h"
#include "Options.h"
#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/FileKeyValueStore.h"
#include "looks/StandInLooks.h"
#include "platform/sdl/KeepLoaded.h"
#include "platform/sdl/SdlGlContext.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixerAudioEngine.h"
#include "platform/sdl/SdlRendering.h"
#include "shell/AppDelegate.h"
#include "shell/GameState.h"

using eng::Director;

namespace {

// SIGTERM and SIGINT end a window run as closing the window does, with the
// store saved. Until the frame loop runs there is nothing to save that the
// store has not already made safe, so a signal then ends the program at once.
volatile std::sig_atomic_t stopAsked = 0;
volatile std::sig_atomic_t loopRunning = 0;

extern "C" void askToStop(int signal) {
    stopAsked = 1;
    if (!loopRunning) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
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

namespace {

// The window, or nothing (said on stderr) where no display gives one.
std::unique_ptr<sdl::GlContext> openWindow(const HostOptions& options) {
    // Ours before SDL's: SDL leaves a handler that is already set alone. A
    // signal ignored by whoever started us (a background job's SIGINT) stays so.
    for (const int signal : {SIGTERM, SIGINT})
        if (std::signal(signal, askToStop) == SIG_IGN) std::signal(signal, SIG_IGN);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "dentist: no display (%s)\n", SDL_GetError());
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; a window
    // nobody can see is no window, unless someone asked for exactly that.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        std::fprintf(stderr, "dentist: no display to open a window on\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    sdl::GlContext::Options windowOptions;
    windowOptions.title = "Dentist";
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    if (windowOptions.width <= 0 || windowOptions.height <= 0)
        sdl::fitPortraitWindow(windowOptions.width, windowOptions.height);
    std::string error;
    auto gl = sdl::GlContext::create(windowOptions, error);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the context holds its own reference
    if (!gl) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return gl;
    }
    sdl::keepLibrariesLoaded();
    return gl;
}

struct Sizes {
    eng::Size window;    // points, as mouse events come
    eng::Size drawable;  // pixels
};

Sizes sizesOf(const sdl::GlContext& gl) {
    int drawW = 0, drawH = 0, winW = 0, winH = 0;
    gl.drawableSize(drawW, drawH);
    gl.windowSize(winW, winH);
    return {{static_cast<float>(winW), static_cast<float>(winH)},
            {static_cast<float>(drawW), static_cast<float>(drawH)}};
}

}  // namespace

int runDesktop(const HostOptions& options) {
    auto gl = openWindow(options);
    if (!gl) return 3;
    // Vsync paces the loop where the driver has it; the frame loop keeps the
    // game's clock either way.
    SDL_GL_SetSwapInterval(1);

    Director& d = Director::instance();
    d.reset();
    resetGameState();
    const auto assetRoot = eng::AssetCatalog::defaultAssetRoot();
    Sizes sizes = sizesOf(*gl);
    d.setFrameSize(sizes.drawable);

    auto rendererOwned = sdl::createRenderer(assetRoot);
    eng::GlesRenderer* renderer = rendererOwned.get();
    if (!renderer->ok()) {
        std::fprintf(stderr, "dentist: the OpenGL ES 2 shaders did not build\n");
        return 3;
    }
    renderer->setViewport(static_cast<int>(sizes.drawable.width),
                          static_cast<int>(sizes.drawable.height));
    sdl::loadImagesWith(
        d.textureCache(), *renderer,
        looks::standInLooks(d.assetCatalog().assetRoot(), renderer->textRasterizer()));
    d.setRenderer(std::move(rendererOwned));
    // The first frame does not wait for the audio device: it opens once that
    // frame is on the screen, and the music the launch asked for starts then.
    auto audioOwned = std::make_unique<sdl::SdlMixerAudioEngine>(
        assetRoot, sdl::SdlMixerAudioEngine::Device::OpenLater);
    sdl::SdlMixerAudioEngine* audio = audioOwned.get();
    d.setAudioEngine(std::move(audioOwned));

    const auto storeFile = options.storeFile.empty() ? defaultStoreFile() : options.storeFile;
    std::error_code ec;
    std::filesystem::create_directories(storeFile.parent_path(), ec);
    d.setKeyValueStore(std::make_unique<eng::FileKeyValueStore>(storeFile));

    adhost::installAllReady(adhost::withBannerDefault(options.ads, sizes.drawable.height), nullptr);
    AdOverlay overlay(adhost::sdk());

    AppDelegate app;
    FrameLoop loop(app, *renderer, &overlay);
    d.setEndHandler([&loop] { loop.stop(); });
    app.applicationDidFinishLaunching();
    d.tick(0);

    sdl::InputMapper input;
    input.setSizes(sizes.window, sizes.drawable);
    bool audioTried = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());

    bool reportFirstFrame = std::getenv("DENTIST_REPORT_FIRST_FRAME") != nullptr;
    loopRunning = 1;
    while (!loop.stopped()) {
        if (stopAsked) break;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            const eng::HostEvent ev = input.translate(e);
            if (ev.kind == eng::HostEvent::Kind::Quit) loop.stop();
            if (ev.kind == eng::HostEvent::Kind::Resized) {
                sizes = sizesOf(*gl);
                d.setFrameSize(sizes.drawable);
                renderer->setViewport(static_cast<int>(sizes.drawable.width),
                                      static_cast<int>(sizes.drawable.height));
                input.setSizes(sizes.window, sizes.drawable);
            }
            loop.handle(ev);
        }
        // For smoke runs: the game ends as if the window were closed.
        if (options.quitAfter > 0 && d.totalTime() >= options.quitAfter) loop.stop();
        if (loop.stopped()) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        if (!loop.advance(elapsed)) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        loop.draw();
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
        if (!audioTried) {
            audioTried = true;
            audio->openDevice();
            if (!audio->hasDevice())
                std::fprintf(stderr, "dentist: no audio device, so the game plays silently\n");
        }
        // Where the driver does not wait for vsync, the loop still keeps to
        // about one frame a step instead of spinning.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < FrameLoop::kStep - 0.002)
            SDL_Delay(static_cast<Uint32>((FrameLoop::kStep - spent) * 1000.0));
    }

    loopRunning = 0;
    d.store().flush();
    // Textures and the renderer go while their GL context is still there.
    d.reset();
    adhost::uninstall();
    resetGameState();
    gl.reset();
    SDL_Quit();
    return 0;
}
