// Toothpaste making: the recipe, the ingredients, the mixer, the paste kinds
// and the tube, and the burst count under a child's endless tapping.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "SceneChecks.h"
#include "core/Random.h"
#include "scenes/SceneKit.h"
#include "shell/Screens.h"

using namespace eng;
using game::testing::Level4Test;
namespace places = tooth_paste_making_places;
using namespace game::testing;

namespace {

// Starts the making scene for each test and throws away the sounds of its opening, so sound checks
// begin from an empty list. The helpers read the recipe the running scene has drawn, which lets
// the tests hold for whichever recipe comes up.
class ToothPasteMakingTest : public Level4Test {
  protected:
    void SetUp() override {
        Level4Test::SetUp();
        tpm = startMaking();
        takeSounds();
    }
    // The recipe number is one-based, so recipe 1 is kRecipes[0]. The ingredient numbers returned
    // are one-based too, and callers subtract 1 to index ingredients.
    std::vector<int> recipeIngredients() const {
        const auto& r = places::kRecipes[tpm->recipe - 1];
        return {r.begin(), r.end()};
    }
    // Gives the lowest number from 1 to 8 that the recipe lacks: for ingredients 1, 2 and 5 it
    // would be 3. A recipe names three of the eight, so the 0 at the end is not reached.
    int firstIngredientNotInRecipe() const {
        const auto in = recipeIngredients();
        for (int k = 1; k <= 8; ++k)
            if (std::find(in.begin(), in.end(), k) == in.end()) return k;
        return 0;
    }
    // The running scene, to the paste kinds.
    void playToPasteKinds() {
        addRecipe(*tpm);
        mix();
    }
    // Returns the first liquid in recipe order. Callers index with the result minus 1, so they
    // rely on each recipe holding a liquid; 0 would point before the array.
    int liquidOfRecipe() const {
        for (int k : recipeIngredients())
            if (places::isLiquid(k)) return k;
        return 0;
    }
    // Points at the scene made in SetUp. Tests that replace that scene fetch the new layer with
    // runningLayer instead of using this.
    tooth_paste_making* tpm = nullptr;
};

}  // namespace

TEST_F(ToothPasteMakingTest, LevelFourOpensThisScene) {
    auto scene = createLevelScene(4);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "tooth_paste_making");
}

