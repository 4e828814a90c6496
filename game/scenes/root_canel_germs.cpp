// Level 3, root canal: the germs wandering over the close-up, the target that
// kills them, the closing of the pop-up after the fourth, and the spray that
// cleans the mouth and ends the level.
#include "core/Director.h"
#include "scenes/SceneKit.h"
#include "scenes/root_canel.h"
#include "scenes/root_canel_places.h"
#include "shell/DesignSpace.h"

using namespace eng;
using namespace root_canel_places;
using kit::dp;
using kit::flyTo;
using kit::playSound;

// ---------------------------------------------------------------------------
// Step 5: the target and the germs.

void root_canel::takeTarget() {
    stopHand();
    playSound("button_touch.mp3");
    target->setScale(design::scale());
    target->setPosition(dp(kPopUpCentre));
    for (Sprite* germ : germs) germ->setVisible(true);
    after(0.1f, &root_canel::germs_show);
    busyFor(0.5f);
    targetState = 1;
}

void root_canel::germs_show(float) {
    for (int i = 0; i < 4; ++i)
        germs[i]->runAction(act::repeatForever(
            act::seq(act::moveTo(1.0f, dp(kGermTurns[i])), act::moveTo(1.0f, dp(kGermPlaces[i])))));
}

// A tap that hits no germ only moves the target; two germs under one tap
// both die.
void root_canel::aimTarget() {
    target->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, {}));
    for (int i = 0; i < 4; ++i)
        if (germs[i]->opacity() == kAlive && kit::boxesMeet(*probe, *germs[i])) killGerm(i);
}

void root_canel::killGerm(int i) {
    Sprite* germ = germs[i];
    ++germCount;
    germ->stopAllActions();
    germ->setOpacity(kKilled);
    germ->runAction(act::scaleTo(1.0f, 0));
    remember(kit::addParticles(*this, "jums.plist", germ->position(), 0.5f, 10))
        ->setScale(design::xFactor(), design::yFactor());
    later(0.5f, [this] { targetState = 1; });
    after(0.2f, &TreatmentScene::random_sound);
    busyFor(0.6f);
    after(0.5f, &root_canel::popup_close);
    targetState = 2;
}

// ---------------------------------------------------------------------------
// Step 6: after the fourth germ the pop-up closes into the screen's centre
// and the spray comes for the mouth dirt.

void root_canel::popup_close(float) {
    if (germCount != 4) return;
    germCount = 5;
    nextHintAfter(4.5f, kSprayHint);
    appreciate_soundAfter(0.1f);
    target->setVisible(false);

    const auto close = [](Sprite* node) {
        node->runAction(act::seq(act::delay(2.0f), kit::growTo(dp(kPopUpCentre), 0)));
    };
    popupBackdrop->runAction(act::seq(act::delay(2.0f), kit::sound("popup_close.mp3"),
                                      kit::growTo(dp(kPopUpCentre), 0)));
    for (Sprite* node : {popupFrame, popupMouth, closeUpBackdrop}) close(node);
    for (Sprite* stage : toothStages) close(stage);
    for (Sprite* tooth : popupTeeth) close(tooth);
    // The main view is left with the open mouth under its dirt.
    for (int i = 0; i < 3; ++i) {
        popupDirt[i]->runAction(act::seq(act::delay(2.0f), act::hide()));
        dirtSpots[i]->runAction(act::seq(act::delay(2.0f), act::hide()));
    }

    toolPlate->runAction(act::seq(act::delay(1.0f), kit::trayOut(0.5f, dp(kTrayAway)),
                                  act::delay(2.0f), flyTo(1.0f, dp(kPlateHome))));
    later(0.5f, [this] { targetState = 3; });
    sprayTray->runAction(kit::trayIn(3.5f, 1.0f, dp(kSprayHome)));
    spray->runAction(act::seq(act::delay(3.5f), flyTo(1.0f, dp(kSprayHome))));
    // The last kill's clearing of the busy flag is still pending and would
    // let a tap take the spray while it is still sliding in: the closing
    // holds the scene itself until the spray lies on its tray.
    cancel(&TreatmentScene::touch_manage);
    busyFor(4.6f);
    sprayState = 0;
}

// ---------------------------------------------------------------------------
// Step 7: the spray, in the main view. The mouth dirt's opacity counts the
// spraying down from 255 to 10.

void root_canel::takeSpray() {
    sprayEffectId = kit::startPausedLoop("Mervo_spray.mp3");
    takeFromTray(sprayTray, spray);
    sprayState = 1;
}

// Once on, the mist stays on until the spraying is done, even across a release.
void root_canel::dragSpray() {
    carry(spray, kSprayTip);
    if (!kit::boxesMeet(*probe, *mouthDirt) || mouthDirt->opacity() < 11) return;
    mouthDirt->setOpacity(static_cast<uint8_t>(mouthDirt->opacity() - 1));
    sprayMist->setVisible(true);
    kit::resumeLoop(sprayEffectId);
    if (mouthDirt->opacity() <= 10) finishSpraying();
}

// The busy flag set when the spray was taken stays set: from here on only the
// level-complete panel answers touches.
void root_canel::finishSpraying() {
    later(1.0f, [this] { setParticlesPos(382, 317); });
    kit::stopLoop(sprayEffectId);
    spray->runAction(act::seq(act::delay(1.0f), flyTo(0.5f, dp(kSprayHome)), act::hide(),
                              act::moveTo(0.5f, dp(1500, 90.1f))));
    sprayTray->runAction(act::seq(act::delay(1.5f), act::show(), act::delay(0.5f),
                                  kit::trayOut(0.5f, dp(kSprayAway))));
    toolPlate->runAction(act::seq(act::delay(2.0f), flyTo(0.5f, dp(kTrayAway))));
    sprayMist->setVisible(false);
    mouthDirt->setOpacity(0);
    after(2.5f, &TreatmentScene::end_particle);
    sprayState = 2;
}

void root_canel::releaseSpray() {
    hintAfterLetGo(kSprayHint, mouthDirt->opacity() == 255);
    kit::stopLoop(sprayEffectId);
    putBack(spray, kSprayHome, sprayTray);
    sprayState = 0;
}
