// One RGBA texture that many small pictures share, filled shelf by shelf, so
// a screen of placeholders and labels draws from a single texture.
#pragma once

#include <cstdint>
#include <optional>

namespace eng {

struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

class ShelfPacker {
  public:
    ShelfPacker(int width, int height, int padding = 1)
        : width_(width), height_(height), padding_(padding) {}
    std::optional<AtlasRegion> allocate(int w, int h);
    // Forgets everything placed after `keepRows` pixels from the top.
    void resetBelow(int keepRows);
    int usedRows() const { return shelfY_ + shelfHeight_; }

  private:
    int width_, height_, padding_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

class TextureAtlas {
  public:
    static constexpr int kSize = 2048;

    TextureAtlas();
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    unsigned texture() const { return texture_; }
    // Places an RGBA block; nothing when the atlas is full.
    std::optional<AtlasRegion> add(int w, int h, const uint8_t* rgba);
    // Everything added after the permanent part is dropped.
    void markPermanent() { permanentRows_ = packer_.usedRows(); }
    void dropTransient() { packer_.resetBelow(permanentRows_); }

  private:
    unsigned texture_ = 0;
    ShelfPacker packer_;
    int permanentRows_ = 0;
};

}  // namespace eng
