// One RGBA texture that many small pictures share, filled shelf by shelf, so
// a screen of placeholders and labels draws from a single texture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rows of blocks ("shelves"). A block goes on the lowest shelf it fits
// under, so short blocks do not waste the height of tall ones; a new shelf
// as tall as the block opens below the others when none has room.
class ShelfPacker {
  public:
    ShelfPacker(int width, int height, int padding = 1)
        : width_(width), height_(height), padding_(padding) {}
    std::optional<AtlasRegion> allocate(int w, int h);
    // Forgets every shelf that starts `keepRows` pixels or more from the top.
    void resetBelow(int keepRows);
    int usedRows() const;

  private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    int width_, height_, padding_;
    std::vector<Shelf> shelves_;
    int floor_ = 0;  // no shelf starts above this after resetBelow()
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
