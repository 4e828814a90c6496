/*
 * Places small RGBA blocks in one shared GL texture. add() asks the packer for a free spot, then
 * uploads the pixels there; when the packer has no room, nothing is uploaded. The constructor,
 * destructor and add() make GL calls, so they need a current context.
 */
#include "render/gles2/TextureAtlas.h"

#include <GLES2/gl2.h>

#include <vector>

namespace eng {

std::optional<AtlasRegion> ShelfPacker::allocate(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    const int pw = w + padding_ * 2;
    const int ph = h + padding_ * 2;
    if (pw > width_ || ph > height_) return std::nullopt;
    // A full shelf is closed and the next one starts below its tallest block. With padding 1, a
    // first 10×4 block takes up 12×6, lands at (1, 1) and moves shelfX_ to 12.
    if (shelfX_ + pw > width_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + ph > height_) return std::nullopt;
    AtlasRegion r{shelfX_ + padding_, shelfY_ + padding_, w, h};
    shelfX_ += pw;
    if (ph > shelfHeight_) shelfHeight_ = ph;
    return r;
}

// Only the bookkeeping rewinds. The old texels stay until later blocks overwrite them, so regions
// handed out below keepRows must no longer be drawn.
void ShelfPacker::resetBelow(int keepRows) {
    shelfX_ = 0;
    shelfY_ = keepRows;
    shelfHeight_ = 0;
}

TextureAtlas::TextureAtlas() : packer_(kSize, kSize, 1) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Cleared, so the padding between regions never bleeds stray colour.
    std::vector<uint8_t> zero(static_cast<size_t>(kSize) * kSize * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 zero.data());
}

TextureAtlas::~TextureAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

std::optional<AtlasRegion> TextureAtlas::add(int w, int h, const uint8_t* rgba) {
    auto r = packer_.allocate(w, h);
    if (!r) return std::nullopt;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r->x, r->y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return r;
}

}  // namespace eng
