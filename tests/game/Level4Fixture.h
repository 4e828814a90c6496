// Level 4's three scenes running on the headless game, with a player that
// plays each step by touching design points: ingredients into the mixer,
// the tube to the spout, the tube's nozzle to the brush, and the four tools
// of the brushing brought with their tips onto their targets.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "LevelStandIns.h"
#include "core/Director.h"
#include "core/ParticleSystem.h"
#include "core/TextureCache.h"
#include "scenes/brushing_view.h"
#include "scenes/brushing_view_places.h"
#include "scenes/tooth_paste_making.h"
#include "scenes/tooth_paste_making_places.h"
#include "scenes/toothpaste_view.h"
#include "shell/GameState.h"
#include "shell/coin_panal.h"

namespace game::testing {

using eng::Vec2;

// The level's own places, apart from those of other levels' fixtures (level 1
// has a brush tip too).
namespace level4 {

// Where the finger goes for each step, in design points.
inline constexpr Vec2 kIntoMixer{278, 400};
inline constexpr Vec2 kMixerButton{144.0f, 162.3f};
inline constexpr Vec2 kMakingTubeHome{650.4f, 163.2f};
inline constexpr Vec2 kTubeAtSpout{432, 187};
inline constexpr Vec2 kBrushTubeHome{613.2f, 684.2f};
inline constexpr Vec2 kNozzleOnMark{422, 884};
inline constexpr std::array<Vec2, 5> kBrushIcons{
    {{99.6f, 225.2f}, {241.2f, 227.0f}, {391.2f, 229.7f}, {522.0f, 235.1f}, {675.6f, 228.8f}}};
// The tips of the brushing tools, from the finger.
using brushing_view_places::kBottleTip;
using brushing_view_places::kBrushTip;
using brushing_view_places::kCleanerTip;
using brushing_view_places::kRemoverTip;
inline constexpr Vec2 kRemoverIcon{103.2f, 219.0f};
inline constexpr Vec2 kBrushIcon{310.8f, 218.1f};
inline constexpr Vec2 kCleanerIcon{520.8f, 213.6f};
inline constexpr Vec2 kMouthwashIcon{708.0f, 258.7f};

inline Vec2 pasteIcon(int j) {
    return {tooth_paste_making_places::kPasteIconX[j - 1], 50};
}
inline Vec2 shelf(int k) {
    return tooth_paste_making_places::kIngredientPlaces[k - 1];
}

}  // namespace level4
using namespace level4;

class Level4Test : public GameTest {
  protected:
    static void drag(Vec2 from, Vec2 to) {
        down(from);
        tick();
        move(to);
        tick();
        up(to);
        tick();
    }

    // The first scene, its recipe drawn and the busy start over.
    tooth_paste_making* startMaking() {
        auto scene = tooth_paste_making::createScene();
        auto* tpm = static_cast<tooth_paste_making*>(scene->children().front());
        start(std::move(scene));
        wait(2.2);
        return tpm;
    }
    // Into the mixer, waited out until the next ingredient can be taken.
    static void addIngredient(int k) {
        drag(shelf(k), kIntoMixer);
        wait(tooth_paste_making_places::isLiquid(k) ? 6.2 : 1.4);
    }
    // The recipe's solids first and its liquid last; the bubble then closes.
    static std::vector<int> solidsThenLiquid(const tooth_paste_making& tpm) {
        const auto& r = tooth_paste_making_places::kRecipes[tpm.recipe - 1];
        std::vector<int> order(r.begin(), r.end());
        std::stable_partition(order.begin(), order.end(),
                              [](int k) { return !tooth_paste_making_places::isLiquid(k); });
        return order;
    }
    static void addRecipe(const tooth_paste_making& tpm) {
        for (int k : solidsThenLiquid(tpm)) addIngredient(k);
        wait(1.3);
    }
    static void mix() {
        tap(kMixerButton);
        wait(6.2);
    }
    static void fillTube() { drag(kMakingTubeHome, kTubeAtSpout); }
    tooth_paste_making* playToPasteKinds() {
        tooth_paste_making* tpm = startMaking();
        addRecipe(*tpm);
        mix();
        return tpm;
    }

    toothpaste_view* startPasteView() {
        auto scene = toothpaste_view::createScene();
        auto* view = static_cast<toothpaste_view*>(scene->children().front());
        start(std::move(scene));
        return view;
    }
    static void squeeze() { drag(kBrushTubeHome, kNozzleOnMark); }

    brushing_view* startBrushing(int patient = 1) {
        charactermanage = patient;
        auto scene = brushing_view::createScene();
        auto* bv = static_cast<brushing_view*>(scene->children().front());
        start(std::move(scene));
        return bv;
    }
    // Takes the tool at `icon` and brings its tip onto `target`.
    static void takeTo(Vec2 icon, Vec2 target, Vec2 tip) {
        down(icon);
        tick();
        move(target - tip);
        tick();
    }
    static void removeObject(int i) {
        const Vec2 object = brushing_view_places::kObjectPlaces[i];
        takeTo(kRemoverIcon, object, kRemoverTip);
        up(object - kRemoverTip);
        tick();
        wait(3.7);
    }
    static void removeObjects() {
        for (int i = 0; i < 4; ++i) removeObject(i);
        wait(0.5);
    }
    // `moves` strokes of the held tool with its tip at `target`.
    static void rub(Vec2 target, Vec2 tip, int moves) { rubAt(target - tip, moves); }
    static constexpr Vec2 kStain{376.8f, 420.1f};
    static constexpr Vec2 kCoating{384.0f, 393.9f};
    static constexpr Vec2 kMouthwashTarget{373.2f, 436.3f};
    static void brushStain() {
        takeTo(kBrushIcon, kStain, kBrushTip);
        rub(kStain, kBrushTip, 260);
        up(kStain - kBrushTip);
        tick();
        wait(1.1);
    }
    static void scrapeTongue() {
        takeTo(kCleanerIcon, kCoating, kCleanerTip);
        rub(kCoating, kCleanerTip, 260);
        up(kCoating - kCleanerTip);
        tick();
        wait(1.1);
    }
    static void pourMouthwash() {
        takeTo(kMouthwashIcon, kMouthwashTarget, kBottleTip);
        up(kMouthwashTarget - kBottleTip);
        tick();
    }

    std::vector<std::string> missingNames() const {
        std::vector<std::string> out = eng::Director::instance().particles().missingNames();
        if (eng::Director::instance().textureCache().missingCount() > 0)
            out.push_back("(a picture)");
        return out;
    }
};

}  // namespace game::testing
