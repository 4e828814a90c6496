// Paints a stand-in look: the picture's shape in flat colours with a bold
// dark outline at its catalog size, transparent around it, with a caption or a
// symbol where the look asks for one.
#pragma once

#include <string_view>

#include "core/Math.h"
#include "looks/LookBook.h"
#include "looks/LookCanvas.h"
#include "render/TextRasterizer.h"

namespace looks {

// A look that keeps the renderer's tinted panel with the picture's name: for
// developers' own test pictures, never for the game's.
constexpr std::string_view kNamedPanelShape = "panel-named";

// Whether a look may use the shape name (kNamedPanelShape too).
bool isLookShape(std::string_view shape);

// `points` is the catalog size; the image has `pixelsPerPoint` pixels a point
// (capped so no side passes kMaxLookPixels). `text` may be null: captions and
// symbols are then left out.
eng::RgbaImage paintLook(const Look& look, std::string_view pictureName, eng::Size points,
                         float pixelsPerPoint, eng::TextRasterizer* text);

constexpr int kMaxLookPixels = 1536;

// The number in a picture's name ("Level-12.png" gives 12), or 0.
int pictureNumber(std::string_view pictureName);

}  // namespace looks
