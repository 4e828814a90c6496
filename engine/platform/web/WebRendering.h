// The GLES2 renderer wired to the web platform: labels through the browser's
// text drawing and real pictures through stb_image. Needs a current WebGL context.
#pragma once

#include <memory>

#include "core/PictureFill.h"
#include "render/gles2/GlesRenderer.h"

namespace eng {
class TextureCache;
}

namespace web {

std::unique_ptr<eng::GlesRenderer> createRenderer();
// Real picture files in `cache`, and the placeholders `fill` paints, become
// textures of `renderer`, which must outlive the cache's textures.
void loadImagesWith(eng::TextureCache& cache, eng::GlesRenderer& renderer,
                    std::unique_ptr<eng::PictureFill> fill = {});

}  // namespace web
