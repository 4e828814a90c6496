// Checks the treatment scene tests share: where a node stands, whether a
// sound was played, and the pictures a layer draws in order, with the
// helpers that write out the expected list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Sprite.h"

namespace game::testing {

// How far from a point a node may stand and still count as at it.
inline constexpr float kAtTolerance = 0.01f;

inline void expectAt(const eng::Node* node, eng::Vec2 p, const std::string& what = "") {
    EXPECT_NEAR(node->position().x, p.x, kAtTolerance) << what;
    EXPECT_NEAR(node->position().y, p.y, kAtTolerance) << what;
}
// The same as a condition, for checks inside a loop or a wait.
inline bool isAt(const eng::Node* node, eng::Vec2 p) {
    return std::abs(node->position().x - p.x) < kAtTolerance &&
           std::abs(node->position().y - p.y) < kAtTolerance;
}

inline bool played(const std::vector<std::string>& sounds, const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

// The pictures of the layer's own sprites at z, in drawing order.
inline std::vector<std::string> drawnPictures(const eng::Node& layer, int z = 0) {
    std::vector<std::string> out;
    for (eng::Node* child : layer.children())
        if (auto* s = dynamic_cast<eng::Sprite*>(child); s && child->localZOrder() == z)
            out.push_back(s->picture());
    return out;
}

// before1after, before2after ... up to n: a numbered set of pictures.
inline std::vector<std::string> numbered(const std::string& before, const std::string& after,
                                         int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(before + std::to_string(i) + after);
    return out;
}

inline void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace game::testing
