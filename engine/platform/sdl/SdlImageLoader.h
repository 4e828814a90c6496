// Real picture files through SDL2_image, decoded to RGBA and handed to the
// renderer to make a texture of.
#pragma once

#include <string>

#include "render/gles2/GlesImageLoader.h"

namespace sdl {

class SdlImageLoader : public eng::GlesImageLoader {
  public:
    explicit SdlImageLoader(Upload upload = {}, Release release = {});
    ~SdlImageLoader() override;

    std::optional<eng::Size> probe(const std::filesystem::path& file) override;
    void* load(const std::filesystem::path& file) override;

  private:
    bool ready_ = false;
};

// Writes RGBA rows (top row first) as a PNG; false when the file cannot be
// written.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace sdl
