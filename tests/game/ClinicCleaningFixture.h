// The clinic-cleaning scene running on the headless game, with a player that
// does each step with one finger at design points: a tool is taken where it
// rests and moved so that its tip (the finger plus the tool's offset) lies
// on a target.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "TreatmentFixture.h"
#include "core/Director.h"
#include "scenes/ClinicCleaning.h"
#include "scenes/ClinicCleaning_places.h"
#include "shell/GameState.h"

namespace game::testing {

using eng::Vec2;
namespace clinic = ClinicCleaning_places;

// Where the finger goes to put each tool's tip on a point; apart from the
// other scenes' tips, as the tongue's spray has a tip of its own.
namespace clinic_tips {
using ClinicCleaning_places::kMopTip;
using ClinicCleaning_places::kNeedleTip;
using ClinicCleaning_places::kSprayTip;
using ClinicCleaning_places::kWallCleanerTip;
}  // namespace clinic_tips
// A point over the bin's open top, and one in the cabinet's mouth.
inline constexpr Vec2 kOverBin{112, 212};
inline constexpr Vec2 kInCabinet{681, 712};
// The finger beside the chair, from where the needle goes across to a cut.
inline constexpr float kBesideChairX = 600;

class ClinicCleaningTest : public TreatmentTest<ClinicCleaning> {
  protected:
    void SetUp() override {
        LEVELNO = 7;
        TreatmentTest::SetUp();
        wait(1.7);
    }

    // `steps` moves from `from` to `to`, one tick apart.
    static void glide(Vec2 from, Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            tick();
        }
    }
    // Down at `from` and on to `to`, finger held.
    static void holdDrag(Vec2 from, Vec2 to, int steps = 10) {
        down(from);
        tick();
        glide(from, to, steps);
    }
    static void drag(Vec2 from, Vec2 to, int steps = 10) {
        holdDrag(from, to, steps);
        up(to);
        tick();
    }
    // `n` moves rocking 4 points either side of `at`.
    static void rub(Vec2 at, int n) {
        for (int i = 0; i < n; ++i) {
            move(at + Vec2{i % 2 == 0 ? 4.0f : -4.0f, 0});
            tick();
        }
    }
    // Rows 60 apart over the chair, 40 moves a row, with the tip `tip` from
    // the finger: every bubble or drop is under the tip for ten moves or more.
    static void scrubChair(Vec2 tip) {
        for (int row = 0; row < 12; ++row) {
            const float y = 220.0f + 60.0f * static_cast<float>(row);
            for (int i = 0; i <= 40; ++i) {
                const float t = static_cast<float>(i) / 40.0f;
                const float x = row % 2 == 0 ? 270 + 240 * t : 510 - 240 * t;
                move(Vec2{x, y} - tip);
                tick();
            }
        }
    }

  public:
    // The steps, each played to its end and waited out until the next tool
    // has come.
    void binGarbage(int first = 1, int last = 10) {
        for (int i = first; i <= last; ++i) {
            drag(clinic::kGarbageHomes[i - 1], kOverBin);
            tick();
        }
    }
    void putToolsAway() {
        wait(2.7);
        for (Vec2 home : clinic::kToolThumbHomes) {
            drag(home, kInCabinet);
            tick();
        }
        wait(2.7);
    }
    void mopFloor() {
        holdDrag(clinic::kMopHome, clinic::kFloorStainPlaces[0] - clinic_tips::kMopTip);
        for (Vec2 stain : clinic::kFloorStainPlaces) {
            move(stain - clinic_tips::kMopTip);
            tick();
            rub(stain - clinic_tips::kMopTip, 30);
        }
        up(clinic::kFloorStainPlaces[2] - clinic_tips::kMopTip);
        wait(2.7);
    }
    void cleanWall() {
        // Stains 1 and 3 want the finger a few points in from the right edge.
        const Vec2 fingers[] = {{764, 859}, {64, 459}, {764, 443}};
        holdDrag(clinic::kWallCleanerArrival, fingers[1]);
        for (Vec2 at : fingers) {
            move(at);
            tick();
            rub(at, 30);
        }
        up(fingers[2]);
        wait(2.7);
    }
    void soapChair() {
        holdDrag(clinic::kSpongeArrival, {270, 220});
        scrubChair({0, 0});
        up({270, 880});
        wait(2.7);
    }
    void rinseChair() {
        holdDrag(clinic::kSpongeArrival, Vec2{270, 220} - clinic_tips::kSprayTip);
        scrubChair(clinic_tips::kSprayTip);
        up(Vec2{270, 880} - clinic_tips::kSprayTip);
        wait(2.7);
    }
    void dryChair() {
        holdDrag(clinic::kTowelHome, {270, 220});
        scrubChair({0, 0});
        up({270, 880});
        wait(2.7);
    }
    // Cut i (0-based): the needle goes up beside the chair, then across to
    // the cut, past no other; the finger is lifted there.
    static void sew(int i) {
        const Vec2 finger = clinic::kCutPlaces[i] - clinic_tips::kNeedleTip;
        holdDrag(clinic::kTowelHome, {kBesideChairX, finger.y});
        glide({kBesideChairX, finger.y}, finger, 6);
        up(finger);
        tick();
    }
    void playToWall() {
        binGarbage();
        putToolsAway();
        mopFloor();
    }
    void playToSponge() {
        playToWall();
        cleanWall();
    }
    void playToShower() {
        playToSponge();
        soapChair();
    }
    void playToTowel() {
        playToShower();
        rinseChair();
    }
    void playToNeedle() {
        playToTowel();
        dryChair();
    }

  protected:
    ClinicCleaning*& cc = layer;
};

}  // namespace game::testing
