#include "platform/sdl/SdlRendering.h"

#include "core/TextureCache.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/TtfTextRasterizer.h"

namespace sdl {

std::unique_ptr<eng::GlesRenderer> createRenderer(const std::filesystem::path& assetRoot) {
    return std::make_unique<eng::GlesRenderer>(std::make_unique<TtfTextRasterizer>(assetRoot));
}

void loadImagesWith(eng::TextureCache& cache, eng::GlesRenderer& renderer) {
    cache.setImageLoader(std::make_unique<SdlImageLoader>(
        [&renderer](int w, int h, const uint8_t* rgba) {
            return renderer.createTexture(w, h, rgba);
        },
        [&renderer](void* handle) { renderer.releaseTexture(handle); }));
}

}  // namespace sdl
