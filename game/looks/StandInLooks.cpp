/*
 * Looks a picture's name up in a book of looks, loaded on first use and then kept, and paints the
 * match; an unknown name or a named-panel look gives an empty image.
 */
#include "looks/StandInLooks.h"

#include "looks/LookPainter.h"

namespace looks {

StandInLooks::StandInLooks(std::filesystem::path lookFolder, eng::TextRasterizer* text)
    : folder_(std::move(lookFolder)), text_(text) {}

const LookBook& StandInLooks::book() {
    // The pointer marks the book as read, so even a folder without looks is loaded only once.
    if (!book_) {
        book_ = std::make_unique<LookBook>();
        book_->loadDirectory(folder_);
    }
    return *book_;
}

eng::RgbaImage StandInLooks::paint(std::string_view name, eng::Size points, float pixelsPerPoint) {
    const Look* look = book().find(name);
    if (!look || look->shape == kNamedPanelShape) return {};
    return paintLook(*look, name, points, pixelsPerPoint, text_);
}

std::unique_ptr<eng::PictureFill> standInLooks(const std::filesystem::path& catalogRoot,
                                               eng::TextRasterizer* text) {
    return std::make_unique<StandInLooks>(catalogRoot / "looks", text);
}

}  // namespace looks
