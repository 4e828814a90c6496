// A treatment scene of class S running on the headless game for a chosen
// patient, touched at design points, with the names it found no picture or
// particle file for.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/Director.h"
#include "core/ParticleSystem.h"
#include "core/TextureCache.h"
#include "shell/GameState.h"

namespace game::testing {

// A node's position within 0.01 of a design point.
inline void expectAt(const eng::Node* node, eng::Vec2 p) {
    EXPECT_NEAR(node->position().x, p.x, 0.01f);
    EXPECT_NEAR(node->position().y, p.y, 0.01f);
}

inline bool played(const std::vector<std::string>& sounds, const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

template <class S>
class TreatmentTest : public GameTest {
  protected:
    // A fresh scene for `patient`, now running; the layer is returned.
    S* openScene(int patient) {
        charactermanage = patient;
        auto scene = S::createScene();
        S* layer = static_cast<S*>(scene->children().front());
        start(std::move(scene));
        return layer;
    }

    // Touches at design points (the mapping is the identity after start-up).
    using GameTest::down;
    using GameTest::move;
    using GameTest::tap;
    using GameTest::up;
    static void down(eng::Vec2 p) { GameTest::down(p.x, p.y); }
    static void move(eng::Vec2 p) { GameTest::move(p.x, p.y); }
    static void up(eng::Vec2 p) { GameTest::up(p.x, p.y); }
    static void tap(eng::Vec2 p) {
        GameTest::tap(p.x, p.y);
        tick();
    }

    static std::vector<std::string> missingNames() {
        eng::Director& d = eng::Director::instance();
        std::vector<std::string> names = d.textureCache().missingNames();
        for (const auto& n : d.particles().missingNames()) names.push_back(n);
        return names;
    }
};

}  // namespace game::testing
