// The tonsils scene running on the headless game, with a player that plays
// each step by touching design points: a tool is taken at the slot and moved
// so that its tip (the finger plus the tool's probe offset) lands on a target.
#pragma once

#include "GameFixture.h"
#include "TreatmentFixture.h"
#include "scenes/TonsilView.h"
#include "scenes/TonsilView_places.h"
#include "shell/GameState.h"

namespace game::testing {

using eng::Vec2;
namespace tonsil_places = TonsilView_places;

// The tips of the dragged tools, from the finger, and the close-up's
// targets, in design points.
namespace tonsil_tips {
inline constexpr Vec2 kScraper = TonsilView_places::kScraperTip;
inline constexpr Vec2 kMagnifier = TonsilView_places::kMagnifierTip;
inline constexpr Vec2 kPlier = TonsilView_places::kPlierTip;
inline constexpr Vec2 kLaser = TonsilView_places::kLaserTip;
inline constexpr Vec2 kCream = TonsilView_places::kCreamTip;
inline constexpr auto kTonsilPlaces = TonsilView_places::kBigTonsilPlaces;
inline constexpr auto kCreamPlaces = TonsilView_places::kBumpCreamPlaces;
}  // namespace tonsil_tips

class TonsilViewTest : public TreatmentTest<TonsilView> {
  protected:
    // The open step's thumb taken at the slot.
    static void takeThumb() { press(tonsil_places::kSlot); }
    static void useTool(Vec2 target, Vec2 tip) { dragTool(tonsil_places::kSlot, target, tip); }
    // `moves` rubbing moves with the tip on `target`.
    static void rub(Vec2 target, Vec2 tip, int moves) { rubAt(target - tip, moves); }

  public:
    // The steps, each played to its end and waited out until the next thumb
    // can be taken.
    void scrapeTongue() {
        takeThumb();
        rub(tonsil_places::kTongueDirtPlace, tonsil_tips::kScraper, 246);
        up({492, 199});
        wait(3.7);
    }
    void openCloseUp() {
        useTool(tonsil_places::kTongueDirtPlace, tonsil_tips::kMagnifier);
        wait(2.3);
    }
    void tapGerm(int i) {
        tap(tonsil_places::kBigGermPlaces[i]);
        wait(1.0);
    }
    void tapGerms() {
        for (int i = 0; i < 5; ++i) tapGerm(i);
        wait(1.2);
    }
    void wipeGerm(int i) { rub(tonsil_places::kBigGermPlaces[i], {}, 83); }
    void wipeGerms() {
        takeThumb();
        for (int i = 0; i < 5; ++i) wipeGerm(i);
        up({300, 300});
        wait(3.7);
    }
    void pullTonsil(int side) {
        useTool(tonsil_tips::kTonsilPlaces[side], tonsil_tips::kPlier);
        wait(2.3);
    }
    void burnBump(int side) {
        useTool(tonsil_places::kBumpPlaces[side], tonsil_tips::kLaser);
        wait(4.2);
    }
    void creamBump(int side) {
        useTool(tonsil_tips::kCreamPlaces[side], tonsil_tips::kCream);
        wait(4.2);
    }
    void playToCotton() {
        scrapeTongue();
        openCloseUp();
        tapGerms();
    }
    void playToPlier() {
        playToCotton();
        wipeGerms();
    }
    void playToLaser() {
        playToPlier();
        pullTonsil(0);
        pullTonsil(1);
        wait(2.4);
    }
    void playToCream() {
        playToLaser();
        burnBump(0);
        burnBump(1);
        wait(2.0);
    }
    void playToMedicine() {
        playToCream();
        creamBump(0);
        creamBump(1);
        wait(3.0);
    }
};

}  // namespace game::testing
