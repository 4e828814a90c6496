/*
 * Builds a GlesRenderer with its text rasterizer, and gives a texture cache a loader that uploads
 * to that renderer.
 */
#include "platform/sdl/SdlRendering.h"

#include "core/AssetCatalog.h"
#include "core/TextureCache.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/TtfTextRasterizer.h"

namespace sdl {

std::unique_ptr<eng::GlesRenderer> createRenderer(const std::filesystem::path& assetRoot) {
    return std::make_unique<eng::GlesRenderer>(std::make_unique<TtfTextRasterizer>(assetRoot));
}

void loadImagesWith(eng::TextureCache& cache, eng::GlesRenderer& renderer,
                    std::unique_ptr<eng::PictureFill> fill) {
    auto loader = std::make_unique<SdlImageLoader>();
    // The loader is tied to the renderer before the move, which hands its ownership to the cache.
    loader->uploadTo(renderer);
    cache.setImageLoader(std::move(loader), std::move(fill));
}

}  // namespace sdl
