// Level 5, tongue cleaning: the scene's nodes in drawing order and its five
// steps, each taken from the tray at the bottom in turn.
#include "scenes/toung_clean.h"

#include "core/AudioEngine.h"
#include "core/Director.h"
#include "scenes/SceneKit.h"
#include "scenes/toung_clean_places.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;
using namespace toung_clean_places;
using kit::addSprite;
using kit::dp;
using kit::flyTo;
using kit::hidden;
using kit::playSound;

namespace {

// The table is built on the first call and lives until the program ends, so the reference handed
// to the base class constructor stays valid for as long as the scene does.
const TreatmentTable& toungCleanTable() {
    static const TreatmentTable table{
        .className = "toung_clean",
        .panelSlot = &coinPanal_toung_clean,
        .randomSounds = {"kill_blue.mp3", "kill_green.mp3", "germs_out_3.mp3"},
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist", "success_2.plist"},
        .praiseAfterBurst = true,
        .toolCompletePoint = kTongueMiddle,
    };
    return table;
}

AudioEngine& audio() {
    return Director::instance().audio();
}

}  // namespace

// The builders run first because everything queued afterwards uses their nodes, and their order
// fixes what is drawn over what. By the time the sparkle starts at 0.2 s, the spray icon is the
// one tray icon still at opacity 255, so the sparkle lands on it.
toung_clean::toung_clean() : TreatmentScene(toungCleanTable()) {
    buildPatient();
    buildTongue();
    buildToolsInHand();
    buildMagnifiedView();
    buildHelpers();

    nextHintAfter(0.1f, kSprayHint);
    later(0.2f, [this] { Tool_Particle_Method(0); });
}

// A scene left with the spray or the germ killer in hand takes its looping
// sound with it.
toung_clean::~toung_clean() {
    // The state tells whether a loop is running: takeSpray starts one on entering state 1, and
    // both releaseSpray and finishSpray stop it on leaving. The killer's loop spans two states, 4
    // while it is dragged and 5 while a germ dies.
    if (sprayState == 1) audio().stopEffect(sprayEffectId);
    if (germState == 4 || germState == 5) audio().stopEffect(fireEffectId);
}

std::unique_ptr<toung_clean> toung_clean::create() {
    return std::make_unique<toung_clean>();
}

std::unique_ptr<Scene> toung_clean::createScene() {
    return makeScene("toung_clean", create());
}

// ---------------------------------------------------------------------------
// The element table, in drawing order.

void toung_clean::buildPatient() {
    background = addSprite(*this, "toung_Background.png", dp(384, 512));
    // Patients count from 1 and the array from 0, so patient 1 takes kFaces[0]. The index is not
    // checked: the number must lie in 1 to 4.
    face = kit::addPatientFace(*this, kFaces[kit::patient() - 1]);
    openMouth = addSprite(*this, "clean_Mouth.png", dp(384, 312, 0, 250));
    toolTray = addSprite(*this, "Penal.png", dp(384, 148));
}

