/*
 * Bridges the page's JavaScript and the C++ hosts: the query comes in as text, while store syncs
 * and the first frame's time go out through Module. A host opens the canvas first, since the
 * renderer takes its viewport from it.
 */
#include "PageShell.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "looks/StandInLooks.h"
#include "platform/web/WebRendering.h"

namespace {

// The address's query as "key=value" lines (web_store.js reads it).
EM_JS(char*, pageQuery, (), {
    const lines = Module.dentistPageQuery();
    const bytes = lengthBytesUTF8(lines) + 1;
    const out = _malloc(bytes);
    stringToUTF8(lines, out, bytes);
    return out;
});

}  // namespace

namespace page {

std::string addressQuery() {
    // pageQuery allocates this buffer with _malloc, so it is copied into a string and then freed
    // here.
    char* query = pageQuery();
    std::string lines = query ? query : "";
    std::free(query);
    return lines;
}

std::unique_ptr<web::GlContext> openCanvas() {
    std::string error;
    auto gl = web::GlContext::create("#canvas", error);
    if (!gl) std::fprintf(stderr, "dentist: %s\n", error.c_str());
    return gl;
}

std::unique_ptr<eng::GlesRenderer> makeRenderer(const web::GlContext& canvas) {
    auto renderer = web::createRenderer();
    if (!renderer->ok()) {
        std::fprintf(stderr, "dentist: the WebGL shaders did not build\n");
        return nullptr;
    }
    // Sets the starting size only; a host whose canvas changes size later must set the viewport
    // again.
    renderer->setViewport(canvas.width(), canvas.height());
    eng::Director& d = eng::Director::instance();
    web::loadImagesWith(
        d.textureCache(), *renderer,
        looks::standInLooks(d.assetCatalog().assetRoot(), renderer->textRasterizer()));
    return renderer;
}

void keepStore() {
    EM_ASM({ Module.dentistSyncStore(); });
}

void firstFrameShown() {
    // Hosts call this after every frame they draw; the flag lets only the first one record its
    // time.
    static bool shown = false;
    if (shown) return;
    shown = true;
    EM_ASM({
        Module.dentistFirstFrameMs = performance.now();
        console.info("dentist: first frame " + Math.round(performance.now()) +
                     " ms after the page began to load");
    });
}

}  // namespace page
