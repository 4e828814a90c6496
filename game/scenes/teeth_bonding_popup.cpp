// Level 1, teeth bonding: the pop-up over the mouth view. Three teeth are
// pulled in any order, each socket gets its cotton, and the new teeth go in
// strictly one, two, three; then the pop-up closes and the level ends.
#include <string>

#include "core/Director.h"
#include "scenes/SceneKit.h"
#include "scenes/teeth_bonding.h"
#include "scenes/teeth_bonding_places.h"
#include "shell/DesignSpace.h"

using namespace eng;
using namespace teeth_bonding_places;
using kit::dp;
using kit::flyTo;
using kit::playSound;

// The tap on a tooth to pull, once the gels are in.
void teeth_bonding::tapToothToPull() {
    // Returning on the first tooth hit means one tap queues a single opening, even where two teeth
    // overlap. Which tooth was tapped isn't kept, since the pop-up shows all three.
    for (Sprite* tooth : teethToPull) {
        if (!touched(tooth)) continue;
        stopHand();
        after(0.1f, &teeth_bonding::mouth_popup_open);
        cavityGelState = 4;
        busy = 1;
        return;
    }
}

void teeth_bonding::mouth_popup_open(float) {
    nextSweepAfter(2.5f, {{517.2f, 58.6f}, {472.8f, 55.9f}});
    playSound("panel_come.mp3");

    // With show false a node grows while still hidden. Cottons and new teeth need this: their
    // boxes and positions serve as targets before they are seen, and a later setVisible(true) is
    // enough to reveal them full size.
    const auto grow = [](Sprite* node, Vec2 place, bool show) {
        if (show) node->setVisible(true);
        node->runAction(kit::growTo(dp(place), 1));
    };
    grow(popupBackdrop, kPopUpCentre, true);
    grow(popupFrame, kPopUpCentre, true);
    grow(popupMouth, kPopUpCentre, true);
    for (int i = 0; i < 3; ++i) grow(bloodSpots[i], kBloodSpotPlaces[i], true);
    for (int i = 0; i < 3; ++i) grow(popupTeeth[i], kPopUpTeethPlaces[i], true);
    for (int i = 0; i < 3; ++i) grow(cottons[i], kCottonPlaces[i], false);
    for (int i = 0; i < 3; ++i) grow(newTeeth[i], kPopUpTeethPlaces[i], false);

    secondPlate->runAction(act::seq(act::delay(1.5f), flyTo(1.0f, dp(kSecondPlateHome))));
    pluckerTray->runAction(kit::trayIn(1.5f, 1.0f, dp(kPluckerTrayHome)));
    plucker->runAction(act::seq(act::delay(1.5f), flyTo(1.0f, dp(kPluckerHome))));
    pluckerState = 0;
    touch_manageAfter(2.7f);
}

// ---------------------------------------------------------------------------
// Step 8: pulling the teeth.

void teeth_bonding::takePlucker() {
    // The plucker isn't dragged. It jumps to its ready place and sways there, and state 1 lets
    // pullTooth answer a tap on a tooth.
    nextSweepAfter(1.0f, {{349.2f, 628.3f}, {295.2f, 629.2f}});
    playSound("button_touch.mp3");
    pluckerTray->setVisible(false);
    plucker->setVisible(true);
    plucker->setPosition(dp(kPluckerReady));
    plucker->runAction(act::seq(act::delay(0.3f), act::call([this] { startPluckerSway(); })));
    pluckerState = 1;
    busyFor(1.4f);
}

// Back and forth over the teeth until the player picks one; the plucker
// sways and lifts with plain moves, unlike the tools that fly home.
void teeth_bonding::startPluckerSway() {
    plucker->runAction(act::repeatForever(
        act::seq(act::moveTo(1.0f, dp(76.8f, 23.4f)), act::moveTo(1.0f, dp(kPluckerReady)))));
}