// Tries seeds until all five recipes have been seen, 40 at most. Each round builds a new scene,
// because a scene draws its recipe once while it opens.
TEST_F(ToothPasteMakingTest, EveryRecipeComesFromTheSeededSourceAndMarksOnlyItsIngredients) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40 && seen.size() < 5; ++seed) {
        Director::instance().replaceScene(tooth_paste_making::createScene());
        tick();
        auto* fresh = runningLayer<tooth_paste_making>();
        ASSERT_NE(fresh, nullptr);
        // Seeding comes after the scene is created and before the recipe is drawn. The draw must
        // be the first one after this point, or the reference generator below would be out of
        // step.
        Director::instance().random().seed(seed);
        Random reference(seed);
        wait(2.1);
        const int recipe = static_cast<int>(reference.nextMod(5)) + 1;
        ASSERT_EQ(fresh->recipe, recipe) << "seed " << seed;
        seen.insert(recipe);
        const auto& in = places::kRecipes[recipe - 1];
        for (int k = 1; k <= 8; ++k) {
            const bool wanted = std::find(in.begin(), in.end(), k) != in.end();
            // Opacity doubles as a marker: 254 for an ingredient the recipe wants, 255 for one it
            // does not.
            EXPECT_EQ(fresh->ingredients[k - 1]->opacity(), wanted ? 254 : 255) << k;
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(isAt(fresh->recipePictures[in[i] - 1], kit::dp(places::kRecipeSlots[i])));
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(ToothPasteMakingTest, TouchesWaitUntilTheRecipeHasOpened) {
    Director::instance().replaceScene(tooth_paste_making::createScene());
    tick();
    auto* fresh = runningLayer<tooth_paste_making>();
    wait(2.0);
    // Needs the recipe to be drawn already at 2.0 s, although touches are not served yet; the same
    // ingredient is pressed again once they are.
    const int k = places::kRecipes[fresh->recipe - 1][0];
    down(shelf(k));
    tick();
    EXPECT_EQ(fresh->mixState, 0);
    up(shelf(k));
    wait(0.2);
    down(shelf(k));
    tick();
    EXPECT_EQ(fresh->mixState, 1);
}

// The exact sound count matters: a single voice means that neither the pick-up nor the return
// sound was played, so the ingredient was never taken. The lid and the busy flag confirm that
// nothing else started.
TEST_F(ToothPasteMakingTest, AWrongIngredientAnswersOnlyWithItsVoice) {
    const int wrong = firstIngredientNotInRecipe();
    down(shelf(wrong));
    tick();
    move(kIntoMixer);
    tick();
    up(kIntoMixer);
    wait(0.2);
    const std::vector<std::string> sounds = takeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds[0] == "Noo.mp3" || sounds[0] == "Oho.mp3" || sounds[0] == "no.mp3");
    Sprite* s = tpm->ingredients[wrong - 1];
    EXPECT_TRUE(isAt(s, shelf(wrong)));
    EXPECT_EQ(s->opacity(), 255);
    EXPECT_EQ(tpm->mixState, 0);
    EXPECT_EQ(tpm->ingredientCount, 0);
    EXPECT_EQ(tpm->mixerLid->rotation(), 0);
    EXPECT_EQ(tpm->busy, 0);
}

// The state is back at 0 on release, while the flight home goes on for up to 0.6 s. The marker
// stays at 254, so the ingredient is still wanted, and adding it afterwards counts as the first.
TEST_F(ToothPasteMakingTest, AnIngredientLetGoShortOfTheMixerFliesHomeToBeTakenAgain) {
    const int k = recipeIngredients()[0];
    drag(shelf(k), {450, 650});
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"button_touch.mp3", "return_tool.mp3"}));
    EXPECT_EQ(tpm->mixState, 0);
    EXPECT_EQ(tpm->ingredients[k - 1]->opacity(), 254);
    EXPECT_EQ(tpm->mixerLid->rotation(), 0);
    wait(0.6);
    EXPECT_TRUE(isAt(tpm->ingredients[k - 1], shelf(k)));
    EXPECT_EQ(tpm->ingredients[k - 1]->localZOrder(), 0);
    EXPECT_EQ(tpm->ingredientCount, 0);
    addIngredient(k);
    EXPECT_EQ(tpm->ingredientCount, 1);
}

TEST_F(ToothPasteMakingTest, AnAddedIngredientTakesNoTouch) {
    const int liquid = liquidOfRecipe();
    addIngredient(liquid);
    // The ingredient has to be back on its shelf here; otherwise the tap below would hit an empty
    // place and its silence would prove nothing.
    ASSERT_TRUE(isAt(tpm->ingredients[liquid - 1], shelf(liquid)));
    // 253 marks an ingredient as added, one below the 254 of a wanted one, and this is what makes
    // it deaf to touches.
    EXPECT_EQ(tpm->ingredients[liquid - 1]->opacity(), 253);
    EXPECT_EQ(tpm->recipePictures[liquid - 1]->opacity(), 150);
    takeSounds();
    tap(shelf(liquid));
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(tpm->mixState, 0);
}

