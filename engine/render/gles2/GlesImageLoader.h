// What every platform's picture loader for the GLES2 renderer shares: decoded
// RGBA rows and painted pictures become textures through an upload call, and
// pictures are painted as finely as the renderer shows them. A platform adds
// only how picture files are decoded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/TextureCache.h"

namespace eng {

class GlesRenderer;

class GlesImageLoader : public ImageLoader {
  public:
    using Upload = std::function<void*(int w, int h, const uint8_t* rgba)>;
    using Release = std::function<void(void*)>;
    GlesImageLoader(Upload upload, Release release)
        : upload_(std::move(upload)), release_(std::move(release)) {}

    // Uploads to `renderer`, which must outlive the textures, and has
    // pictures painted as finely as it shows them, up to twice the design
    // size.
    void uploadTo(GlesRenderer& renderer);

    void release(void* handle) override;
    bool takesPixels() const override { return static_cast<bool>(upload_); }
    void* loadPixels(const RgbaImage& image) override;
    float pixelsPerPoint() const override { return pixelsPerPoint_; }

  protected:
    // A texture of tightly packed RGBA rows, top row first; null without an upload.
    void* upload(int w, int h, const uint8_t* rgba) const {
        return upload_ ? upload_(w, h, rgba) : nullptr;
    }

  private:
    Upload upload_;
    Release release_;
    float pixelsPerPoint_ = 1;
};

}  // namespace eng