// Pulls the tapped tooth with a set of timed actions that all start now. State 2, set at the end
// of the body, also ends the loop, so one tap takes one tooth. A tooth already pulled is skipped
// by its opacity.
void teeth_bonding::pullTooth() {
    for (int i = 0; i < 3 && pluckerState == 1; ++i) {
        Sprite* tooth = popupTeeth[i];
        if (!touched(tooth) || tooth->opacity() != kStillIn) continue;
        stopHand();
        // The sway repeats forever, so it has to be stopped before the plucker is placed and given
        // new moves, or both would go on moving it.
        plucker->stopAllActions();
        ++pulledCount;
        playSound("tweezers_on_tray.mp3");

        plucker->setPosition(dp(kPluckerWorkSpots[i]));
        tooth->setScale(0.9f * design::scale());
        tooth->setPosition(dp(kGrippedToothSpots[i]));

        // The burst is endless and starts hidden. It is seen only from 2.0 to 2.5, once the tooth
        // is out.
        ParticleSystem* burst = remember(kit::addParticles(*this, "jums.plist", tooth->position(),
                                                           ParticleConfig::kEndless, 50));
        burst->setScale(design::scale());
        burst->setVisible(false);
        burst->runAction(act::seq(act::delay(2.0f), act::show(), act::delay(0.5f), act::hide()));

        later(1.0f, [] { playSound("ouchh_sound.mp3"); });
        later(2.0f, [] { playSound("coloring_selected.mp3"); });
        appreciate_soundAfter(2.0f);

        // Both shake while the tooth comes loose.
        for (Sprite* node : {plucker, tooth})
            node->runAction(act::repeat(
                act::seq(act::rotateTo(0.2f, 2), act::rotateTo(0.2f, -2), act::rotateTo(0.2f, 0)),
                2));
        plucker->setPicture("Plucker-Open.png");
        plucker->runAction(act::seq(
            act::delay(2.5f), act::call([this] { plucker->setPicture("Plucker-Close.png"); })));

        // The shake lasts 2 x 3 x 0.2 = 1.2 seconds, hence the delay. The pull ends at 1.7, the
        // pause at 2.2 and the return at 2.7, which is when the sway and state 1 come back.
        plucker->runAction(act::seq(act::delay(1.2f), act::moveBy(0.5f, {0, -30}), act::delay(0.5f),
                                    act::moveTo(0.5f, dp(kPluckerReady))));
        // pulledCount already includes this tooth. After the third no sway is started, because
        // finishPulling moves the plucker to its tray at the same 2.7.
        if (pulledCount <= 2)
            plucker->runAction(
                act::seq(act::delay(2.7f), act::call([this] { startPluckerSway(); })));

        const Vec2 gripped = tooth->position();
        // Rises and falls with the plucker until 1.7, then drops far below the screen. The target
        // is worked out from the gripped place saved before any action runs.
        tooth->runAction(act::seq(act::delay(1.2f), act::moveBy(0.5f, {0, -30}),
                                  act::moveTo(0.5f, gripped - Vec2{0, 10000})));
        // One step below full opacity looks the same but marks the tooth as pulled, so a second
        // tap can't count it again.
        tooth->setOpacity(kPulled);

        later(2.7f, [this] { pluckerState = 1; });
        busyFor(3.0f);
        pluckerState = 2;
    }
}

// Queued after the last tooth's return to 1, so the state ends at 4.
void teeth_bonding::finishPulling() {
    nextHintAfter(5.5f, {{546.0f, 61.3f}, {357.6f, 639.1f}});
    // Starts at 2.7, when pullTooth's own return ends. At 3.2 the plucker hides just as its tray
    // shows, so it seems to be put down, and at 4.0 both leave.
    plucker->runAction(act::seq(act::delay(2.7f), act::moveTo(0.5f, dp(kPluckerTrayHome)),
                                act::hide(), act::delay(0.8f), act::moveTo(0.5f, dp(1500, 56.8f))));
    pluckerTray->runAction(act::seq(act::delay(3.2f), act::show()));
    pluckerTray->runAction(act::seq(act::delay(4.0f), kit::trayOut(0.5f, dp(1500, 63.1f))));
    later(2.7f, [this] { pluckerState = 4; });
    cottonTray->runAction(kit::trayIn(4.5f, 1.0f, dp(kCottonTrayHome)));
    cottonInHand->runAction(act::seq(act::delay(4.5f), flyTo(1.0f, dp(kCottonTrayHome))));
    cottonState = 0;
    // Moves the count past the three real pulls, so it no longer reads as the last tooth just
    // pulled.
    pulledCount = 4;
    busyFor(5.6f);
}

