/*
 * Puts the browser's text drawing and picture decoding behind the GLES2 renderer and the texture
 * cache.
 */
#include "platform/web/WebRendering.h"

#include "core/TextureCache.h"
#include "platform/web/CanvasText.h"
#include "platform/web/StbImageLoader.h"

namespace web {

std::unique_ptr<eng::GlesRenderer> createRenderer() {
    return std::make_unique<eng::GlesRenderer>(std::make_unique<CanvasTextRasterizer>());
}

void loadImagesWith(eng::TextureCache& cache, eng::GlesRenderer& renderer) {
    auto loader = std::make_unique<StbImageLoader>();
    loader->uploadTo(renderer);
    loader->setLookText(std::make_unique<CanvasLookText>());
    // The cache takes the loader over, so it is fully set up before the move.
    cache.setImageLoader(std::move(loader));
}

}  // namespace web
