// The tonsils scene running on the headless game, with a player that plays
// each step by touching design points: a tool is taken at the slot and moved
// so that its tip (the finger plus the tool's probe offset) lands on a target.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/Director.h"
#include "core/ParticleSystem.h"
#include "core/TextureCache.h"
#include "scenes/TonsilView.h"
#include "scenes/TonsilView_places.h"
#include "shell/GameState.h"

namespace game::testing {

using eng::Vec2;
namespace tonsil_places = TonsilView_places;

// The tips of the dragged tools, from the finger, in design points.
inline constexpr Vec2 kScraperTip{-100, 160};
inline constexpr Vec2 kMagnifierTip{-60, 70};
inline constexpr Vec2 kPlierTip{-40, 50};
inline constexpr Vec2 kLaserTip{40, 180};
inline constexpr Vec2 kCreamTip{-70, -90};
inline constexpr Vec2 kTonsilPlaces[2] = {{188.4f, 442.6f}, {579.6f, 442.6f}};
inline constexpr Vec2 kCreamPlaces[2] = {{183.6f, 469.6f}, {580.8f, 469.6f}};

class TonsilViewTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        startScene(1);
    }

    void startScene(int patient) {
        charactermanage = patient;
        auto scene = TonsilView::createScene();
        tv = static_cast<TonsilView*>(scene->children().front());
        start(std::move(scene));
    }

    using GameTest::down;
    using GameTest::move;
    using GameTest::up;
    static void down(Vec2 p) { GameTest::down(p.x, p.y); }
    static void move(Vec2 p) { GameTest::move(p.x, p.y); }
    static void up(Vec2 p) { GameTest::up(p.x, p.y); }
    static void tap(Vec2 p) {
        GameTest::tap(p.x, p.y);
        tick();
    }
    // The open step's thumb taken at the slot.
    static void takeThumb() {
        down(tonsil_places::kSlot);
        tick();
    }
    // The held tool's tip brought onto `target` in one move.
    static void tipOnto(Vec2 target, Vec2 tip) {
        move(target - tip);
        tick();
    }
    static void useTool(Vec2 target, Vec2 tip) {
        takeThumb();
        tipOnto(target, tip);
        up(target - tip);
        tick();
    }
    // `moves` rubbing moves with the tip on `target`.
    static void rub(Vec2 target, Vec2 tip, int moves) {
        for (int m = 0; m < moves; ++m) {
            move(target - tip + Vec2{static_cast<float>(m % 2) * 4, 0});
            tick();
        }
    }

  public:
    // The steps, each played to its end and waited out until the next thumb
    // can be taken.
    void scrapeTongue() {
        takeThumb();
        rub({392.4f, 358.8f}, kScraperTip, 246);
        up({492, 199});
        wait(3.7);
    }
    void openCloseUp() {
        useTool({392.4f, 358.8f}, kMagnifierTip);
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
        useTool(kTonsilPlaces[side], kPlierTip);
        wait(2.3);
    }
    void burnBump(int side) {
        useTool(tonsil_places::kBumpPlaces[side], kLaserTip);
        wait(4.2);
    }
    void creamBump(int side) {
        useTool(kCreamPlaces[side], kCreamTip);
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

  protected:
    static std::vector<std::string> missingNames() {
        eng::Director& d = eng::Director::instance();
        std::vector<std::string> names = d.textureCache().missingNames();
        for (const auto& n : d.particles().missingNames()) names.push_back(n);
        return names;
    }

    TonsilView* tv = nullptr;
};

}  // namespace game::testing
