/*
 * Keeps the stack of clip rects. Each entry is already cut to the one below, so the top alone is
 * the clip in force, and clipChanged() follows each push or pop.
 */
#include "render/Renderer.h"

#include <algorithm>

namespace eng {

void Renderer::pushClip(const Rect& rect) {
    Rect clip = rect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(outer.minX(), rect.minX());
        const float y0 = std::max(outer.minY(), rect.minY());
        const float x1 = std::min(outer.maxX(), rect.maxX());
        const float y1 = std::min(outer.maxY(), rect.maxY());
        // Rects that miss each other give an empty clip: 0..100 with 120..150 has width 0, not
        // -20.
        clip = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }
    clips_.push_back(clip);
    clipChanged();
}

void Renderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    clipChanged();
}

std::optional<Rect> Renderer::currentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

}  // namespace eng
