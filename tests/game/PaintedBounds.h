// Where a picture is painted on the screen: the box of its opaque pixels (a
// stand-in picture carries transparent margins round what it draws), carried
// through the sprite's transform and clipped by the scroll views it sits in.
// For checks that what a child must see or tap is whole on the 768 x 1024
// screen, on any screen of the game.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/Sprite.h"
#include "looks/StandInLooks.h"
#include "ui/ScrollView.h"

namespace game::testing {

class PaintedBounds {
  public:
    static constexpr eng::Rect kScreen{0, 0, 768, 1024};

    PaintedBounds()
        : looks_(eng::Director::instance().assetCatalog().assetRoot() / "looks", nullptr) {}

    // The opaque part of a picture of `points` in its own points (origin at
    // its bottom left); the whole picture when no look names it.
    eng::Rect opaqueBox(const std::string& picture, eng::Size points) {
        const std::string key =
            picture + "@" + std::to_string(points.width) + "x" + std::to_string(points.height);
        if (auto it = boxes_.find(key); it != boxes_.end()) return it->second;
        constexpr float kPixelsPerPoint = 0.5f;
        const eng::RgbaImage img = looks_.paint(picture, points, kPixelsPerPoint);
        return boxes_[key] = img.empty() ? eng::Rect{0, 0, points.width, points.height}
                                         : alphaBox(img, points);
    }

    // What shows of a sprite's painted pixels, in design points; nothing when
    // it is hidden, squashed to nothing, or clipped away by its scroll views.
    std::optional<eng::Rect> shown(const eng::Sprite& sprite) {
        for (const eng::Node* n = &sprite; n; n = n->parent())
            if (!n->isVisible() || n->opacity() == 0) return std::nullopt;
        const eng::Rect box = opaqueBox(sprite.picture(), sprite.contentSize());
        if (box.size.width <= 0 || box.size.height <= 0) return std::nullopt;
        eng::Rect r = sprite.nodeToWorldTransform().apply(box);
        for (const eng::Node* n = sprite.parent(); n; n = n->parent())
            if (const auto* view = dynamic_cast<const eng::ui::ScrollView*>(n)) {
                const eng::Size v = view->viewSize();
                r = clip(r, view->nodeToWorldTransform().apply({0, 0, v.width, v.height}));
            }
        if (r.size.width < 0.5f || r.size.height < 0.5f) return std::nullopt;
        return r;
    }

    // Every sprite under `root` whose painted pixels show in part on the
    // screen and in part beyond its edges, as "picture at (x0, y0)-(x1, y1)".
    std::vector<std::string> cutByTheScreenEdge(const eng::Node& root) {
        std::vector<std::string> cut;
        visit(root, cut);
        return cut;
    }

    static eng::Rect clip(const eng::Rect& a, const eng::Rect& b) {
        const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
        const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

  private:
    // Pixels with a little ink, not the faint rim of smoothing.
    static eng::Rect alphaBox(const eng::RgbaImage& img, eng::Size points) {
        int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.pixels[(static_cast<size_t>(y) * img.width + x) * 4 + 3] > 24) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        const float sx = points.width / img.width, sy = points.height / img.height;
        // Rows run top first; points run up from the bottom.
        return {x0 * sx, (img.height - 1 - y1) * sy, (x1 - x0 + 1) * sx, (y1 - y0 + 1) * sy};
    }

    void visit(const eng::Node& node, std::vector<std::string>& cut) {
        if (const auto* s = dynamic_cast<const eng::Sprite*>(&node)) {
            if (auto r = shown(*s)) {
                const eng::Rect on = clip(*r, kScreen);
                constexpr float kSlack = 0.5f;
                const bool partly =
                    on.size.width >= 0.5f && on.size.height >= 0.5f &&
                    (r->minX() < -kSlack || r->minY() < -kSlack ||
                     r->maxX() > kScreen.maxX() + kSlack || r->maxY() > kScreen.maxY() + kSlack);
                if (partly)
                    cut.push_back(s->picture() + " at (" + std::to_string(r->minX()) + ", " +
                                  std::to_string(r->minY()) + ")-(" + std::to_string(r->maxX()) +
                                  ", " + std::to_string(r->maxY()) + ")");
            }
        }
        for (const eng::Node* child : node.children()) visit(*child, cut);
    }

    looks::StandInLooks looks_;
    std::map<std::string, eng::Rect> boxes_;
};

}  // namespace game::testing
