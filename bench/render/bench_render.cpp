// What a frame costs the CPU on the GLES2 batch renderer: walking the scene,
// building the batches and handing them to the driver (the GPU's own work is
// finished outside the measured time). Drawn offscreen, so no display is
// needed. The same 1,000 sprites also go through SDL2's own 2-D renderer,
// one SDL_RenderCopyEx each, and the ratio of the two is printed at the end.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "looks/StandInLooks.h"
#include "platform/sdl/SdlGlContext.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRendering.h"
#include "shell/AppDelegate.h"
#include "shell/GameState.h"
#include "shell/Screens.h"

using namespace eng;

namespace {

// Three benchmarks time frames by the CPU clock of the calling thread and report that as manual
// time. The two GLES2 ones share one lazily made offscreen context, set up a fresh director, build
// a scene with the renderer switched off, and pass it to a common measuring loop. The SDL one
// makes its own window and renderer and draws from the same sprite layout. A console reporter
// collects the times as runs finish and compares the two sprite benchmarks at the end. The
// director has to be emptied before the context goes, and the context before SDL shuts down.
constexpr int kWidth = 768, kHeight = 1024;
constexpr int kSprites = 1000;
const char* const kPictures[] = {"bench_red.png", "bench_green.png", "bench_blue.png"};

// Counts only CPU time used by the calling thread: time spent asleep, or work done on a driver's
// own threads, does not show up.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Made on first use and then shared. After a failure the pointer stays null, so the next call
// tries again. It returns a reference to the pointer itself so that main can destroy the context
// at a chosen moment.
std::unique_ptr<sdl::GlContext>& context() {
    static std::unique_ptr<sdl::GlContext> gl;
    if (!gl) {
        sdl::GlContext::Options o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        std::string error;
        gl = sdl::GlContext::create(o, error);
        if (!gl) std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    }
    return gl;
}

// Three 64 × 64 pictures on disk, so the sprites use real textures.
std::filesystem::path pictureDir() {
    // The static initialiser writes the pictures once per process, however often the benchmark
    // function is called.
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "dentist_bench_render";
        std::filesystem::create_directories(d);
        const uint8_t colours[3][3] = {{220, 60, 60}, {60, 200, 90}, {70, 90, 220}};
        for (int i = 0; i < 3; ++i) {
            // Filling with 255 makes the alpha opaque; the loop below overwrites only the three
            // colour bytes of each pixel.
            std::vector<uint8_t> rgba(64 * 64 * 4, 255);
            for (size_t p = 0; p < rgba.size(); p += 4)
                for (int c = 0; c < 3; ++c) rgba[p + static_cast<size_t>(c)] = colours[i][c];
            sdl::writePng((d / kPictures[i]).string(), 64, 64, rgba.data());
        }
        return d;
    }();
    return dir;
}

// A fresh director drawing through the GLES2 renderer.
GlesRenderer* freshDirector() {
    Director& d = Director::instance();
    d.reset();
    resetGameState();
    d.setFrameSize({kWidth, kHeight});
    auto r = sdl::createRenderer(AssetCatalog::defaultAssetRoot());
    r->setViewport(kWidth, kHeight);
    GlesRenderer* raw = r.get();
    sdl::loadImagesWith(d.textureCache(), *raw,
                        looks::standInLooks(d.assetCatalog().assetRoot(), raw->textRasterizer()));
    d.setRenderer(std::move(r));
    raw->setEnabled(false);  // ticks advance the game; frames are drawn below
    return raw;
}

struct SpriteLayout {
    float x, y, rotation, scale;
    uint8_t opacity;
};

// Spreads sprites by remainders rather than random numbers, so both sprite benchmarks get
// identical input. Sprite 10 lands at (370, 530), turned 70 degrees, at scale 0.5 and opacity 165.
// Opacity runs from 155 to 254, so each sprite is slightly transparent at least.
SpriteLayout layoutOf(int i) {
    return {static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight),
            static_cast<float>((i * 7) % 360), 0.5f + static_cast<float>(i % 5) * 0.1f,
            static_cast<uint8_t>(155 + i % 100)};
}

void measureFrames(benchmark::State& state, GlesRenderer& renderer) {
    Director& d = Director::instance();
    renderer.setEnabled(true);
    double driver = 0, total = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        d.render();
        const double spent = threadSeconds() - start;
        state.SetIterationTime(spent);
        total += spent;
        driver += renderer.stats().driverSeconds;
        // Waits for the GPU after the time has been taken, so one frame's unfinished work cannot
        // slow the next frame's measured part.
        glFinish();
    }
    // Of each frame's time, what went on inside the driver's calls (on a
    // software GPU this includes its triangle setup); the rest is ours.
    state.counters["driver_us"] =
        benchmark::Counter(driver * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["own_us"] =
        benchmark::Counter((total - driver) * 1e6, benchmark::Counter::kAvgIterations);
    // Figures from frames the driver refused would flatter the renderer.
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("the driver reported a GL error");
    // These two come from the last frame drawn, unlike the averaged times above.
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["quads"] = renderer.stats().quads;
}

