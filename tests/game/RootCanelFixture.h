// The root-canal scene running on the headless game, with a player that plays
// each step by touching design points: a tool is taken at its tray and moved
// so that its tip (the finger plus the tool's probe offset) lies on its
// target, and each rubbing move is one overlapping move event.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SceneChecks.h"
#include "TreatmentFixture.h"
#include "core/Director.h"
#include "core/ParticleSystem.h"
#include "core/TextureCache.h"
#include "scenes/root_canel.h"
#include "scenes/root_canel_places.h"
#include "shell/GameState.h"

namespace game::testing {

using eng::Vec2;
namespace rc_places = root_canel_places;

// Where the finger goes for a tool's tip to lie on the crown / the mouth dirt.
inline Vec2 fingerFor(Vec2 tipTarget, Vec2 tip) {
    return tipTarget - tip;
}
inline constexpr Vec2 kCrown{376.8f, 607.5f};
inline constexpr Vec2 kMouthDirtMiddle{372.0f, 314.6f};

class RootCanelTest : public TreatmentTest<root_canel> {
  protected:
    // A tool taken from `from` and held there.
    static void take(Vec2 from) { press(from); }
    static void release(Vec2 at) {
        up(at);
        tick();
    }

  public:
    // The steps, each played to its end and waited out until the next tray
    // can be taken.
    void openPopUp() {
        tap(rc_places::kDirtSpotPlaces[1]);
        wait(2.8);
    }
    void openCloseUp() {
        take(rc_places::kTrayHome);
        move(fingerFor(rc_places::kPopUpDirtPlaces[0], rc_places::kDrillTip));
        tick();
        release(fingerFor(rc_places::kPopUpDirtPlaces[0], rc_places::kDrillTip));
        wait(1.2);
    }
    // A tool taken from its tray works `moves` moves with its tip on the
    // crown; then the next tray is waited for.
    void workOnTheCrown(Vec2 tip, int moves, double then) {
        take(rc_places::kTrayHome);
        rubAt(fingerFor(kCrown, tip), moves);
        release(rc_places::kTrayHome);
        wait(then);
    }
    void drill() { workOnTheCrown(rc_places::kDrillTip, 245, 3.7); }
    void fill() { workOnTheCrown(rc_places::kApplicatorTip, 245, 4.2); }
    void shine() { workOnTheCrown(rc_places::kTorchTip, 1, 7.7); }
    void takeTarget() {
        tap(rc_places::kTrayHome);
        wait(0.5);
    }
    // Germ i (0-based) stopped where it is and tapped.
    void killGerm(int i) {
        tap(rc->germs[i]->position());
        wait(0.7);
    }
    void playToCloseUp() {
        openPopUp();
        openCloseUp();
    }
    void playToApplicator() {
        playToCloseUp();
        drill();
    }
    void playToTorch() {
        playToApplicator();
        fill();
    }
    void playToTarget() {
        playToTorch();
        shine();
    }
    void playToGerms() {
        playToTarget();
        takeTarget();
    }
    void playToSpray() {
        playToGerms();
        for (int i = 0; i < 4; ++i) killGerm(i);
        wait(4.5);
    }

  protected:
    root_canel*& rc = layer;
};

}  // namespace game::testing
