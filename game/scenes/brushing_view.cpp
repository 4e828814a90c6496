// Level 4, brushing: the remover, the brush, the tongue cleaner and the
// mouthwash, strictly one after the other, then the gargling finale.
#include "scenes/brushing_view.h"

#include <string>

#include "scenes/SceneKit.h"
#include "scenes/brushing_view_places.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;
using namespace brushing_view_places;
using kit::addSprite;
using kit::dp;
using kit::flyTo;
using kit::hidden;
using kit::patientPicture;
using kit::playSound;

namespace {

const TreatmentTable& brushingViewTable() {
    static const TreatmentTable table{
        .className = "brushing_view",
        .panelSlot = &coinPanal_brushing_view,
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist", "success_2.plist"},
        .praiseAfterBurst = true,
    };
    return table;
}

// A tool's way home after its work: 0.5 s, then out of sight.
ActionPtr flyHomeAndHide(Vec2 home) {
    return act::seq(flyTo(0.5f, dp(home)), act::hide());
}

// An icon that comes back dimmed once its tool has finished.
ActionPtr iconBackDimmed(Sprite* icon, float wait) {
    return act::seq(act::delay(wait), act::show(), act::call([icon] { icon->setOpacity(150); }));
}

}  // namespace

brushing_view::brushing_view() : TreatmentScene(brushingViewTable()) {
    removerState = 0;
    brushingState = cleanerState = washState = kLocked;
    buildPatient();
    buildMouth();
    buildTools();
    buildFinale();
    buildHelpers();
    nextHintAfter(0.1f, kRemoverHint);
}

// A scene left with a tool in hand takes its looping sound with it.
brushing_view::~brushing_view() {
    kit::stopLoop(brushingEffectId);
    kit::stopLoop(cleanerEffectId);
}

std::unique_ptr<brushing_view> brushing_view::create() {
    return std::make_unique<brushing_view>();
}

std::unique_ptr<Scene> brushing_view::createScene() {
    return makeScene("brushing_view", create());
}

// ---------------------------------------------------------------------------
// The element table, in drawing order.

void brushing_view::buildPatient() {
    background = addSprite(*this, "brush_Background.png", dp(384, 512));
    face = kit::addPatientFace(*this, kFaces[kit::patient() - 1], [this] {
        mouth = addSprite(*this, "braces_Mouth.png", dp(379.2f, 530.9f, 0, -90));
    });
}

void brushing_view::buildMouth() {
    toolTray = addSprite(*this, "Penal.png", dp(384, 148));
    teeth = addSprite(*this, "Teeth_2-After-wire-pull.png", dp(379.2f, 530.9f, 0, -90));
    yellowStain = addSprite(*this, "brush_Yello-Teeth.png", dp(376.8f, 420.1f));
    for (int i = 0; i < 4; ++i)
        stuckObjects[i] =
            addSprite(*this, kit::numbered("brush_Object-%d.png", i + 1), dp(kObjectPlaces[i]));
    tongueCoating = addSprite(*this, "For-Remove_toung.png", dp(384.0f, 393.9f));
}

void brushing_view::buildTools() {
    removerIcon = addSprite(*this, "brush_Removar-Penal.png", dp(103.2f, 219.0f));
    brushIcon = addSprite(*this, "brush_Tooth-Paste_Penal.png", dp(310.8f, 218.1f));
    cleanerIcon = addSprite(*this, "Toung-CLeaner_Penal.png", dp(520.8f, 213.6f));
    mouthwashIcon = addSprite(*this, "Mouth-Water_Penal.png", dp(708.0f, 258.7f));
    for (Sprite* locked : {brushIcon, cleanerIcon, mouthwashIcon}) locked->setOpacity(150);
    remover = hidden(addSprite(*this, "brush_Removar-Use.png", dp(kRemoverHome)));
    brush = hidden(addSprite(*this, "brush_Tooth-Paste-Use.png", dp(kBrushHome)));
    foam = hidden(kit::addParticles(*brush, "teeth_particle_2.plist", dp(38.4f, 69.4f),
                                    ParticleConfig::kEndless, 15));
    foam->setScale(design::xFactor(), design::yFactor());
    tongueCleaner = hidden(addSprite(*this, "Toung-Cleaner-Use.png", dp(kCleanerHome)));
    mouthwashBottle = addSprite(*this, "Washer-Use-1.png", dp(kBottleHome));
    mouthwashBottle->setRotation(70);
    mouthwashLiquid = hidden(addSprite(*this, "Liquid-Bottle-1.png", dp(373.2f, 436.3f)));
    mouthwashLiquid->setOpacity(0);
}

