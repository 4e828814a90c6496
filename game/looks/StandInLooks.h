// The game's fill for pictures the studio has not drawn yet: each picture
// named by a look (the looks folder beside the catalog) is painted as that
// look; others keep the engine's panel. The looks are read on the first
// picture painted.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/PictureFill.h"
#include "looks/LookBook.h"
#include "render/TextRasterizer.h"

namespace looks {

class StandInLooks : public eng::PictureFill {
  public:
    // `text` draws the captions and symbols and must outlive the fill; null
    // leaves them out.
    StandInLooks(std::filesystem::path lookFolder, eng::TextRasterizer* text);

    eng::RgbaImage paint(std::string_view name, eng::Size points, float pixelsPerPoint) override;

  private:
    const LookBook& book();

    std::filesystem::path folder_;
    eng::TextRasterizer* text_;
    std::unique_ptr<LookBook> book_;
};

// The fill for the looks beside `catalogRoot`'s catalog.
std::unique_ptr<eng::PictureFill> standInLooks(const std::filesystem::path& catalogRoot,
                                               eng::TextRasterizer* text);

}  // namespace looks
