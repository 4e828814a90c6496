// A minimal treatment scene for testing the shared frame and the panel: it
// has a hand and counts the touches its own steps receive.
#pragma once

#include <memory>

#include "GameFixture.h"
#include "core/Sprite.h"
#include "shell/GameState.h"
#include "shell/TreatmentScene.h"

namespace game::testing {

inline const TreatmentTable& miniTable() {
    static const TreatmentTable table{
        .className = "MiniTreatment",
        .panelSlot = &coinPanal_teeth_bonding,
        .randomSounds = {"kill_blue.mp3", "kill_green.mp3", "germs_out_3.mp3"},
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist", "success_2.plist"},
        .praiseAfterBurst = true,
        .toolCompletePoint = eng::Vec2{378, 329.9f},
    };
    return table;
}

class MiniTreatment : public TreatmentScene {
  public:
    explicit MiniTreatment(const TreatmentTable& table = miniTable()) : TreatmentScene(table) {
        hand = add(eng::Sprite::create("Handpuppy.png"), 50);
        hand->setVisible(false);
    }
    static std::unique_ptr<eng::Scene> createScene() {
        return eng::makeScene("MiniTreatment", std::make_unique<MiniTreatment>());
    }

    int began = 0, moved = 0, ended = 0;

  protected:
    void touchBegan() override { ++began; }
    void touchMoved() override { ++moved; }
    void touchEnded() override { ++ended; }
};

// A game with the minimal treatment scene running and its first sounds taken.
class MiniTreatmentTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        auto scene = MiniTreatment::createScene();
        mini = static_cast<MiniTreatment*>(scene->children().front());
        start(std::move(scene));
        takeSounds();
    }
    MiniTreatment* mini = nullptr;
};

}  // namespace game::testing
