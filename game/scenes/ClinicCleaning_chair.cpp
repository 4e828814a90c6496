// Level 7, clinic cleaning: the chair's steps. The sponge soaps it, the
// shower rinses the soap off, the towel dries it (the bar on the left fills
// with each), the needle sews its three cuts and a new design is chosen.
#include <span>
#include <string>
#include <vector>

#include "core/Director.h"
#include "scenes/ClinicCleaning.h"
#include "scenes/ClinicCleaning_effects.h"
#include "scenes/ClinicCleaning_places.h"
#include "scenes/SceneKit.h"
#include "shell/DesignSpace.h"
#include "shell/coin_panal.h"

using namespace eng;
using namespace ClinicCleaning_places;
using kit::dp;
using kit::playSound;
using kit::startLoop;
using kit::stopLoop;

namespace {

void addProgress(ProgressTimer& bar, float percent) {
    bar.setPercentage(bar.percentage() + percent);
}

}  // namespace

void ClinicCleaning::finishTool(Sprite* tool, unsigned& loop, int nextStep) {
    tool->setOpacity(kFinished);
    cleanStep = nextStep;
    stopLoop(loop);
    after(2.0f, &ClinicCleaning::ToolCome);
}

// A rinse step is done at a full bar: its tool passes its home on the way
// out, the bar leaves, and the next tool comes 2 s later.
void ClinicCleaning::finishRinse(Sprite* tool, unsigned& loop, Vec2 passBy, int nextStep) {
    progressLeaves();
    tool->runAction(act::seq(act::moveTo(0.34f, dp(passBy)), act::moveTo(0.5f, dp(kToolsAway))));
    finishTool(tool, loop, nextStep);
}

// The bar and its frame go back behind the left edge, and the bar is empty
// before the next tool comes.
void ClinicCleaning::progressLeaves() {
    progressFrame->runAction(act::seq(act::delay(0.2f), act::moveTo(0.5f, dp(kProgressAway))));
    progressBar->runAction(
        act::seq(act::delay(0.2f), act::moveTo(0.5f, dp(kProgressAway)), act::progressTo(0.1f, 0)));
}

// ---------------------------------------------------------------------------
// Step 5: each bubble takes ten rubs (0, 25, … 250); forty bubbles fill the
// bar by a quarter point a rub, to exactly 100.

void ClinicCleaning::dragSponge() {
    sponge->setPosition(touchPoint);
    probe->setPosition(touchPoint);
    for (Sprite* bubble : bubbles) {
        if (!kit::boxesMeet(*probe, *bubble)) continue;
        if (bubble->opacity() > 249) {
            bubble->setOpacity(255);
            continue;
        }
        bubble->setOpacity(static_cast<uint8_t>(bubble->opacity() + 25));
        addProgress(*progressBar, 0.25f);
        if (chairDirt->opacity() > 0)
            chairDirt->setOpacity(static_cast<uint8_t>(chairDirt->opacity() - 1));
    }
    if (progressBar->percentage() != 100) return;
    chairDirt->setOpacity(0);
    finishRinse(sponge, spongeEffectId, kRinseToolHome, 6);
}

// Each spot under the tip fades by 25 and fills the bar a little; one of
// the last faint 5 goes at the next pass, for no progress.
void ClinicCleaning::washOff(std::span<Sprite* const> spots, float percentEach) {
    for (Sprite* spot : spots) {
        if (!kit::boxesMeet(*probe, *spot)) continue;
        if (spot->opacity() < 6) {
            spot->setOpacity(0);
            continue;
        }
        spot->setOpacity(static_cast<uint8_t>(spot->opacity() - 25));
        addProgress(*progressBar, percentEach);
    }
}

// ---------------------------------------------------------------------------
// Step 6: the spray washes each bubble off in ten passes; the water shows on
// the chair as the soap goes.

void ClinicCleaning::dragShower() {
    shower->setPosition(touchPoint);
    waterSpray->setVisible(true);
    waterSpray->setPosition(kit::probeAt(touchPoint, kSprayTip));
    probe->setPosition(waterSpray->position());
    washOff(bubbles, 0.25f);
    const auto wet = static_cast<uint8_t>(progressBar->percentage() * 255 / 100);
    for (Sprite* drop : drops) drop->setOpacity(wet);
    if (progressBar->percentage() != 100) return;
    stopSpray();
    finishRinse(shower, showerEffectId, kRinseToolHome, 7);
}