// ---------------------------------------------------------------------------
// Step 9: cotton on the sockets. A cotton is hidden until it is placed.

void teeth_bonding::takeCotton() {
    takeFromTray(cottonTray, cottonInHand);
    cottonState = 1;
}

// The probe, set off from the finger to the cotton's tip, is what must meet a socket. State 2 ends
// the loop, so one cotton covers one socket.
void teeth_bonding::dragCotton() {
    cottonInHand->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kCottonTip));
    for (int i = 0; i < 3 && cottonState == 1; ++i) {
        Sprite* cotton = cottons[i];
        if (!kit::boxesMeet(*probe, *cotton) || cotton->isVisible()) continue;
        ++cottonCount;

        ParticleSystem* magic = remember(kit::addParticles(
            *this, "Teeth_Magic.plist", newTeeth[i]->position(), ParticleConfig::kEndless, 50));
        magic->setScale(design::scale());
        magic->setVisible(false);
        magic->runAction(act::seq(act::delay(1.2f), act::show(), act::delay(0.5f), act::hide()));

        cottonInHand->setPosition(dp(kCottonWorkSpots[i]));
        // Spots have their own order: for tooth 2, i is 1, the table gives 2, and bloodSpots[2]
        // lies at 328.8, 385.8 under that tooth's cotton.
        bloodSpots[kBloodSpotOfTooth[i]]->setVisible(false);

        later(1.2f, [] { playSound("coloring_selected.mp3"); });
        appreciate_soundAfter(1.2f);

        cotton->setVisible(true);
        // Fading to 0 leaves the cotton visible as far as isVisible is concerned, and the test
        // above relies on that to refuse a second cotton here. Hiding it instead would open the
        // socket again.
        cotton->runAction(act::seq(act::delay(1.0f),
                                   act::spawn(act::moveBy(1.0f, {0, -200}), act::fadeTo(1.0f, 0))));

        later(0.5f, [this] { cottonState = 0; });
        cottonInHand->runAction(
            act::seq(act::delay(1.0f), flyTo(0.5f, dp(kCottonTrayHome)), act::hide()));
        cottonTray->runAction(act::seq(act::delay(1.5f), act::show()));
        touch_manageAfter(1.6f);
        cottonState = 2;
    }
}

// Queued after the last cotton's return to 0, so the state ends at 3.
void teeth_bonding::finishCottons() {
    cottonCount = 4;
    // State 3 is 2 x 1 + 1, the first new tooth available. Its thumbnail arrives at 3.5, just
    // before touches are handled again at 3.6.
    later(0.5f, [this] { cottonState = 3; });
    cottonInHand->runAction(act::seq(act::delay(1.0f), flyTo(0.5f, dp(kCottonTrayHome)),
                                     act::hide(), act::moveTo(0.5f, dp(1500, 63.1f))));
    cottonTray->runAction(
        act::seq(act::delay(1.5f), act::show(), kit::trayOut(0.5f, dp(1500, 63.1f))));
    thumbnails[0]->runAction(kit::trayIn(2.5f, 1.0f, dp(kThumbnailHome)));
    touch_manageAfter(3.6f);
}

void teeth_bonding::releaseCotton() {
    hintAfterLetGo({{546.0f, 61.3f}, {357.6f, 639.1f}}, cottonCount == 0);
    kit::sendHome(*cottonInHand, dp(kCottonTrayHome), cottonTray);
    freeOnceHome();
    cottonState = 0;
}

