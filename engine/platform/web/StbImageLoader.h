// Real picture files on the web, decoded by stb_image (Debian's libstb-dev)
// to RGBA and handed to the renderer to make a texture of; the stand-in
// looks are painted by the engine and uploaded the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/LookText.h"
#include "core/TextureCache.h"

namespace web {

class StbImageLoader : public eng::ImageLoader {
  public:
    using Upload = std::function<void*(int w, int h, const uint8_t* rgba)>;
    using Release = std::function<void(void*)>;
    StbImageLoader(Upload upload, Release release)
        : upload_(std::move(upload)), release_(std::move(release)) {}

    std::optional<eng::Size> probe(const std::filesystem::path& file) override;
    void* load(const std::filesystem::path& file) override;
    void release(void* handle) override;

    bool takesPixels() const override { return true; }
    void* loadPixels(const eng::RgbaImage& image) override;
    eng::LookText* lookText() override { return lookText_.get(); }
    float pixelsPerPoint() const override { return pixelsPerPoint_; }
    void setLookText(std::unique_ptr<eng::LookText> text) { lookText_ = std::move(text); }
    void setPixelsPerPoint(float ppp) { pixelsPerPoint_ = ppp; }

  private:
    Upload upload_;
    Release release_;
    std::unique_ptr<eng::LookText> lookText_;
    float pixelsPerPoint_ = 1;
};

}  // namespace web