// The three drops are heard within 3.6 s, but state 2 and the busy flag last until about 6 s. The
// checks at 5.9 s and 6.1 s close in on that moment from both sides.
TEST_F(ToothPasteMakingTest, ALiquidDripsThreeDropsAndComesBackSixSecondsLater) {
    const int liquid = liquidOfRecipe();
    drag(shelf(liquid), kIntoMixer);
    EXPECT_EQ(tpm->drop->picture(), kit::numbered("paste_Object_%d_Drop.png", liquid));
    EXPECT_EQ(tpm->mixState, 2);
    wait(3.6);
    EXPECT_EQ(count(takeSounds(), "drop_new.mp3"), 3);
    wait(2.3);
    EXPECT_EQ(tpm->mixState, 2);
    EXPECT_EQ(tpm->busy, 1);
    wait(0.2);
    EXPECT_EQ(tpm->mixState, 0);
    EXPECT_EQ(tpm->busy, 0);
    EXPECT_EQ(tpm->mixerLiquid->opacity(), 255);
    EXPECT_TRUE(isAt(tpm->ingredients[liquid - 1], shelf(liquid)));
    EXPECT_EQ(tpm->ingredients[liquid - 1]->rotation(), 0);
}

TEST_F(ToothPasteMakingTest, ALiquidThirdLeavesTheMixerButtonDeadUntilTheBubbleHasClosed) {
    const auto order = solidsThenLiquid(*tpm);
    addIngredient(order[0]);
    addIngredient(order[1]);
    drag(shelf(order[2]), kIntoMixer);
    // The third ingredient takes the count straight to 4, not 3; it becomes 5 only when the recipe
    // is closed.
    EXPECT_EQ(tpm->ingredientCount, 4);
    EXPECT_EQ(tpm->mixState, 3);
    // The liquid's own reset comes at 6 s and clears the busy flag at 6.1 s;
    // the button is ready only when the bubble has shrunk, at 7.2 s.
    wait(6.3);
    EXPECT_EQ(tpm->busy, 0);
    EXPECT_EQ(tpm->mixState, 0);
    takeSounds();
    tap(kMixerButton);
    // At 6.3 s the scene looks idle, with busy and mixState both 0, yet the button must not start
    // the mixer. It asks for state 4, which is there at 7.2 s.
    EXPECT_NE(tpm->mixState, 5);
    EXPECT_EQ(count(takeSounds(), "mixer_new.mp3"), 0);
    wait(0.9);
    EXPECT_EQ(tpm->mixState, 4);
    EXPECT_EQ(tpm->ingredientCount, 5);
    tap(kMixerButton);
    EXPECT_EQ(tpm->mixState, 5);
    EXPECT_EQ(count(takeSounds(), "mixer_new.mp3"), 1);
}

// Covers the opposite order to the test above. Turning the list right by one makes {solid, solid,
// liquid} into {liquid, solid, solid}, so a solid ends the recipe and state 4 is reached without
// the liquid's long wait.
TEST_F(ToothPasteMakingTest, TheThirdIngredientWhicheverItIsClosesTheRecipe) {
    auto order = solidsThenLiquid(*tpm);
    std::rotate(order.rbegin(), order.rbegin() + 1, order.rend());  // the liquid first
    ASSERT_TRUE(places::isLiquid(order[0]));
    for (int k : order) addIngredient(k);
    wait(1.3);
    EXPECT_EQ(tpm->ingredientCount, 5);
    EXPECT_EQ(tpm->mixState, 4);
    // Added, whichever marker it carries: no touch takes it again.
    EXPECT_GE(tpm->ingredients[order[2] - 1]->opacity(), 252);
    EXPECT_LE(tpm->ingredients[order[2] - 1]->opacity(), 253);
    wait(0.8);
    EXPECT_EQ(tpm->recipeBubble->scale(), 0);
}

