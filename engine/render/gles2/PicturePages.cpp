/*
 * Spreads pictures over atlases and counts those on each: place() adds one, release() takes one
 * off. The page index in a placement is what release() needs later, so slots are emptied in place
 * and never erased, which keeps the other indices valid. Opening and freeing a page makes GL calls
 * through TextureAtlas.
 */
#include "render/gles2/PicturePages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

std::optional<PicturePages::Placement> PicturePages::placeOn(int page, int w, int h,
                                                             const uint8_t* rgba) {
    Page& p = pages_[static_cast<std::size_t>(page)];
    if (!p.atlas) return std::nullopt;
    auto region = p.atlas->add(w, h, rgba);
    if (!region) return std::nullopt;
    ++p.pictures;
    return Placement{p.atlas->texture(), page, *region};
}

std::optional<PicturePages::Placement> PicturePages::place(int w, int h, const uint8_t* rgba) {
    // The 2 is the atlas's one pixel of padding on both sides, so 2046 is the longest side
    // accepted. Checking first means a fresh page has room for the block, and none is opened in
    // vain.
    if (w <= 0 || h <= 0 || w > TextureAtlas::kSize - 2 || h > TextureAtlas::kSize - 2)
        return std::nullopt;
    if (newest_ >= 0)
        if (auto placed = placeOn(newest_, w, h, rgba)) return placed;
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
        if (i != newest_)
            if (auto placed = placeOn(i, w, h, rgba)) return placed;
    int slot = 0;
    while (slot < static_cast<int>(pages_.size()) && pages_[static_cast<std::size_t>(slot)].atlas)
        ++slot;
    if (slot == static_cast<int>(pages_.size())) pages_.emplace_back();
    pages_[static_cast<std::size_t>(slot)].atlas = std::make_unique<TextureAtlas>();
    newest_ = slot;
    return placeOn(slot, w, h, rgba);
}

bool PicturePages::release(int page) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return false;
    Page& p = pages_[static_cast<std::size_t>(page)];
    // The null test comes first so that an empty slot's count is not lowered.
    if (!p.atlas || --p.pictures > 0) return false;
    p.atlas.reset();
#if defined(__GLIBC__)
    // A software GPU keeps its textures on the heap: without this the freed
    // page stays in the process's memory for good.
    malloc_trim(0);
#endif
    p.pictures = 0;
    if (newest_ == page) newest_ = -1;
    return true;
}

int PicturePages::livePages() const {
    int n = 0;
    for (const Page& p : pages_) n += p.atlas ? 1 : 0;
    return n;
}

}  // namespace eng
