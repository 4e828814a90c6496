#include "platform/web/WebRendering.h"

#include <algorithm>

#include "core/TextureCache.h"
#include "platform/web/CanvasText.h"
#include "platform/web/StbImageLoader.h"

namespace web {

std::unique_ptr<eng::GlesRenderer> createRenderer() {
    return std::make_unique<eng::GlesRenderer>(std::make_unique<CanvasTextRasterizer>());
}

void loadImagesWith(eng::TextureCache& cache, eng::GlesRenderer& renderer) {
    auto loader = std::make_unique<StbImageLoader>(
        [&renderer](int w, int h, const uint8_t* rgba) {
            return renderer.createTexture(w, h, rgba);
        },
        [&renderer](void* handle) { renderer.releaseTexture(handle); });
    // As on the desktop: looks painted as finely as the canvas shows them,
    // up to twice the design size.
    loader->setPixelsPerPoint(std::clamp(renderer.pixelsPerPoint(), 1.0f, 2.0f));
    loader->setLookText(std::make_unique<CanvasLookText>());
    cache.setImageLoader(std::move(loader));
}

}  // namespace web
