// Level 4, toothpaste making: the recipe, the ingredients going into the
// mixer, the churning, the paste kind and the tube filled at the spout.
#include "scenes/tooth_paste_making.h"

#include <string>

#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/Random.h"
#include "scenes/SceneKit.h"
#include "scenes/tooth_paste_making_places.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;
using namespace tooth_paste_making_places;
using kit::addSprite;
using kit::dp;
using kit::flyTo;
using kit::hidden;
using kit::numbered;
using kit::playSound;

namespace {

const TreatmentTable& toothPasteMakingTable() {
    static const TreatmentTable table{
        .className = "tooth_paste_making",
        .panelSlot = &coinPanal_tooth_paste_making,
        .randomSounds = {"Noo.mp3", "Oho.mp3", "no.mp3"},
        .burstFiles = {"newParticles_1.plist", "newParticles_2.plist", "newParticles_3.plist",
                       "newParticles_4.plist"},
    };
    return table;
}

// The mixer shakes while it runs: five squeezes of a second each.
ActionPtr shake() {
    const float y = design::yFactor();
    return act::repeat(act::seq(act::scaleTo(0.5f, 0.9f * y), act::scaleTo(0.5f, y)), 5);
}

// Out of the bubble's tail, or back into it.
ActionPtr shrinkIntoTail() {
    return act::seq(act::delay(1.0f),
                    act::spawn(act::scaleTo(1.0f, 0), act::moveTo(1.0f, dp(kBubbleTail))));
}

}  // namespace

tooth_paste_making::tooth_paste_making() : TreatmentScene(toothPasteMakingTable()) {
    pasteChoice = 1;
    background = addSprite(*this, "tooth_paste_BG.png", dp(384, 512));
    buildShelvesAndMixer();
    buildPasteAndTube();
    buildRecipe();
    buildHelpers();
    after(1.0f, &tooth_paste_making::random_object_come);
    busy = 1;
}

// A scene left while the mixer runs takes its looping sound with it.
tooth_paste_making::~tooth_paste_making() {
    kit::stopLoop(mixerEffectId);
}

std::unique_ptr<tooth_paste_making> tooth_paste_making::create() {
    return std::make_unique<tooth_paste_making>();
}

std::unique_ptr<Scene> tooth_paste_making::createScene() {
    return makeScene("tooth_paste_making", create());
}

// ---------------------------------------------------------------------------
// The element table, in drawing order.

void tooth_paste_making::buildShelvesAndMixer() {
    for (int k = 1; k <= 8; ++k)
        ingredients[k - 1] =
            addSprite(*this, numbered("paste_Object_%d.png", k), dp(kIngredientPlaces[k - 1]));
    mixerBack = addSprite(*this, "Mixer-Back.png", dp(kMixerBody));
    mixerBack->setScale(design::yFactor());
    mixerLiquid = addSprite(*this, "Mixer-liquid.png", dp(148.8f, 236.2f));
    mixerChurning = addSprite(*this, "Mixer-Ani-1.png", dp(146.4f, 238.0f));
    for (Sprite* inside : {mixerLiquid, mixerChurning}) {
        inside->setOpacity(0);
        inside->setAnchorPoint({0.5f, 0.1f});
    }
    mixerFront = addSprite(*this, "Mixer-Front.png", dp(kMixerBody), 1, 2);
    mixerButton = addSprite(*this, "Buttin_Off.png", dp(144.0f, 162.3f), 1, 2);
    mixerLid = addSprite(*this, "Mixer-Cap.png", dp(kLidShut), 1, 3);
    mixerLid->setAnchorPoint({0.1f, 0.4f});
}

void tooth_paste_making::buildPasteAndTube() {
    for (int j = 1; j <= 5; ++j)
        pasteIcons[j - 1] = addSprite(*this, numbered("Paste_%d_Penal.png", j),
                                      dp(kPasteIconX[j - 1], kPasteIconY, 0, -200));
    emptyTube = addSprite(*this, "Paste-1_Empty.png", dp(kTubeHome), 1, 5);
    fullTube = addSprite(*this, "Paste-1_Full.png", dp(kTubeHome), 1, 5);
    fullTube->setScale(design::xFactor(), design::yFactor());
    fullTube->setOpacity(0);
    drop = addSprite(*this, "paste_Object_2_Drop.png", dp(kDropStart));
    drop->setOpacity(0);
}

