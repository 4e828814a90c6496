/*
 * Packs blocks into a square GL texture. ShelfPacker chooses the spot by arithmetic alone, and
 * TextureAtlas uploads the pixels there, touching GL only once a spot is found. Single blocks are
 * not given back: space returns when resetBelow() drops whole shelves or the atlas is destroyed.
 */
#include "render/gles2/TextureAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

namespace eng {

std::optional<AtlasRegion> ShelfPacker::allocate(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    const int pw = w + padding_ * 2;
    const int ph = h + padding_ * 2;
    if (pw > width_ || ph > height_) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& s : shelves_)
        if (s.height >= ph && s.x + pw <= width_ && (!best || s.height < best->height)) best = &s;
    // The bottom shelf may still grow to the block's height.
    if (!best && !shelves_.empty()) {
        // Only the last shelf can grow, since no other lies beneath it. Once it holds blocks it
        // may at most double at a time: 20 rows stretch to 40, but a block needing 41 asks for a
        // new shelf.
        Shelf& last = shelves_.back();
        if (last.x + pw <= width_ && last.y + ph <= height_ && last.height < ph &&
            (last.x == 0 || ph <= last.height * 2)) {
            last.height = ph;
            best = &last;
        }
    }
    if (!best) {
        const int y = usedRows();
        if (y + ph > height_) return std::nullopt;
        shelves_.push_back({y, ph, 0});
        best = &shelves_.back();
    }
    // The region leaves the padding out. With padding 1, two blocks 10 wide on a new shelf get x 1
    // and x 13, each using up 12.
    AtlasRegion r{best->x + padding_, best->y + padding_, w, h};
    best->x += pw;
    return r;
}

void ShelfPacker::resetBelow(int keepRows) {
    std::erase_if(shelves_, [keepRows](const Shelf& s) { return s.y >= keepRows; });
    // With every shelf gone, usedRows() still answers keepRows, so new shelves open below the kept
    // rows.
    floor_ = keepRows;
}

int ShelfPacker::usedRows() const {
    return shelves_.empty() ? floor_ : std::max(floor_, shelves_.back().y + shelves_.back().height);
}

TextureAtlas::TextureAtlas() : packer_(kSize, kSize, 1) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Cleared, so the padding between regions never bleeds stray colour; a
    // band at a time, so a page costs no page-sized buffer on the CPU side.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Has to divide kSize, or the last upload would reach past the texture and be rejected; here
    // 32 bands of 512 KiB cover it.
    constexpr int kBand = 64;
    const std::vector<uint8_t> zero(static_cast<size_t>(kSize) * kBand * 4, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = 0; y < kSize; y += kBand)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, kSize, kBand, GL_RGBA, GL_UNSIGNED_BYTE,
                        zero.data());
}

TextureAtlas::~TextureAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

std::optional<AtlasRegion> TextureAtlas::add(int w, int h, const uint8_t* rgba) {
    auto r = packer_.allocate(w, h);
    if (!r) return std::nullopt;
    // The texture stays bound afterwards, so code that remembers the current binding must bind its
    // own again.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r->x, r->y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return r;
}

}  // namespace eng