void toung_clean::buildTongue() {
    tongue = addSprite(*this, "Toung.png", dp(kTonguePlace));
    smell = addSprite(*this, "Smell.png", dp(kTonguePlace));
    sprayIcon = addSprite(*this, "Spray-penal.png", dp(kSprayHome));
    creamIcon = addSprite(*this, "Cream-Penal.png", dp(kCreamHome));
    // Opacity doubles as the turn marker: 150 is waiting or used, 255 is this tool's turn.
    // Tool_Particle_Method reads it, so a new tray icon must start dimmed as well.
    creamIcon->setOpacity(150);
    for (int i = 0; i < 3; ++i) pimples[i] = addSprite(*this, "Pimple.png", dp(kPimplePlaces[i]));
    // Pimples, rings and creams get a loop each so that all rings lie over all pimples and all
    // creams over all rings; one shared loop would interleave them.
    for (int i = 0; i < 3; ++i) {
        pimpleRings[i] = hidden(addSprite(*this, "white_ring.png", dp(kPimplePlaces[i]), 0.4f));
        // The ring spins from the start, even while hidden; taking the cream only has to make it
        // visible.
        kit::spinForever(*pimpleRings[i]);
    }
    for (int i = 0; i < 3; ++i) {
        pimpleCreams[i] = addSprite(*this, "Cream-For-Pimple.png", dp(kPimplePlaces[i]));
        // Transparent rather than hidden, because dragCream fades the cream in and takes opacity 0
        // as the sign that this pimple still needs it.
        pimpleCreams[i]->setOpacity(0);
    }
    injectionIcon = addSprite(*this, "Injection-Penal.png", dp(kInjectionHome));
    injectionIcon->setOpacity(150);
    tonsil = addSprite(*this, "Tonsil.png", dp(kTonsilPlace));
    tonsilRing = hidden(addSprite(*this, "white_ring.png", dp(kTonsilPlace), 0.5f));
    kit::spinForever(*tonsilRing);
    magnifierIcon = addSprite(*this, "Magnifyer-Penal.png", dp(kMagnifierHome));
    magnifierIcon->setOpacity(150);
    for (int i = 0; i < 3; ++i)
        smallGerms[i] =
            addSprite(*this, kit::numbered("Germs-%d.png", i + 1), dp(kSmallGermPlaces[i]));
}

void toung_clean::buildToolsInHand() {
    sprayInHand = addSprite(*this, "Spray_Up.png", dp(kSprayHome));
    // A second spray sprite carries the endless two-frame animation. Dragging swaps between the
    // still one and this one by visibility, so the animation never has to be started or stopped.
    sprayWorking = hidden(addSprite(*this, "Spray_Up.png", dp(kSprayHome)));
    sprayWorking->runAction(
        act::repeatForever(act::animate({"Spray_Up.png", "Spray-Down.png"}, 0.3f)));
    // The mist is attached to the working spray, so its place is an offset on that sprite and
    // dragSpray need not move it.
    sprayMist = hidden(kit::addParticles(*sprayWorking, "spray.plist", dp(24, 180.3f),
                                         ParticleConfig::kEndless, 0));
    sprayMist->setRotation(0);
    creamTube = hidden(addSprite(*this, "Cream-Use.png", dp(kCreamHome)));
    injectionOpen = hidden(addSprite(*this, "Injection-Open.png", dp(kInjectionHome)));
    injectionClosed = addSprite(*this, "Injection-CLose.png", dp(kInjectionHome));
    // Made transparent instead of hidden, since pushInjection cross-fades from the open injection
    // to this one.
    injectionClosed->setOpacity(0);
}

void toung_clean::buildMagnifiedView() {
    // The lens and the big germs are built at scale 0, so they stay unseen until magnifyer_popup
    // grows them.
    magnifiedView = addSprite(*this, "Magnifer-Use.png", dp(kLensPlace), 0);
    for (int i = 0; i < 3; ++i)
        bigGerms[i] = addSprite(*this, kit::numbered("Germs-%d.png", i + 1), dp(kLensPlace), 0);
    killerIcon = addSprite(*this, "Germs-Killer_Penal.png", dp(kKillerIconAway));
    killerInHand = hidden(addSprite(*this, "Germs-Killer-Use.png", dp(1500, 493.1f)));
    // Every position given to the killer now means this point, 80 % across and 40 % up the
    // picture, so the finger holds it there instead of at its centre. kKillerTip is measured from
    // the same finger point.
    killerInHand->setAnchorPoint({0.8f, 0.4f});
}

// What the player never sees: the tool tip, the frame's buttons kept off
// screen, and the hint hand.
void toung_clean::buildHelpers() {
    // The drag handlers move this hidden sprite to the tip of the tool in hand and test its box
    // against the target, so the tool's tip has to reach the target, not just its picture.
    probe = hidden(addSprite(*this, "CloseNormal.png", dp(526.4f, 96.0f), 0.7f, 5));
    placeOffScreenButtons({50.4f, 914.9f});
    addHand({118.1f, 331.2f}, 90);
}

