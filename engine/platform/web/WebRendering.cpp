/*
 * Joins the web's text and picture decoders to the GLES2 renderer.
 */
#include "platform/web/WebRendering.h"

#include "core/TextureCache.h"
#include "platform/web/CanvasText.h"
#include "platform/web/StbImageLoader.h"

namespace web {

std::unique_ptr<eng::GlesRenderer> createRenderer() {
    return std::make_unique<eng::GlesRenderer>(std::make_unique<CanvasTextRasterizer>());
}

void loadImagesWith(eng::TextureCache& cache, eng::GlesRenderer& renderer,
                    std::unique_ptr<eng::PictureFill> fill) {
    auto loader = std::make_unique<StbImageLoader>();
    // The loader needs its upload target before the cache takes ownership of it, as it is moved
    // away next.
    loader->uploadTo(renderer);
    cache.setImageLoader(std::move(loader), std::move(fill));
}

}  // namespace web
