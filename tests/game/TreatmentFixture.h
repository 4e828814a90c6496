// A treatment scene of class L running on the headless game, chosen patient
// first, with the touches a player makes with a tool: take it at its tray,
// move it so that its tip (the finger plus the tool's probe offset) lands on
// a target, let go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/Director.h"
#include "core/Math.h"
#include "core/ParticleSystem.h"
#include "core/TextureCache.h"
#include "shell/GameState.h"

namespace game::testing {

template <class L>
class TreatmentTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        startScene(1);
    }

    void startScene(int patient) {
        charactermanage = patient;
        auto scene = L::createScene();
        layer = static_cast<L*>(scene->children().front());
        start(std::move(scene));
    }

    static void press(eng::Vec2 p) {
        down(p);
        tick();
    }
    // One move that brings the tool's tip to `target`.
    static void tipTo(eng::Vec2 target, eng::Vec2 tip) {
        move(target - tip);
        tick();
    }
    // Takes the tool at `from` and brings its tip to `target` in one move.
    static void takeAndMove(eng::Vec2 from, eng::Vec2 target, eng::Vec2 tip) {
        press(from);
        tipTo(target, tip);
    }
    static void dragTool(eng::Vec2 from, eng::Vec2 target, eng::Vec2 tip) {
        takeAndMove(from, target, tip);
        up(target - tip);
        tick();
    }

    // Every picture and particle file asked for that was neither on disk nor
    // in the catalog.
    static std::vector<std::string> missingNames() {
        eng::Director& d = eng::Director::instance();
        std::vector<std::string> names = d.textureCache().missingNames();
        for (const auto& n : d.particles().missingNames()) names.push_back(n);
        return names;
    }

    L* layer = nullptr;
};

}  // namespace game::testing