// ---------------------------------------------------------------------------
// Touch handlers: every step whose state and box match, in the game's order.

void toung_clean::touchBegan() {
    // Each step is opened by the one before it, which sets the next state from locked to 0 when it
    // finishes. A tool touched out of turn therefore matches no branch here.
    if (sprayState == 0 && touched(sprayIcon)) takeSpray();
    if (creamState == 0 && touched(creamIcon)) takeCream();
    if (injectionState == 0 && touched(injectionIcon))
        takeInjection();
    else if (injectionState == 2 && touched(injectionOpen))
        pushInjection();
    if (germState == 0 && touched(magnifierIcon)) {
        takeMagnifier();
        return;
    }
    if (germState == 3 && touched(killerIcon)) takeKiller();
}

// A drag that completes its step leaves the following step at 0, not 1, so the checks further down
// do not start dragging the next tool within the same event.
void toung_clean::touchMoved() {
    if (sprayState == 1) dragSpray();
    if (creamState == 1) dragCream();
    if (injectionState == 1) dragInjection();
    if (germState == 1) dragMagnifier();
    if (germState == 4) dragKiller();
    // A step that counts several targets ends once the event's drags are done.
    if (creamCount == 3) finishCream();
    // The test is for exactly 3, and finishKiller moves the count on to 4, so later move events
    // cannot finish the step a second time. creamCount works the same way.
    if (killCount == 3) finishKiller();
}

// Only a tool in state 1, or 4 for the killer, goes back to the tray. A finger lifted while a
// pimple is being creamed (state 2) leaves the tube where it is, and an injection already on the
// tonsil (state 2) stays there to be pushed.
void toung_clean::touchEnded() {
    if (sprayState == 1) releaseSpray();
    if (creamState == 1) releaseCream();
    if (injectionState == 1) releaseInjection();
    if (germState == 1) releaseMagnifier();
    if (germState == 4) releaseKiller();
    // After the last kill the spray is already on its way home.
    if (germState == 5 && killCount != 4) liftDuringKill();
}

// ---------------------------------------------------------------------------
// The tray: whose turn it is.

void toung_clean::Tool_Particle_Method(float) {
    // Each call makes a new particle system, and toolHighlight points to the newest. It goes to
    // the icon at opacity 255, so handOver must have run before: after the spray step, for
    // example, the spray is at 150 and the cream at 255. The float argument is unused.
    playSound("Change_Sound.mp3");
    auto system = ParticleSystem::create("cleanParticles.plist");
    system->setScale(0.7f * design::scale());
    toolHighlight = remember(add(std::move(system), 20));
    for (const Sprite* icon : {sprayIcon, creamIcon, injectionIcon, magnifierIcon})
        if (icon->opacity() == 255) toolHighlight->setPosition(icon->position());
}

// Both changes belong together: they keep one tray icon at 255, which is what the sparkle looks
// for.
void toung_clean::handOver(Sprite* from, Sprite* to) {
    from->setOpacity(150);
    to->setOpacity(255);
}

// An endless action has no end for a sequence to wait on, so the sequence only waits and then
// starts the pulse as an action of its own. The icon swings between 90 % and full size, half a
// second each way.
void toung_clean::pulse(Sprite* icon, float wait) {
    icon->runAction(act::seq(
        act::delay(wait), act::call([icon] {
            icon->runAction(act::repeatForever(act::seq(act::scaleTo(0.5f, 0.9f * design::scale()),
                                                        act::scaleTo(0.5f, design::scale()))));
        })));
}

void toung_clean::takeIcon(Sprite* icon) {
    // Stopping the pulse can freeze the icon anywhere between 90 % and 100 %, so its full size is
    // set again. A pulse still waiting to start is cancelled too.
    icon->stopAllActions();
    icon->setScale(design::scale());
}

