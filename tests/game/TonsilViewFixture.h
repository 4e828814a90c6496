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
inline constexpr Vec2 kScraper{-100, 160};
inline constexpr Vec2 kMagnifier{-60, 70};
inline constexpr Vec2 kPlier{-40, 50};
inline constexpr Vec2 kLaser{40, 180};
inline constexpr Vec2 kCream{-70, -90};
inline constexpr Vec2 kTonsilPlaces[2] = {{188.4f, 442.6f}, {579.6f, 442.6f}};
inline constexpr Vec2 kCreamPlaces[2] = {{183.6f, 469.6f}, {580.8f, 469.6f}};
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
        rub({392.4f, 358.8f}, tonsil_tips::kScraper, 246);
        up({492, 199});
        wait(3.7);
    }
    void openCloseUp() {
        useTool({392.4f, 358.8f}, tonsil_tips::kMagnifier);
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
