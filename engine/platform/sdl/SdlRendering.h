// The GLES2 renderer wired to the SDL platform: labels through SDL2_ttf and
// real pictures through SDL2_image. Needs a current GL context.
#pragma once

#include <filesystem>
#include <memory>

#include "core/PictureFill.h"
#include "render/gles2/GlesRenderer.h"

namespace eng {
class TextureCache;
}

namespace sdl {

std::unique_ptr<eng::GlesRenderer> createRenderer(const std::filesystem::path& assetRoot);
// Real picture files in `cache`, and the placeholders `fill` paints, become
// textures of `renderer`, which must outlive the cache's textures (reset the
// director before dropping it).
void loadImagesWith(eng::TextureCache& cache, eng::GlesRenderer& renderer,
                    std::unique_ptr<eng::PictureFill> fill = {});

}  // namespace sdl