// ---------------------------------------------------------------------------
// Step 1: the breath spray. The smell's opacity is its counter.

void toung_clean::takeSpray() {
    takeFromTray(sprayIcon, sprayInHand);
    // The loop is started and paused at once, so it is silent until dragSpray finds the tip on the
    // smell and resumes it. The spray icon never pulses, hence no takeIcon here.
    sprayEffectId = audio().playEffect("Mervo_spray.mp3", true);
    audio().pauseEffect(sprayEffectId);
    sprayState = 1;
}

void toung_clean::dragSpray() {
    // Both spray sprites follow the finger, so the swap between them shows no jump.
    sprayInHand->setPosition(touchPoint);
    sprayWorking->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kSprayTip));
    // Each move event with the tip on the smell takes off one step of opacity. From 255 down to 10
    // that makes 245 such events; the one that finds 11 leaves 10, and the check below then ends
    // the step in the same event.
    if (kit::boxesMeet(*probe, *smell) && smell->opacity() >= 11) {
        audio().resumeEffect(sprayEffectId);
        smell->setOpacity(static_cast<uint8_t>(smell->opacity() - 1));
        sprayWorking->setVisible(true);
        sprayMist->setVisible(true);
        sprayInHand->setVisible(false);
    }
    if (smell->opacity() <= 10) finishSpray();
}

// The hand-over is queued before the highlight, so the sparkle finds the
// cream already lit.
void toung_clean::finishSpray() {
    audio().stopEffect(sprayEffectId);
    sprayMist->setVisible(false);
    sprayWorking->setVisible(false);
    // The still spray reappears, waits 0.5 s and flies for 0.5 s, so it vanishes at 1.0 s, just as
    // the tray icon is shown again.
    sprayInHand->runAction(
        act::seq(act::show(), act::delay(0.5f), flyTo(0.5f, dp(kSprayHome)), act::hide()));
    sprayWorking->runAction(act::seq(act::hide(), act::delay(0.5f), flyTo(0.5f, dp(kSprayHome))));
    later(1.0f, [this] {
        sprayIcon->setVisible(true);
        handOver(sprayIcon, creamIcon);
    });
    pulse(creamIcon, 1.0f);
    later(1.0f, [this] { setParticlesPos(kTongueMiddle); });
    later(1.0f, [this] { Tool_Particle_Method(0); });
    touch_manageAfter(1.2f);
    // Clears the last 10 steps of opacity that rubbing leaves behind.
    smell->setOpacity(0);
    sprayState = 2;
    creamState = 0;
}

void toung_clean::releaseSpray() {
    // The smell keeps its opacity when the spray is let go, so the next try goes on from there.
    // The hint call is told whether the smell is still untouched at 255.
    hintAfterLetGo(kSprayHint, smell->opacity() == 255);
    audio().stopEffect(sprayEffectId);
    playSound("return_tool.mp3");
    sprayMist->setVisible(false);
    // The drag may have hidden this sprite in favour of the working one, so it is shown before it
    // flies; the working one goes home unseen.
    sprayInHand->runAction(act::seq(act::show(), flyTo(0.5f, dp(kSprayHome)), act::hide()));
    sprayWorking->runAction(act::seq(act::hide(), flyTo(0.5f, dp(kSprayHome))));
    sprayIcon->runAction(act::seq(act::delay(0.5f), act::show()));
    freeOnceHome();
    sprayState = 0;
}

// ---------------------------------------------------------------------------
// Step 2: the pimple cream, one pimple at a time. A cream's opacity 0 means
// its pimple is still bare.

void toung_clean::takeCream() {
    takeIcon(creamIcon);
    // After an earlier try some pimples may already be covered; only the bare ones get their ring
    // back.
    for (int i = 0; i < 3; ++i)
        if (pimpleCreams[i]->opacity() == 0) pimpleRings[i]->setVisible(true);
    playSound("button_touch.mp3");
    creamIcon->setVisible(false);
    creamTube->setVisible(true);
    creamState = 1;
    busy = 1;
}