// The spray goes off screen when the shower is let go or its step is done.
void ClinicCleaning::stopSpray() {
    waterSpray->setPosition({10000, 10000});
}

// ---------------------------------------------------------------------------
// Step 7: twenty drops, ten wipes each, half a point a wipe.

void ClinicCleaning::dragTowel() {
    towel->setPosition(touchPoint);
    probe->setPosition(touchPoint);
    washOff(drops, 0.5f);
    if (progressBar->percentage() != 100) return;
    finishRinse(towel, towelEffectId, kTowelHome, 8);
}

// ---------------------------------------------------------------------------
// Step 8: the needle's tip on a cut sews it along its path; the stitch shows
// after 4 s, and the needle is free again at its home after its path.

void ClinicCleaning::dragNeedle() {
    needle->setPosition(touchPoint);
    probe->setPosition(touchPoint + kNeedleTip);
    for (int i = 0; i < 3 && needle->opacity() == kInHand; ++i)
        if (kit::boxesMeet(*probe, *cuts[i]) && !stitches[i]->isVisible()) sewCut(i);
}

void ClinicCleaning::sewCut(int i) {
    needle->setOpacity(kFinished);
    // The chairs come once, 5.5 s after the last cut begins: by then every
    // stitch shows and the needle is done with its path. A check any earlier
    // would find the last stitch shown while the needle still sews, and the
    // sewing would bring the retired needle back.
    if (++cutsBegun == 3) later(5.5f, [this] { chairCheck(); });
    std::vector<ActionPtr> sewing;
    for (Vec2 p : kSewingPaths[i]) sewing.push_back(act::moveTo(0.5f, dp(p)));
    sewing.push_back(act::moveTo(0.34f, dp(kTowelHome)));
    // Free again without passing through kInHand on the way, which would hand
    // the needle to a finger still on the screen.
    sewing.push_back(act::delay(0.1f));
    sewing.push_back(act::call([this] { needle->setOpacity(kFree); }));
    needle->runAction(std::make_unique<Sequence>(std::move(sewing)));
    stitches[i]->runAction(act::seq(act::delay(4.0f), act::show()));
    const Vec2 at = stitches[i]->position();
    later(4.0f, [this, at] { burstAt(at); });
}

// The side panel's marker guards the chairs' entry: it is made once.
void ClinicCleaning::chairCheck() {
    for (const Sprite* stitch : stitches)
        if (!stitch->isVisible()) return;
    if (sidePanel->opacity() != kFree) return;
    sidePanel->setOpacity(kInHand);
    sidePanel->runAction(act::seq(act::delay(0.5f), act::moveTo(0.5f, dp(kSidePanelIn))));
    for (Sprite* thumb : chairThumbs)
        thumb->runAction(act::seq(act::delay(0.5f), act::scaleTo(0.5f, 0.8f * design::scale())));
    cleanStep = 9;
    // Whatever the needle is doing (a flight home after a last take), it
    // leaves for good.
    needle->stopAllActions();
    needle->setOpacity(kNeedleRetired);
    needle->runAction(act::moveTo(0.5f, dp(1500, 250)));
}

// ---------------------------------------------------------------------------
// Step 9: the first chair design under the finger becomes the chair.

void ClinicCleaning::chooseChair() {
    for (int a = 1; a <= 5; ++a) {
        if (!touched(chairThumbs[a - 1])) continue;
        panel()->Enter_Next_Btn();
        addParticle("ToolApplyParticle.plist", this, chair->position(), 0);
        appreciate_sound(0);
        chair->setPicture(kit::numbered("chair_%d.png", a));
        cleanStep = 1000;
        // The probe's tag guards the end: it is celebrated once.
        if (probe->tag() != kEndCelebrated) {
            probe->setTag(kEndCelebrated);
            after(0.1f, &ClinicCleaning::end_particle);
        }
        return;
    }
}