TEST_F(ToothPasteMakingTest, TheMixerChurnsHumsAndBringsThePasteKindsUp) {
    addRecipe(*tpm);
    takeSounds();
    tap(kMixerButton);
    EXPECT_EQ(tpm->mixState, 5);
    EXPECT_EQ(tpm->busy, 1);
    // The id is kept right after the tap, so the later check asks about this very hum.
    const unsigned mixer = tpm->mixerEffectId;
    EXPECT_TRUE(audio_->isEffectActive(mixer));
    EXPECT_FALSE(audio_->isEffectPaused(mixer));
    wait(2.0);
    EXPECT_EQ(tpm->mixerChurning->opacity(), 255);
    // State 6 comes by 2.0 s, long before the paste kinds can be used: busy is still 1 at 4.8 s,
    // when the hum has ended, and is 0 by 6.2 s. State 6 alone does not mean that the scene is
    // ready.
    EXPECT_EQ(tpm->mixState, 6);
    wait(2.8);
    EXPECT_FALSE(audio_->isEffectActive(mixer));
    EXPECT_EQ(tpm->busy, 1);
    wait(1.4);
    EXPECT_EQ(tpm->busy, 0);
    for (int j = 1; j <= 5; ++j)
        EXPECT_TRUE(
            isAt(tpm->pasteIcons[j - 1], {places::kPasteIconX[j - 1], places::kPasteIconY}));
    EXPECT_TRUE(tpm->hand->isVisible());
}

// A second tap replaces the first choice, so 4 wins over 2. The choice stays inside the scene,
// with paste_extern still at 1, until the tube is filled; only then is it written out for use
// elsewhere.
TEST_F(ToothPasteMakingTest, AChosenPasteKindFillsTheTubeAndIsKept) {
    playToPasteKinds();
    tap(pasteIcon(2));
    wait(0.3);
    tap(pasteIcon(4));
    wait(0.3);
    EXPECT_EQ(tpm->pasteChoice, 4);
    EXPECT_EQ(tpm->emptyTube->picture(), "Paste-4_Empty.png");
    EXPECT_EQ(paste_extern, 1);
    fillTube();
    EXPECT_EQ(tpm->mixState, 8);
    EXPECT_EQ(paste_extern, 4);
    EXPECT_EQ(tpm->fullTube->picture(), "Paste-4_Full.png");
    wait(5.3);
    EXPECT_EQ(tpm->fullTube->opacity(), 255);
    EXPECT_EQ(tpm->emptyTube->opacity(), 0);
}

// The value 4 is set by hand to tell "left alone" from "written". A tube let go too early leaves
// it at 4, while a real fill with no kind chosen writes 1.
TEST_F(ToothPasteMakingTest, PasteExternIsKeptWhenTheTubeIsTakenWithoutAChoice) {
    playToPasteKinds();
    paste_extern = 4;
    drag(kMakingTubeHome, {600, 420});
    wait(0.6);
    EXPECT_EQ(tpm->mixState, 6);
    EXPECT_EQ(paste_extern, 4);
    fillTube();
    EXPECT_EQ(paste_extern, 1);
    EXPECT_EQ(tpm->fullTube->picture(), "Paste-1_Full.png");
}

TEST_F(ToothPasteMakingTest, ThePasteKindsAreDeadAfterTheFirstTubePick) {
    playToPasteKinds();
    tap(pasteIcon(3));
    wait(0.3);
    drag(kMakingTubeHome, {600, 420});
    wait(0.6);
    // On the paste icons 254 means closed to touches, the reverse of the ingredients, where 254
    // marks the ones that may be taken.
    for (Sprite* icon : tpm->pasteIcons) EXPECT_EQ(icon->opacity(), 254);
    takeSounds();
    tap(pasteIcon(5));
    EXPECT_EQ(tpm->pasteChoice, 3);
    EXPECT_TRUE(takeSounds().empty());
    fillTube();
    EXPECT_EQ(paste_extern, 3);
}