// The longest frame, game and drawing, of the two seconds after a fresh
// start's splash has settled and `name` is entered, straight away or
// through a fade of `fade` seconds (its pictures painted while it runs).
double longestEntryFrame(const std::string& name, float fade) {
    freshDirector()->setEnabled(true);
    AppDelegate app;
    app.launch(false);
    Director& d = Director::instance();
    for (int i = 0; i < 30; ++i) d.tick(1.0f / 60.0f);  // the splash, settled
    double longest = 0;
    for (int i = 0; i < 120; ++i) {
        const double start = threadSeconds();
        if (i == 0) {
            if (fade > 0)
                d.replaceScene(createScreen(name), fade);
            else
                d.replaceScene(createScreen(name));
        }
        d.tick(1.0f / 60.0f);  // draws the frame too
        const double spent = threadSeconds() - start;
        longest = std::max(longest, spent);
        glFinish();  // the software GPU's own threads finish outside the figure
    }
    d.reset();
    return longest;
}

// One screen of the game: the longest frame entering it, straight and
// through the half-second fade the menus use, then the cost of a settled
// frame and what it draws.
void BM_Screen(benchmark::State& state, const std::string& name) {
    if (!context()) return state.SkipWithError("no offscreen GL context");
    const double straight = longestEntryFrame(name, 0);
    const double faded = longestEntryFrame(name, 0.5f);
    GlesRenderer* r = freshDirector();
    AppDelegate app;
    app.launch(false);
    Director& d = Director::instance();
    d.replaceScene(createScreen(name));
    for (int i = 0; i < 120; ++i) d.tick(1.0f / 60.0f);
    state.SetLabel(name);
    measureFrames(state, *r);
    state.counters["entry_ms"] = straight * 1e3;
    state.counters["faded_entry_ms"] = faded * 1e3;
    state.counters["area_x"] = r->stats().areaPixels / (static_cast<double>(kWidth) * kHeight);
    state.counters["pages"] = r->picturePages();
    d.reset();
}

void BM_ThousandSpritesGles(benchmark::State& state) {
    if (!context()) return state.SkipWithError("no offscreen GL context");
    GlesRenderer* r = freshDirector();
    Director::instance().assetCatalog().setAssetRoot(pictureDir());
    auto scene = std::make_unique<Scene>("Bench");
    // Grouped by texture, as a screen's sprites mostly are.
    for (int i = 0; i < kSprites; ++i) {
        const SpriteLayout l = layoutOf(i);
        Sprite* s = scene->add(Sprite::create(kPictures[i * 3 / kSprites]));
        s->setPosition(l.x, l.y);
        s->setRotation(l.rotation);
        s->setScale(l.scale);
        s->setOpacity(l.opacity);
    }
    Director::instance().runWithScene(std::move(scene));
    Director::instance().tick(0);
    measureFrames(state, *r);
    Director::instance().reset();
}

// The same sprites through SDL2's 2-D renderer: one SDL_RenderCopyEx each.
void BM_ThousandSpritesSdlRenderer(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* sdlRenderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdlRenderer) {
        if (window) SDL_DestroyWindow(window);
        return state.SkipWithError("no SDL renderer");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer, &info);
    state.SetLabel(info.name);
    SDL_Texture* textures[3] = {};
    for (int i = 0; i < 3; ++i) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 60 * i, 200, 90, 255));
        textures[i] = SDL_CreateTextureFromSurface(sdlRenderer, s);
        SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    std::vector<SpriteLayout> layout;
    for (int i = 0; i < kSprites; ++i) layout.push_back(layoutOf(i));
    for (auto _ : state) {
        const double start = threadSeconds();
        SDL_SetRenderDrawColor(sdlRenderer, 0, 0, 0, 255);
        SDL_RenderClear(sdlRenderer);
        for (int i = 0; i < kSprites; ++i) {
            const SpriteLayout& l = layout[static_cast<size_t>(i)];
            SDL_Texture* t = textures[i * 3 / kSprites];
            SDL_SetTextureAlphaMod(t, l.opacity);
            const float size = 64 * l.scale;
            const SDL_FRect dst{l.x - size / 2, static_cast<float>(kHeight) - l.y - size / 2, size,
                                size};
            SDL_RenderCopyExF(sdlRenderer, t, nullptr, &dst, l.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(sdlRenderer);
        state.SetIterationTime(threadSeconds() - start);
        uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdlRenderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_GL_MakeCurrent(context()->window(), SDL_GL_GetCurrentContext());
}

// Keeps each run's time per frame for the ratio line.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Failed runs are left out so that they cannot enter the ratio; a later run under the same
        // name replaces the earlier figure.
        for (const Run& r : runs)
            if (!r.error_occurred) seconds_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // The library appends "/manual_time" to names registered with UseManualTime, so the keys
        // must include it. If a filter leaves out either benchmark, no ratio is printed. Both use
        // microseconds, so the units cancel.
        const auto gles = seconds_.find("BM_ThousandSpritesGles/manual_time");
        const auto sdl2 = seconds_.find("BM_ThousandSpritesSdlRenderer/manual_time");
        if (gles != seconds_.end() && sdl2 != seconds_.end() && gles->second > 0)
            std::printf("1,000 sprites: SDL2 renderer / GLES2 batch renderer = %.2f\n",
                        sdl2->second / gles->second);
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const std::string& name : knownScreens())
        benchmark::RegisterBenchmark(("BM_Screen/" + name).c_str(), BM_Screen, name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    // SDL2's renderer last: it leaves another GL context behind.
    benchmark::RegisterBenchmark("BM_ThousandSpritesGles", BM_ThousandSpritesGles)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ThousandSpritesSdlRenderer", BM_ThousandSpritesSdlRenderer)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Director::instance().reset();
    context().reset();
    SDL_Quit();
    return 0;
}
