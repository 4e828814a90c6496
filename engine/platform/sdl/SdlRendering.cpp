#include "platform/sdl/SdlRendering.h"

#include <algorithm>

#include "core/AssetCatalog.h"
#include "core/TextureCache.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/TtfLookText.h"
#include "platform/sdl/TtfTextRasterizer.h"

namespace sdl {

std::unique_ptr<eng::GlesRenderer> createRenderer(const std::filesystem::path& assetRoot) {
    return std::make_unique<eng::GlesRenderer>(std::make_unique<TtfTextRasterizer>(assetRoot));
}

void loadImagesWith(eng::TextureCache& cache, eng::GlesRenderer& renderer) {
    auto loader = std::make_unique<SdlImageLoader>(
        [&renderer](int w, int h, const uint8_t* rgba) {
            return renderer.createTexture(w, h, rgba);
        },
        [&renderer](void* handle) { renderer.releaseTexture(handle); });
    // Stand-in looks are painted as finely as the window shows them, up to
    // twice the design size.
    loader->setPixelsPerPoint(std::clamp(renderer.pixelsPerPoint(), 1.0f, 2.0f));
    loader->setLookText(std::make_unique<TtfLookText>(eng::AssetCatalog::defaultAssetRoot()));
    cache.setImageLoader(std::move(loader));
}

}  // namespace sdl