void tooth_paste_making::buildRecipe() {
    recipeBubble = addSprite(*this, "Popup.png", dp(kBubbleTail), 0);
    recipeBubble->setAnchorPoint({0.2f, 0.1f});
    for (int k = 1; k <= 8; ++k)
        recipePictures[k - 1] =
            addSprite(*this, numbered("Object_%d_popup.png", k), dp(kBubbleTail), 0);
    for (Sprite*& plus : plusSigns) plus = addSprite(*this, "Plus-Sign.png", dp(kBubbleTail), 0);
}

// What the player never sees: the mixer's mouth and the tube's nozzle, the
// frame's buttons kept off screen, and the hint hand.
void tooth_paste_making::buildHelpers() {
    mixerMouth = hidden(addSprite(*this, "CloseNormal.png", dp(278.4f, 374.1f), 0.7f));
    tubeProbe = hidden(addSprite(*this, "CloseNormal.png", dp(278.4f, 374.1f), 0.7f));
    placeOffScreenButtons({50.4f, 914.9f});
    addHand({118.1f, 331.2f}, 90);
}

// ---------------------------------------------------------------------------
// The recipe opens out of the bubble's tail a second after the scene starts.

void tooth_paste_making::random_object_come(float) {
    recipe = static_cast<int>(Director::instance().random().nextMod(5)) + 1;
    recipeBubble->runAction(act::scaleTo(1.0f, design::scale()));
    for (int i = 0; i < 2; ++i) plusSigns[i]->runAction(kit::growTo(dp(kPlusSlots[i]), 1));
    const auto& ingredientsOfRecipe = kRecipes[recipe - 1];
    for (int i = 0; i < 3; ++i)
        recipePictures[ingredientsOfRecipe[i] - 1]->runAction(kit::growTo(dp(kRecipeSlots[i]), 1));
    playSound("panel_come.mp3");
    for (int k : ingredientsOfRecipe) ingredient(k)->setOpacity(kToAdd);
    touch_manageAfter(1.1f);
}

// ---------------------------------------------------------------------------
// Touch handlers: every step whose state and box match, in the game's order.

void tooth_paste_making::touchBegan() {
    if (mixState == 0) touchIngredients();
    if (mixState == 4 && touched(mixerButton)) pressMixerButton();
    for (int j = 1; j <= 5; ++j)
        if (mixState == 6 && touched(pasteIcons[j - 1]) &&
            pasteIcons[j - 1]->opacity() == kChoosable)
            choosePaste(j);
    if (mixState == 6 && touched(emptyTube)) takeTube();
}

void tooth_paste_making::touchMoved() {
    if (mixState == 1) {
        dragIngredient();
    } else if (mixState == 7) {
        dragTube();
    }
}

void tooth_paste_making::touchEnded() {
    if (mixState == 7) {
        releaseTube();
    } else if (mixState == 1) {
        releaseIngredient();
    }
}

// ---------------------------------------------------------------------------
// Step 1: the ingredients, told apart by their opacity.

void tooth_paste_making::touchIngredients() {
    for (int k = 1; k <= 8; ++k) {
        Sprite* s = ingredient(k);
        if (!touched(s)) continue;
        if (s->opacity() == kToAdd) {
            takeIngredient(k);
            return;
        }
        if (s->opacity() == kNotInRecipe) {
            after(0.1f, &TreatmentScene::random_sound);
            return;
        }
    }
}

void tooth_paste_making::takeIngredient(int k) {
    playSound("button_touch.mp3");
    mixerLid->setRotation(-60);
    Sprite* s = ingredient(k);
    ingredientHome = s->position();
    s->setOpacity(kHeld);
    heldIngredient = k;
    if (isLiquid(k)) drop->setPicture(numbered("paste_Object_%d_Drop.png", k));
    mixState = 1;
    busy = 1;
}

void tooth_paste_making::dragIngredient() {
    Sprite* s = ingredient(heldIngredient);
    s->setPosition(touchPoint);
    s->setLocalZOrder(5);
    if (!kit::boxesMeet(*s, *mixerMouth)) return;
    ++ingredientCount;
    if (isLiquid(heldIngredient)) {
        pourLiquid();
    } else {
        tossSolid();
    }
}