void brushing_view::buildFinale() {
    leftCheek =
        hidden(addSprite(*this, patientPicture("ch_%d_Chick-Left.png"), dp(344.4f, 468.7f)));
    rightCheek =
        hidden(addSprite(*this, patientPicture("ch_%d_Chick-Right.png"), dp(399.6f, 474.1f)));
    swishingLips = hidden(
        addSprite(*this, patientPicture("ch_%d_brushing_Lips_change.png"), dp(393.6f, 426.4f)));
    spit = hidden(addSprite(*this, "Throw-Out.png", dp(361.2f, 161.4f)));
}

// What the player never sees: the tool tip, the frame's buttons kept off
// screen, and the hint hand.
void brushing_view::buildHelpers() {
    probe = hidden(addSprite(*this, "Button-Off.png", dp(103.2f, 219.0f), 0.7f, 10));
    placeOffScreenButtons({50.4f, 914.9f});
    addHand({118.1f, 331.2f}, 90);
}

// ---------------------------------------------------------------------------
// Touch handlers: every step whose state and box match, in the game's order.

void brushing_view::touchBegan() {
    if (removerState == 0 && touched(removerIcon)) takeRemover();
    if (brushingState == 0 && touched(brushIcon)) takeBrush();
    if (cleanerState == 0 && touched(cleanerIcon)) takeCleaner();
    if (washState == 0 && touched(mouthwashIcon)) takeMouthwash();
}

void brushing_view::touchMoved() {
    if (removerState == 1) dragRemover();
    if (brushingState == 1) dragBrush();
    if (cleanerState == 1) dragCleaner();
    if (washState == 1) dragMouthwash();
}

void brushing_view::touchEnded() {
    if (removerState == 1) releaseRemover();
    if (brushingState == 1) releaseBrush();
    if (cleanerState == 1) releaseCleaner();
    if (washState == 1) releaseMouthwash();
}

// A tool let go before its work is done flies home and its icon comes back;
// the hint starts again only while the step has made no progress.
void brushing_view::sendHome(Sprite* tool, Sprite* icon, Vec2 home, Hint hint, bool hintAgain) {
    hintAfterLetGo(hint, hintAgain);
    kit::sendHome(*tool, dp(home), icon);
    freeOnceHome();
}

// A rubbing tool whose work is done: praise and a burst, the tool home, its
// icon back dimmed, and the hand on to the next tool.
void brushing_view::toolDone(Sprite* tool, Sprite* icon, Vec2 home, Hint next, float hintAfter) {
    nextHintAfter(hintAfter, next);
    appreciate_soundAfter(0.1f);
    setParticlesPos(kMouthMiddle);
    tool->runAction(act::seq(act::delay(0.2f), flyHomeAndHide(home)));
    icon->runAction(iconBackDimmed(icon, 0.7f));
    touch_manageAfter(1.0f);
}

// ---------------------------------------------------------------------------
// Step 1: the food remover. An object is still in place while its opacity is
// exactly 255.

void brushing_view::takeRemover() {
    takeFromTray(removerIcon, remover);
    removerState = 1;
    remover->setRotation(30);
}

// One move can hit two objects: the test goes on after a hit.
void brushing_view::dragRemover() {
    remover->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kRemoverTip));
    for (int i = 0; i < 4; ++i)
        if (kit::boxesMeet(*probe, *stuckObjects[i]) && stuckObjects[i]->opacity() == kStuck)
            objectHit(i);
}

