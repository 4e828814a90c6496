// The braces scene running on the headless game, with a player who plays each
// step by touching design points: the switch and the machine, the gel tube's
// nozzle on a mark, a bracket from its tray slot onto a tooth, the wires onto
// their rows and the tap on the teeth.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TreatmentFixture.h"
#include "scenes/braces_view.h"
#include "scenes/braces_view_places.h"
#include "shell/GameState.h"

namespace game::testing {

using eng::Vec2;
namespace braces = braces_view_places;

// The gel tube's nozzle, from the finger, in design points.
inline constexpr Vec2 kNozzle = braces_view_places::kGelNozzleTip;
// Where the switch is while the machine hangs at the top, and a place on the
// machine to take it by.
inline constexpr Vec2 kSwitch{363, 560};
inline constexpr Vec2 kOnMachine{400, 800};
inline constexpr Vec2 kWireIcons[2] = {{246.0f, 79.3f}, {496.8f, 27.0f}};
inline constexpr Vec2 kWireTargets[2] = {{391.2f, 391.2f}, {386.4f, 226.3f}};
inline constexpr Vec2 kTeethMiddle{402.0f, 324.5f};

class BracesTest : public TreatmentTest<braces_view> {
  public:
    // Bracket icon k (1 … 12) where it rests once the tray is in.
    static Vec2 trayRest(int k) {
        const auto& slot = braces::kTray[k - 1];
        return {slot.x, slot.yRest + 15};
    }
    // Tooth i (1 … 20).
    static Vec2 mark(int i) { return braces::kMarkPlaces[i - 1]; }
    static Vec2 bracketPlace(int i) { return braces::kBracketPlaces[i - 1]; }
    static Vec2 nozzleOn(Vec2 target) { return target - kNozzle; }

    // Step 1: on, then pulled down in `moves` moves; the film grows 2.3 a move.
    void switchOn() {
        wait(0.2);
        tap(kSwitch);
    }
    void pullMachine(Vec2 to, int moves) {
        down(kOnMachine);
        tick();
        for (int m = 1; m <= moves; ++m) {
            move(kOnMachine + (to - kOnMachine) * (static_cast<float>(m) / moves));
            tick();
        }
    }
    void takeXRay() {
        switchOn();
        pullMachine({400, 600}, 10);
        up({400, 600});
        wait(6.2);
    }
    // Step 2: the tube is taken and stays in hand; each spot waits out its hold.
    void takeGelTube() {
        down(braces::kGelTubeIconHome);
        tick();
    }
    void gel(int i) {
        move(nozzleOn(mark(i)));
        tick();
        wait(1.2);
    }
    void gelAll() {
        takeGelTube();
        for (int i = 1; i <= 20; ++i) gel(i);
        up({500, 500});
        wait(4.7);
    }
    // Step 3: style k picked and carried straight onto tooth i in one move.
    void fitBracket(int k, int i) {
        down(trayRest(k));
        tick();
        move(bracketPlace(i));
        tick();
        up(bracketPlace(i));
        wait(0.6);
    }
    void fitAllBrackets(int style = 1) {
        for (int i = 1; i <= 20; ++i) fitBracket(style, i);
        wait(3.7);
    }
    // Step 4: wire k (1, 2) onto its row.
    void placeWire(int k) {
        down(kWireIcons[k - 1]);
        tick();
        move(kWireTargets[k - 1]);
        tick();
        up(kWireTargets[k - 1]);
        wait(0.6);
    }
    void playToGel() { takeXRay(); }
    void playToBrackets() {
        takeXRay();
        gelAll();
    }
    void playToWires() {
        playToBrackets();
        fitAllBrackets();
    }

  protected:
    braces_view*& bv = layer;
};

}  // namespace game::testing