void toung_clean::dragCream() {
    creamTube->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kCreamTip));
    // A hit sets the state to 2, which ends the loop, so one event creams one pimple even if the
    // tip meets two. State 2 also blocks dragging for the second in which the cream fades in, so
    // its opacity is no longer 0 when the tube is free again.
    for (int i = 0; i < 3 && creamState == 1; ++i) {
        if (!kit::boxesMeet(*probe, *pimples[i]) || pimpleCreams[i]->opacity() != 0) continue;
        ++creamCount;
        playSound("cream.mp3");
        pimpleRings[i]->setVisible(false);
        pimpleRings[i]->stopAllActions();
        creamTube->setPosition(dp(kCreamSpots[i]));
        pimpleCreams[i]->runAction(act::fadeTo(1.0f, 255));
        later(1.0f, [this] { creamState = 1; });
        creamState = 2;
    }
}

// Queued after the last pimple's own return to 1, so the state ends at 3.
void toung_clean::finishCream() {
    // Everything is timed from the last hit: its cream is full at 1.0 s, the tube is home at 1.5
    // s, pimples and creams fade from 1.5 to 3.5 s, the turn passes at 3.5 s and the sparkle
    // follows at 3.6 s. Changing one time means shifting those after it.
    nextHintAfter(3.5f, kInjectionHint);
    later(3.0f, [this] { setParticlesPos(kTongueMiddle); });
    creamTube->runAction(act::seq(act::delay(1.0f), flyTo(0.5f, dp(kCreamHome)), act::hide()));
    creamIcon->runAction(act::seq(act::delay(1.5f), act::show()));
    later(3.5f, [this] { handOver(creamIcon, injectionIcon); });
    pulse(injectionIcon, 3.5f);
    for (int i = 0; i < 3; ++i) {
        pimples[i]->runAction(act::seq(act::delay(1.5f), act::fadeTo(2.0f, 0)));
        pimpleCreams[i]->runAction(act::seq(act::delay(1.5f), act::fadeTo(2.0f, 0)));
    }
    later(3.6f, [this] { Tool_Particle_Method(0); });
    touch_manageAfter(3.7f);
    later(1.0f, [this] { creamState = 3; });
    injectionState = 0;
    creamCount = 4;
}

void toung_clean::releaseCream() {
    for (Sprite* ring : pimpleRings) ring->setVisible(false);
    kit::sendHome(*creamTube, dp(kCreamHome), creamIcon);
    freeOnceHome();
    // creamCount is left alone, so pimples already covered still count when the tube is taken
    // again.
    creamState = 0;
}

// ---------------------------------------------------------------------------
// Step 3: the tonsil injection, put on the tonsil and then pushed.

void toung_clean::takeInjection() {
    takeIcon(injectionIcon);
    tonsilRing->setVisible(true);
    takeFromTray(injectionIcon, injectionOpen);
    injectionState = 1;
}

void toung_clean::dragInjection() {
    injectionOpen->setPosition(touchPoint);
    // The closed injection is still transparent but travels along, so that the cross-fade in
    // pushInjection happens in one place.
    injectionClosed->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kInjectionTip));
    if (!kit::boxesMeet(*probe, *tonsil)) return;
    // The hand slides back and forth over the plunger until it is pushed.
    nextSweepAfter(0.2f, {{438.0f, 483.2f}, {412.8f, 483.2f}});
    tonsilRing->setVisible(false);
    tonsilRing->stopAllActions();
    playSound("bubble_pop.mp3");
    injectionOpen->setPosition(dp(kInjectionOnTonsil));
    injectionClosed->setPosition(dp(kInjectionOnTonsil));
    touch_manageAfter(0.3f);
    // In state 2 neither dragging nor letting go moves the injection any more; the next touch on
    // it calls pushInjection.
    injectionState = 2;
}

