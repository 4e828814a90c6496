/*
 * Supplies a script runner with a renderer on an offscreen GL context and with a function that
 * saves its picture. The runner calls the factory first, which builds or reuses the context, makes
 * the renderer and remembers it; the screenshot writer then draws through that remembered
 * renderer. Both work on one shared State, which also carries the text of a failed setup from the
 * factory to the writer.
 */
#include "OffscreenRender.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>

#include "AdOverlay.h"
#include "ScriptRunner.h"
#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "looks/StandInLooks.h"
#include "platform/sdl/SdlGlContext.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRendering.h"

using eng::Director;

struct OffscreenRender::State {
    std::unique_ptr<sdl::GlContext> gl;
    int width = 0, height = 0;
    eng::GlesRenderer* renderer = nullptr;
    std::string error;
};

OffscreenRender::OffscreenRender() : state_(new State) {}

OffscreenRender::~OffscreenRender() {
    // The director's textures and renderer need the context to go first.
    Director::instance().reset();
    // The context goes before SDL_Quit, since it is built on SDL's video subsystem.
    state_->gl.reset();
    delete state_;
    SDL_Quit();
}

void OffscreenRender::attach(ScriptRunner& runner) {
    State* s = state_;
    runner.setRendererFactory([s]() -> std::unique_ptr<eng::Renderer> {
        Director& d = Director::instance();
        const int w = std::max(1, static_cast<int>(std::lround(d.frameSize().width)));
        const int h = std::max(1, static_cast<int>(std::lround(d.frameSize().height)));
        // Cleared before anything can fail, so after an early return the writer reports an error
        // instead of using an earlier renderer.
        s->renderer = nullptr;
        // A context is kept while the rounded frame size stays the same; a new size, or an earlier
        // failure, makes a new one.
        if (!s->gl || s->width != w || s->height != h) {
            s->gl.reset();
            sdl::GlContext::Options o;
            o.width = w;
            o.height = h;
            o.offscreen = true;
            s->gl = sdl::GlContext::create(o, s->error);
            s->width = w;
            s->height = h;
        }
        if (!s->gl) return nullptr;
        auto r = sdl::createRenderer(eng::AssetCatalog::defaultAssetRoot());
        if (!r->ok()) {
            s->error = "the OpenGL ES 2 shaders did not build";
            return nullptr;
        }
        int dw = w, dh = h;
        s->gl->drawableSize(dw, dh);
        r->setViewport(dw, dh);
        // Frames are drawn only when a screenshot asks for one.
        r->setEnabled(false);
        sdl::loadImagesWith(d.textureCache(), *r,
                            looks::standInLooks(d.assetCatalog().assetRoot(), r->textRasterizer()));
        // Only a borrowed pointer: ownership passes to the caller with the return, so screenshots
        // work only while the caller keeps the renderer alive.
        s->renderer = r.get();
        return r;
    });
    runner.setScreenshotWriter([s](const std::string& path, std::string& error) {
        if (!s->renderer) {
            error = s->error.empty() ? "no offscreen renderer" : s->error;
            return false;
        }
        return AdOverlay::writeScreenshot(*s->renderer, path, sdl::writePng, error);
    });
}