// The remover works the object loose for 3 s and goes home by itself; the
// finger has no say meanwhile.
void brushing_view::objectHit(int i) {
    playSound("band_aid.mp3");
    removerState = 2;
    remover->setPosition(dp(kObjectWorkSpots[i]));
    remover->runAction(kit::rock(3, 28, 32, 0.5f));
    remover->runAction(act::seq(act::delay(3.0f),
                                act::spawn(flyTo(0.5f, dp(kRemoverHome)), act::rotateTo(0.5f, 0)),
                                act::hide()));
    removerIcon->runAction(act::seq(act::delay(3.5f), act::show(), act::call([this] {
                                        if (removerState != 3) removerState = 0;
                                    })));
    touch_manageAfter(3.6f);
    Sprite* object = stuckObjects[i];
    object->runAction(act::seq(kit::rock(3, -10, 10, 0.5f), act::call([this, i] { objectOut(i); }),
                               act::moveBy(0.5f, {0, -900}), act::hide()));
    object->setOpacity(kTakenOff);
}

void brushing_view::objectOut(int i) {
    remover->setLocalZOrder(20);
    remember(kit::addParticles(*this, "jums.plist", stuckObjects[i]->position(), 0.5f, 50))
        ->setScale(0.5f * design::scale());
    playSound("coloring_selected.mp3");
    appreciate_soundAfter(0.1f);
    ++removedCount;
    if (removedCount != 4) return;
    removerState = 3;
    remover->runAction(act::seq(act::spawn(flyTo(0.5f, dp(kRemoverHome)), act::rotateTo(0.5f, 0)),
                                act::hide(), act::call([this] { finishRemoving(); })));
}

// The remover is home after the fourth object: the brush's turn.
void brushing_view::finishRemoving() {
    removerIcon->setVisible(true);
    removerIcon->setOpacity(150);
    brushIcon->setOpacity(255);
    brushingState = 0;
    setParticlesPos(kMouthMiddle);
    nextHintAfter(0.5f, kBrushHint);
    touch_manageAfter(0.6f);
}

void brushing_view::releaseRemover() {
    sendHome(remover, removerIcon, kRemoverHome, kRemoverHint, removedCount == 0);
    removerState = 0;
}

// ---------------------------------------------------------------------------
// Step 2: the toothbrush. The stain's opacity is the brushing still to do.

void brushing_view::takeBrush() {
    brushingEffectId = kit::startPausedLoop("brushing_teeth.mp3");
    takeFromTray(brushIcon, brush);
    brushingState = 1;
}

// A move off the stain leaves the sound and the foam as they were.
void brushing_view::dragBrush() {
    brush->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kBrushTip));
    if (!kit::boxesMeet(*probe, *yellowStain)) return;
    if (yellowStain->opacity() < 11) {
        finishBrushing();
        return;
    }
    yellowStain->setOpacity(static_cast<uint8_t>(yellowStain->opacity() - 1));
    kit::resumeLoop(brushingEffectId);
    foam->setVisible(true);
}

void brushing_view::finishBrushing() {
    yellowStain->setOpacity(0);
    kit::stopLoop(brushingEffectId);
    toolDone(brush, brushIcon, kBrushHome, kCleanerHint, 0.5f);
    cleanerState = 0;
    brushingState = 2;
}

void brushing_view::releaseBrush() {
    sendHome(brush, brushIcon, kBrushHome, kBrushHint, yellowStain->opacity() == 255);
    kit::stopLoop(brushingEffectId);
    // The foam comes back with the first stroke of the next pick-up.
    foam->setVisible(false);
    brushingState = 0;
}

// ---------------------------------------------------------------------------
// Step 3: the tongue cleaner. The coating's opacity is the scraping still to
// do.

void brushing_view::takeCleaner() {
    cleanerEffectId = kit::startPausedLoop("toung.mp3");
    takeFromTray(cleanerIcon, tongueCleaner);
    cleanerState = 1;
}