void toung_clean::releaseInjection() {
    nextHintAfter(0.5f, kInjectionHint);
    tonsilRing->setVisible(false);
    playSound("return_tool.mp3");
    injectionOpen->runAction(act::seq(flyTo(0.5f, dp(kInjectionHome)), act::hide()));
    injectionClosed->runAction(flyTo(0.5f, dp(kInjectionHome)));
    injectionIcon->runAction(act::seq(act::delay(0.5f), act::show()));
    freeOnceHome();
    injectionState = 0;
}

// The plunger goes in while the swelling fades; the used injection goes
// back to the tray and the magnifier's turn comes.
void toung_clean::pushInjection() {
    // The cross-fade and the tonsil's fading take 2.0 s, the pause 0.5 s and the flight 0.5 s, so
    // the turn passes at 3.0 s. The sparkle waits until 3.2 s and finds the magnifier already at
    // 255.
    nextHintAfter(3.2f, kMagnifierHint);
    playSound("injection_levels.mp3");
    later(2.0f, [this] { setParticlesPos(385.2f, 583.2f); });
    tonsil->runAction(act::fadeTo(2.0f, 0));
    injectionOpen->runAction(act::seq(act::fadeTo(2.0f, 0), act::delay(0.5f),
                                      flyTo(0.5f, dp(kInjectionHome)), act::hide()));
    injectionClosed->runAction(
        act::seq(act::fadeTo(2.0f, 255), act::delay(0.5f), flyTo(0.5f, dp(kInjectionHome))));
    later(3.0f, [this] {
        injectionIcon->setVisible(true);
        handOver(injectionIcon, magnifierIcon);
    });
    pulse(magnifierIcon, 3.0f);
    later(3.2f, [this] { Tool_Particle_Method(0); });
    busyFor(3.2f);
    injectionState = 3;
    germState = 0;
}

// ---------------------------------------------------------------------------
// Step 4: the magnifier. It needs no probe: its own box must hold the tongue.

void toung_clean::takeMagnifier() {
    takeIcon(magnifierIcon);
    toolTaken();
    germState = 1;
}

void toung_clean::dragMagnifier() {
    // Here the tray icon itself is dragged, with no separate sprite for the hand. That is why
    // releaseMagnifier only flies it home and has nothing to hide or show.
    magnifierIcon->setPosition(touchPoint);
    if (!kit::boxHoldsAny(*magnifierIcon, {{398.4f, 475.0f}, {390.0f, 397.5f}})) return;
    // The lens starts growing after 0.1 s and is full at 1.1 s, so at 1.2 s the small germs
    // disappear behind it.
    for (Sprite* germ : smallGerms) germ->runAction(act::seq(act::delay(1.2f), act::hide()));
    magnifierIcon->setVisible(false);
    after(0.1f, &toung_clean::magnifyer_popup);
    germState = 2;
}

void toung_clean::releaseMagnifier() {
    nextHintAfter(0.5f, kMagnifierHint);
    playSound("return_tool.mp3");
    magnifierIcon->runAction(flyTo(0.5f, dp(kMagnifierHome)));
    germState = 0;
    freeOnceHome();
}

void toung_clean::magnifyer_popup(float) {
    playSound("panel_come.mp3");
    magnifiedView->runAction(act::scaleTo(1.0f, design::scale()));
    for (int i = 0; i < 3; ++i) {
        Sprite* germ = bigGerms[i];
        const Vec2 turn = dp(kBigGermTurns[i]), place = dp(kBigGermPlaces[i]);
        // The wandering is endless and so is started by a call once the germ has grown at its
        // place. The lambda copies both points, because it runs long after this loop has ended.
        germ->runAction(act::seq(kit::growTo(place, 1), act::call([germ, turn, place] {
                                     germ->runAction(act::repeatForever(act::seq(
                                         act::moveTo(1.0f, turn), act::moveTo(1.0f, place))));
                                 })));
    }
    killerIcon->runAction(kit::trayIn(2.0f, 1.0f, dp(kKillerIconHome)));
    // The killer for the hand flies in while still hidden, in step with its tray icon, so
    // takeKiller only has to swap their visibility.
    killerInHand->runAction(act::seq(act::delay(2.0f), flyTo(1.0f, dp(kKillerHome))));
    germState = 3;
    touch_manageAfter(3.1f);
}

