// Atlas pages the pictures share, so a screen of pictures draws from one or
// two textures instead of one each. A picture goes on the newest page with
// room, else on any older one, else on a new page. Space is not reused
// piecemeal: a page is freed whole when its last picture is released (the
// texture cache releases a screen's pictures together).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "render/gles2/TextureAtlas.h"

namespace eng {

class PicturePages {
  public:
    struct Placement {
        unsigned texture = 0;
        int page = 0;
        AtlasRegion region;
    };

    // Copies the block onto a page; nothing when it is larger than a page.
    std::optional<Placement> place(int w, int h, const uint8_t* rgba);
    // One picture fewer on `page`; true when that freed the page.
    bool release(int page);
    // Pages holding at least one picture.
    int livePages() const;

  private:
    struct Page {
        std::unique_ptr<TextureAtlas> atlas;
        int pictures = 0;
    };
    std::optional<Placement> placeOn(int page, int w, int h, const uint8_t* rgba);

    std::vector<Page> pages_;  // a freed page's slot stays, empty, for reuse
    int newest_ = -1;
};

}  // namespace eng