// Both the single event and the stack depth of 1 show that the scene is replaced and not covered
// by a pushed one. The tpm pointer is not used after the change.
TEST_F(ToothPasteMakingTest, TheBrushSceneReplacesThisOneSevenSecondsAfterTheFill) {
    playToPasteKinds();
    fillTube();
    sceneEvents_.clear();
    wait(6.9);
    EXPECT_EQ(runningClass(), "tooth_paste_making");
    wait(0.2);
    EXPECT_EQ(runningClass(), "toothpaste_view");
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace toothpaste_view"}));
    EXPECT_EQ(Director::instance().sceneStackDepth(), 1u);
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(ToothPasteMakingTest, ThePanelNeverShowsNext) {
    playToPasteKinds();
    fillTube();
    // Stops just short of 7 s, because the brush scene then takes over and tpm could no longer be
    // read.
    wait(6.9);
    EXPECT_EQ(tpm->panel()->nextButton()->position(), (Vec2{300, 1200}));
    EXPECT_EQ(coinPanal_tooth_paste_making, tpm->panel());
}

// A child tapping a paste kind again and again: each tap bursts, and every
// finished burst must leave the layer, or the nodes pile up without end.
TEST_F(ToothPasteMakingTest, FiveHundredTapsOnThePasteKindsLeaveTheNodeCountBounded) {
    playToPasteKinds();
    wait(2.0);  // the churning's own burst is gone by now
    const int before = tpm->subtreeCount();
    int most = 0;
    for (int t = 0; t < 500; ++t) {
        // Walks through the kinds 1 to 5 in turn: t = 7 taps kind 3. With 0.3 s between taps,
        // several bursts may be alive at once, hence the allowance of 10 nodes below.
        tap(pasteIcon(1 + t % 5));
        wait(0.3);
        most = std::max(most, tpm->subtreeCount());
    }
    EXPECT_LE(most, before + 10);
    wait(3);
    // Once the last bursts have died out the count must match exactly; even one node left per tap
    // would show here as 500 extra.
    EXPECT_EQ(tpm->subtreeCount(), before);
    for (const char* file : {"newParticles_1.plist", "newParticles_2.plist", "newParticles_3.plist",
                             "newParticles_4.plist"})
        EXPECT_EQ(tpm->lastParticle(file), nullptr) << file;
}

TEST_F(ToothPasteMakingTest, ThePanelsBackKeyAndMoreGamesServeTheScene) {
    adLines_.clear();
    tap(260, 963);
    EXPECT_EQ(countAd("Orvane::showMoreApps"), 1);
    back();
    tick();
    EXPECT_EQ(runningClass(), "Exit_PopUp_Ad_View");
    // Reads tpm while the exit pop-up is running, so it relies on the making scene staying alive
    // beneath it.
    EXPECT_EQ(tpm->mixState, 0);
}

// The sizes the catalog gives: an ingredient at home never goes in by itself,
// a tap takes one ingredient or one paste kind, and the tube stands clear of
// the kinds below it.
TEST_F(ToothPasteMakingTest, AtHomeNothingMeetsTheMixersMouthOrItsNeighbour) {
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FALSE(kit::boxesMeet(*tpm->ingredients[k - 1], *tpm->mixerMouth)) << k;
        // Starting at k + 1 compares each pair once, 28 in all, and keeps an ingredient from being
        // tested against itself.
        for (int other = k + 1; other <= 8; ++other)
            EXPECT_FALSE(kit::boxesMeet(*tpm->ingredients[k - 1], *tpm->ingredients[other - 1]))
                << k << " and " << other;
    }
    // Comes after the ingredient checks because mixing the recipe uses up ingredients, and the
    // icons reach their places only when the mixer is done.
    playToPasteKinds();
    for (int j = 0; j < 5; ++j) {
        EXPECT_FALSE(kit::boxesMeet(*tpm->pasteIcons[j], *tpm->emptyTube)) << j + 1;
        // The fifth icon has no right-hand neighbour, so the last comparison is between indexes 3
        // and 4.
        if (j < 4) {
            EXPECT_FALSE(kit::boxesMeet(*tpm->pasteIcons[j], *tpm->pasteIcons[j + 1]));
        }
    }
}
