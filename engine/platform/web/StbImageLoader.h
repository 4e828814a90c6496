// Real picture files on the web, decoded by stb_image (Debian's libstb-dev)
// to RGBA for the GLES2 renderer.
#pragma once

#include "render/gles2/GlesImageLoader.h"

namespace web {

class StbImageLoader : public eng::GlesImageLoader {
  public:
    StbImageLoader() : GlesImageLoader({}, {}) {}

    std::optional<eng::Size> probe(const std::filesystem::path& file) override;
    void* load(const std::filesystem::path& file) override;
};

}  // namespace web