// A liquid tilts over the mouth and drips three drops in; it is back on its
// shelf six seconds later.
void tooth_paste_making::pourLiquid() {
    Sprite* s = ingredient(heldIngredient);
    const Vec2 home = ingredientHome;
    s->setPosition(dp(268.8f, 455.2f));
    s->runAction(act::rotateTo(0.5f, -60));
    drop->runAction(
        act::seq(act::delay(0.5f),
                 act::repeat(act::seq(act::fadeTo(0.5f, 255),
                                      act::spawn(act::moveTo(0.5f, dp(156.0f, 329.9f)),
                                                 act::fadeTo(0.5f, 0), kit::sound("drop_new.mp3")),
                                      act::call([this] { drop->setPosition(dp(kDropStart)); })),
                             3)));
    mixerLiquid->runAction(act::seq(act::delay(1.0f), act::fadeTo(4.0f, 255)));
    s->runAction(act::seq(act::delay(5.0f), act::rotateTo(0.5f, 0), act::moveTo(0.5f, home)));
    ingredientGoesIn(6.0f, 6.0f, 6.0f);
}

// A solid hops over the rim and vanishes into the mixer, behind its front.
void tooth_paste_making::tossSolid() {
    Sprite* s = ingredient(heldIngredient);
    s->setLocalZOrder(mixerFront->localZOrder() - 1);
    s->runAction(
        act::seq(act::delay(0.2f), act::jumpTo(0.5f, dp(169.2f, 497.6f), 50, 1),
                 act::spawn(act::moveTo(0.5f, dp(151.2f, 280.3f)), act::scaleTo(0.5f, 0))));
    ingredientGoesIn(1.2f, 1.0f, 0.1f);
}

// Either way in: the lid shuts and the next ingredient can be had after
// `settle` s, the ingredient is praised as added after `praise` s, and the
// third closes the recipe after `close` s, which the bubble's own delay puts
// after the settling, so the mixer button is ready last.
void tooth_paste_making::ingredientGoesIn(float settle, float praise, float close) {
    Sprite* s = ingredient(heldIngredient);
    recipePictures[heldIngredient - 1]->setOpacity(150);
    later(settle, [this] { mixerLid->setRotation(0); });
    mixState = 2;
    later(settle, [this] { mixState = 0; });
    touch_manageAfter(settle + 0.1f);
    later(praise, [s] {
        playSound("coloring_selected.mp3");
        s->setOpacity(kAddedLast);
    });
    appreciate_soundAfter(praise);
    later(praise, [this] { setParticlesPos(kMixerBurst); });
    if (ingredientCount != 3) return;
    mixState = 3;
    after(close, &tooth_paste_making::popup_close);
    s->setOpacity(kAdded);
    ingredientCount = 4;
}

void tooth_paste_making::releaseIngredient() {
    Sprite* s = ingredient(heldIngredient);
    mixerLid->setRotation(0);
    later(0.5f, [s] { s->setLocalZOrder(0); });
    playSound("return_tool.mp3");
    s->runAction(flyTo(0.5f, ingredientHome));
    freeOnceHome();
    s->setOpacity(kToAdd);
    mixState = 0;
}

// The recipe is complete: the bubble shrinks back into its tail and the hand
// points at the mixer's button. Queued after the last ingredient's own return
// to state 0, so the button is ready last.
void tooth_paste_making::popup_close(float) {
    if (ingredientCount != 4) return;
    nextSweepAfter(1.0f, {{82.8f, 145.1f}, {62.4f, 143.3f}});
    recipeBubble->runAction(shrinkIntoTail());
    for (Sprite* picture : recipePictures) picture->runAction(shrinkIntoTail());
    for (Sprite* plus : plusSigns) plus->runAction(shrinkIntoTail());
    later(1.2f, [this] { mixState = 4; });
    ingredient(heldIngredient)->setOpacity(kAdded);
    ingredientCount = 5;
}

// ---------------------------------------------------------------------------
// Step 2: the mixer.

