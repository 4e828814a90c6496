// Real picture files through SDL2_image, decoded to RGBA and handed to the
// renderer to make a texture of.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/TextureCache.h"

namespace sdl {

class SdlImageLoader : public eng::ImageLoader {
  public:
    using Upload = std::function<void*(int w, int h, const uint8_t* rgba)>;
    using Release = std::function<void(void*)>;
    SdlImageLoader(Upload upload, Release release);
    ~SdlImageLoader() override;

    std::optional<eng::Size> probe(const std::filesystem::path& file) override;
    void* load(const std::filesystem::path& file) override;
    void release(void* handle) override;

    bool takesPixels() const override { return static_cast<bool>(upload_); }
    void* loadPixels(const eng::RgbaImage& image) override;
    eng::LookText* lookText() override { return lookText_.get(); }
    float pixelsPerPoint() const override { return pixelsPerPoint_; }
    // The looks' captions and symbols, and how finely they are painted.
    void setLookText(std::unique_ptr<eng::LookText> text) { lookText_ = std::move(text); }
    void setPixelsPerPoint(float ppp) { pixelsPerPoint_ = ppp; }

  private:
    Upload upload_;
    Release release_;
    bool ready_ = false;
    std::unique_ptr<eng::LookText> lookText_;
    float pixelsPerPoint_ = 1;
};

// Writes RGBA rows (top row first) as a PNG; false when the file cannot be
// written.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace sdl