// ---------------------------------------------------------------------------
// Step 10: the new teeth. While new tooth k (1 … 3) is available cottonState
// is 2k + 1, while it is held 2k + 2.

int teeth_bonding::heldNewTooth() const {
    // States 4, 6 and 8 give teeth 1, 2 and 3; any other gives 0. The drag and release methods
    // index with k - 1, so they may run only while a tooth is held.
    for (int k = 1; k <= 3; ++k)
        if (cottonState == 2 * k + 2) return k;
    return 0;
}

bool teeth_bonding::takeNewTooth() {
    for (int k = 1; k <= 3; ++k) {
        // Only one k can match the state, which keeps the order one, two, three whatever thumbnail
        // is touched.
        if (cottonState != 2 * k + 1 || !touched(thumbnails[k - 1])) continue;
        playSound("button_touch.mp3");
        targetRing->setPosition(newTeeth[k - 1]->position());
        targetRing->setVisible(true);
        kit::spinForever(*targetRing);
        cottonState = 2 * k + 2;
        busy = 1;
        return true;
    }
    return false;
}

void teeth_bonding::dragNewTooth() {
    const int k = heldNewTooth();
    Sprite* thumbnail = thumbnails[k - 1];
    Sprite* tooth = newTeeth[k - 1];
    thumbnail->setPosition(touchPoint);
    // The new tooth is still hidden, but its box already stands at the socket and works as the
    // target.
    if (!kit::boxesMeet(*tooth, *thumbnail)) return;

    targetRing->setVisible(false);
    targetRing->stopAllActions();
    remember(kit::addParticles(*this, "jums.plist", tooth->position(), 0.5f, 50))
        ->setScale(design::scale());
    playSound("coloring_selected.mp3");
    appreciate_soundAfter(0.1f);
    tooth->setVisible(true);
    thumbnail->setVisible(false);
    if (k < 3) {
        // k counts from 1 and the array from 0, so thumbnails[k] is the next tooth. After tooth 1,
        // the state below becomes 5, tooth 2 available.
        thumbnails[k]->runAction(kit::trayIn(0.5f, 1.0f, dp(kThumbnailHome)));
        touch_manageAfter(1.6f);
        cottonState = 2 * k + 3;
        return;
    }
    // The last tooth is in: the busy flag stays set, so no touch reaches a
    // step again while the pop-up closes and the panel takes over.
    secondPlate->runAction(act::seq(act::delay(0.5f), flyTo(0.5f, dp(1500, 77.5f))));
    after(1.5f, &teeth_bonding::mouth_popup_close);
    // Beyond 8, the last held state, so neither takeNewTooth nor heldNewTooth matches any more.
    cottonState = 9;
}

void teeth_bonding::releaseNewTooth() {
    const int k = heldNewTooth();
    targetRing->setVisible(false);
    targetRing->stopAllActions();
    playSound("return_tool.mp3");
    thumbnails[k - 1]->runAction(flyTo(0.5f, dp(kThumbnailHome)));
    freeOnceHome();
    cottonState = 2 * k + 1;
}

// Only the backdrop, frame, mouth and new teeth need shrinking: by now the blood spots are hidden,
// the cottons faded out and the pulled teeth far below. The shrink takes one second, leaving
// another before end_particle.
void teeth_bonding::mouth_popup_close(float) {
    playSound("popup_close.mp3");
    const auto shrink = [](Sprite* node) {
        node->runAction(act::spawn(act::moveTo(1.0f, dp(kPopUpCentre)), act::scaleTo(1.0f, 0)));
    };
    shrink(popupBackdrop);
    shrink(popupFrame);
    shrink(popupMouth);
    for (Sprite* tooth : newTeeth) shrink(tooth);
    // The clean mouth underneath shows whole teeth.
    for (Sprite* tooth : teethToPull) tooth->setVisible(false);
    for (Sprite* half : clampHalves) half->setVisible(false);
    after(2.0f, &TreatmentScene::end_particle);
}