void tooth_paste_making::pressMixerButton() {
    stopHand();
    playSound("button_touch.mp3");
    AudioEngine& audio = Director::instance().audio();
    mixerEffectId = audio.playEffect("mixer_new.mp3", true);
    audio.resumeEffect(mixerEffectId);
    for (Sprite* part : {mixerBack, mixerLiquid, mixerChurning, mixerFront, mixerButton})
        part->runAction(shake());
    const float y = design::yFactor();
    mixerLid->runAction(act::repeat(
        act::seq(act::spawn(act::scaleTo(0.5f, 0.9f * y), act::moveTo(0.5f, dp(74.4f, 409.2f))),
                 act::spawn(act::scaleTo(0.5f, y), act::moveTo(0.5f, dp(kLidShut)))),
        5));
    mixerLiquid->runAction(act::fadeTo(2.0f, 0));
    mixerChurning->runAction(act::fadeTo(2.0f, 255));
    after(2.0f, &tooth_paste_making::mixer_ani);
    mixState = 5;
    busy = 1;
}

// Two seconds after the button the paste churns, and the paste kinds rise
// from below the screen.
void tooth_paste_making::mixer_ani(float) {
    nextSweepAfter(4.0f, {{332.4f, 37.9f}, {310.8f, 38.8f}});
    mixerChurning->runAction(
        act::animate({"Mixer-Ani-1.png", "Mixer-Ani-2.png", "Mixer-Ani-1.png"}, 0.3f, 3));
    later(2.7f, [this] { setParticlesPos(kMixerBurst); });
    later(2.7f, [this] { kit::stopLoop(mixerEffectId); });
    appreciate_soundAfter(2.7f);
    for (int j = 0; j < 5; ++j) {
        const Vec2 up = dp(kPasteIconX[j], kPasteIconY);
        pasteIcons[j]->runAction(j == 0 ? kit::trayIn(3.0f, 1.0f, up)
                                        : act::seq(act::delay(3.0f), flyTo(1.0f, up)));
    }
    mixState = 6;
    touch_manageAfter(4.1f);
}

// ---------------------------------------------------------------------------
// Step 3: the paste kind and the tube. The kind can be changed until the
// tube is first taken.

void tooth_paste_making::choosePaste(int j) {
    stopHand();
    playSound("button_touch.mp3");
    pasteChoice = j;
    emptyTube->setPicture(numbered("Paste-%d_Empty.png", j));
    appreciate_soundAfter(0.1f);
    setParticlesPos(594.0f, 180.3f);
    busyFor(0.3f);
}

void tooth_paste_making::takeTube() {
    nextSweepAfter(0.2f, {{214.8f, 178.5f}, {194.4f, 176.7f}});
    playSound("button_touch.mp3");
    for (Sprite* icon : pasteIcons) icon->setOpacity(kChoiceOver);
    busy = 1;
    mixState = 7;
}

void tooth_paste_making::dragTube() {
    emptyTube->setPosition(touchPoint);
    tubeProbe->setPosition(kit::probeAt(touchPoint, {-150, 5}));
    if (kit::boxHoldsAny(*tubeProbe, {{282.0f, 192.0f}, {273.6f, 177.6f}})) fillTube();
}

// The nozzle is at the spout: the tube fills while the mixer empties, the
// paste kinds go back down, and the brush scene follows.
void tooth_paste_making::fillTube() {
    stopHand();
    fullTube->setPicture(numbered("Paste-%d_Full.png", pasteChoice));
    paste_extern = pasteChoice;
    emptyTube->setPosition(dp(453.6f, 187.5f));
    fullTube->setPosition(dp(453.6f, 187.5f));
    emptyTube->runAction(act::seq(act::delay(0.2f), act::fadeTo(5.0f, 0)));
    fullTube->runAction(act::seq(act::delay(0.2f), act::fadeTo(5.0f, 255)));
    mixerChurning->runAction(act::seq(act::delay(0.2f), act::fadeTo(5.0f, 0)));
    appreciate_soundAfter(5.2f);
    later(5.2f, [this] { setParticlesPos(408.0f, 186.6f); });
    for (int j = 0; j < 5; ++j) {
        const Vec2 away = dp(kPasteIconX[j], -200);
        pasteIcons[j]->runAction(j == 0 ? kit::trayIn(2.6f, 1.0f, away)
                                        : act::seq(act::delay(2.6f), flyTo(1.0f, away)));
    }
    after(7.0f, &tooth_paste_making::next_view);
    mixState = 8;
}

void tooth_paste_making::releaseTube() {
    stopHand();
    playSound("return_tool.mp3");
    emptyTube->runAction(flyTo(0.5f, dp(kTubeHome)));
    freeOnceHome();
    mixState = 6;
}

void tooth_paste_making::next_view(float) {
    handOverTo("toothpaste_view");
}