void brushing_view::dragCleaner() {
    tongueCleaner->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kCleanerTip));
    if (!kit::boxesMeet(*probe, *tongueCoating) || tongueCoating->opacity() < 11) return;
    tongueCoating->setOpacity(static_cast<uint8_t>(tongueCoating->opacity() - 1));
    kit::resumeLoop(cleanerEffectId);
    if (tongueCoating->opacity() <= 10) finishCleaning();
}

void brushing_view::finishCleaning() {
    kit::stopLoop(cleanerEffectId);
    toolDone(tongueCleaner, cleanerIcon, kCleanerHome, kMouthwashHint, 0.7f);
    cleanerState = 2;
    washState = 0;
    tongueCoating->setOpacity(0);
}

void brushing_view::releaseCleaner() {
    sendHome(tongueCleaner, cleanerIcon, kCleanerHome, kCleanerHint,
             tongueCoating->opacity() == 255);
    kit::stopLoop(cleanerEffectId);
    cleanerState = 0;
}

// ---------------------------------------------------------------------------
// Step 4: the mouthwash. The bottle keeps its tilt while carried.

void brushing_view::takeMouthwash() {
    takeFromTray(mouthwashIcon, mouthwashBottle);
    washState = 1;
}

void brushing_view::dragMouthwash() {
    mouthwashBottle->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kBottleTip));
    if (kit::boxesMeet(*probe, *mouthwashLiquid)) pourMouthwash();
}

// Poured: the busy flag stays set, so no tool can be had any more.
void brushing_view::pourMouthwash() {
    mouthwashBottle->setRotation(0);
    mouthwashBottle->setPosition(dp(462.0f, 446.2f));
    mouthwashLiquid->setVisible(true);
    mouthwashLiquid->runAction(act::fadeTo(1.0f, 255));
    playSound("pouring-milk.mp3");
    mouthwashLiquid->runAction(
        act::seq(act::animate({"Liquid-Bottle-1.png", "Liquid-Bottle-2.png", "Liquid-Bottle-1.png"},
                              0.3f, 4),
                 act::hide()));
    mouthwashBottle->runAction(act::seq(
        act::delay(3.6f), act::spawn(act::rotateTo(0.5f, 70), act::moveTo(0.5f, dp(kBottleHome))),
        act::hide()));
    mouthwashIcon->runAction(act::seq(act::delay(4.1f), act::show()));
    later(4.5f, [this] {
        for (Sprite* open : {mouth, yellowStain, teeth, face.lips}) open->setVisible(false);
        for (Sprite* object : stuckObjects) object->setVisible(false);
    });
    after(4.5f, &brushing_view::mouth_close);
    washState = 2;
}

void brushing_view::releaseMouthwash() {
    sendHome(mouthwashBottle, mouthwashIcon, kBottleHome, kMouthwashHint, true);
    washState = 0;
}

// ---------------------------------------------------------------------------
// The finale: the mouth closed, the patient gargles with puffing cheeks and
// spits, and the level-complete panel comes.

void brushing_view::mouth_close(float) {
    playSound("gargling.mp3");
    const auto blink = [](bool startShown) {
        return act::repeat(act::seq(startShown ? act::show() : act::hide(), act::delay(0.3f),
                                    startShown ? act::hide() : act::show(), act::delay(0.3f)),
                           5);
    };
    leftCheek->runAction(blink(true));
    rightCheek->runAction(blink(false));
    swishingLips->runAction(
        act::repeat(act::seq(act::show(), act::delay(0.3f),
                             act::call([this] { swishingLips->setPosition(dp(352.8f, 431.8f)); }),
                             act::delay(0.3f),
                             act::call([this] { swishingLips->setPosition(dp(393.6f, 426.4f)); })),
                    5));
    later(3.0f, [this] {
        for (Sprite* gargle : {leftCheek, rightCheek, swishingLips}) gargle->setVisible(false);
        face.lips->setVisible(true);
    });
    spit->runAction(act::seq(act::delay(3.0f), kit::sound("spit.mp3"), act::show(),
                             act::delay(0.5f), act::hide()));
    after(3.7f, &TreatmentScene::end_particle);
}
