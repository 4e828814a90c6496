// The tongue-cleaning scene running on the headless game, with a player that
// plays each step by touching design points: a tool is taken from its tray
// icon and moved so that its tip (the finger plus the tool's probe offset)
// lands on a target.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "TreatmentFixture.h"
#include "core/Director.h"
#include "core/ParticleSystem.h"
#include "core/TextureCache.h"
#include "scenes/toung_clean.h"
#include "scenes/toung_clean_places.h"
#include "shell/GameState.h"

namespace game::testing {

using eng::Vec2;
namespace tongue = toung_clean_places;

// The tips of the dragged tools, from the finger, in design points; apart
// from the other scenes' tips, as the clinic's spray has a tip of its own.
namespace tongue_tips {
using toung_clean_places::kCreamTip;
using toung_clean_places::kInjectionTip;
using toung_clean_places::kKillerTip;
using toung_clean_places::kSprayTip;
}  // namespace tongue_tips
// Where the magnifier must be held: one of the two points on the tongue.
inline constexpr Vec2 kMagnifierTarget{398.4f, 475.0f};

// The middle of big germ i's wandering path: the killer's tip there meets
// the germ wherever on its path it is.
inline Vec2 germPathMiddle(int i) {
    return (tongue::kBigGermPlaces[i] + tongue::kBigGermTurns[i]) * 0.5f;
}

class ToungCleanTest : public TreatmentTest<toung_clean> {
  public:
    // `moves` spraying moves with the spray's tip on the smell.
    static void spray(int moves) { rubAt(tongue::kTongueMiddle - tongue_tips::kSprayTip, moves); }
    void sprayAway() {
        press(tongue::kSprayHome);
        spray(245);
        up(tongue::kTongueMiddle - tongue_tips::kSprayTip);
        wait(1.3);
    }
    // The tube's tip on pimple i (0-based), then the second of creaming.
    static void creamPimple(int i) {
        tipTo(tongue::kPimplePlaces[i], tongue_tips::kCreamTip);
        wait(1.05);
    }
    void creamAll() {
        press(tongue::kCreamHome);
        for (int i = 0; i < 3; ++i) creamPimple(i);
        up(100, 900);
        wait(3.8);
    }
    void placeInjection() {
        dragTool(tongue::kInjectionHome, tongue::kTonsilPlace, tongue_tips::kInjectionTip);
        wait(0.4);
    }
    void pushInjection() {
        tap(tongue::kInjectionOnTonsil);
        wait(3.3);
    }
    void findGerms() {
        dragTool(tongue::kMagnifierHome, kMagnifierTarget, {});
        wait(3.3);
    }
    void playToCream() { sprayAway(); }
    void playToInjection() {
        sprayAway();
        creamAll();
    }
    void playToMagnifier() {
        playToInjection();
        placeInjection();
        pushInjection();
    }
    void playToKiller() {
        playToMagnifier();
        findGerms();
    }

  protected:
    toung_clean*& tc = layer;
};

}  // namespace game::testing