// ---------------------------------------------------------------------------
// Step 5: the germ killer.

void toung_clean::takeKiller() {
    fireEffectId = audio().playEffect("fire_spray.mp3", true);
    // A lift during a kill can leave this flag set if the next touch ends without a drag. The new
    // loop is not paused, so the flag must not carry over.
    fireWaitsForFinger = false;
    playSound("button_touch.mp3");
    killerIcon->setVisible(false);
    killerInHand->setVisible(true);
    busy = 1;
    germState = 4;
}

void toung_clean::dragKiller() {
    if (fireWaitsForFinger) {
        audio().resumeEffect(fireEffectId);
        fireWaitsForFinger = false;
    }
    killerInHand->setPosition(touchPoint);
    probe->setPosition(kit::probeAt(touchPoint, kKillerTip));
    // Unlike the cream loop, this one does not stop at the first hit, so two germs under the tip
    // die in one event. The total still cannot pass 3, because a germ counts only at 255 and is
    // set to 254 at once.
    for (Sprite* germ : bigGerms) {
        if (!kit::boxesMeet(*probe, *germ) || germ->opacity() != kAlive) continue;
        ++killCount;
        germ->setOpacity(kKilled);
        // Stops the wandering, so the germ shrinks on the spot where the burst appears.
        germ->stopAllActions();
        germ->runAction(act::scaleTo(1.0f, 0));
        remember(kit::addParticles(*this, "jums.plist", germ->position(), 0.5f, 10))
            ->setScale(design::xFactor(), design::yFactor());
        later(1.0f, [this] { germState = 4; });
        after(0.2f, &TreatmentScene::random_sound);
        germState = 5;
    }
}

// Queued after the last kill's own return to 4, so the state ends at 6.
void toung_clean::finishKiller() {
    audio().stopEffect(fireEffectId);
    after(0.2f, &TreatmentScene::tool_complete_particle);
    killerInHand->runAction(act::seq(act::delay(0.5f), flyTo(0.5f, dp(kKillerHome)), act::hide()));
    killerIcon->runAction(act::seq(act::delay(1.0f), act::show(), act::delay(0.5f),
                                   kit::trayOut(0.5f, dp(kKillerIconAway))));
    magnifiedView->runAction(act::seq(act::delay(2.0f), act::hide()));
    // dragMagnifier hid the icon where the finger had it, so it is put back in the tray before it
    // is shown at 2.0 s.
    magnifierIcon->setPosition(dp(kMagnifierHome));
    magnifierIcon->setOpacity(150);
    magnifierIcon->runAction(act::seq(act::delay(2.0f), act::show()));
    after(2.0f, &TreatmentScene::end_particle);
    later(1.0f, [this] { germState = 6; });
    // The 4 stops touchMoved from finishing again and tells touchEnded not to pause the loop
    // stopped above, since the state stays 5 for another second.
    killCount = 4;
}

void toung_clean::releaseKiller() {
    audio().stopEffect(fireEffectId);
    kit::sendHome(*killerInHand, dp(kKillerHome), killerIcon);
    // Back to 3, the killer can be taken again; dead germs keep their 254 and killCount its value.
    // takeKiller then starts a new loop with a new id.
    germState = 3;
    freeOnceHome();
}

// The killer stays where the germ is dying, as the cream tube stays on its
// pimple, and the next drag carries it on; only its hiss waits for the finger.
void toung_clean::liftDuringKill() {
    // Paused, not stopped, so dragKiller can resume the same id once the state is back at 4.
    audio().pauseEffect(fireEffectId);
    fireWaitsForFinger = true;
}
