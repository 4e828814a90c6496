// The teeth-bonding scene running on the headless game, with a player that
// plays each step by touching design points: a tool is taken at its tray and
// moved so that its tip (the finger plus the tool's probe offset) lands on a
// target.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "TreatmentFixture.h"
#include "core/Director.h"
#include "core/ParticleSystem.h"
#include "core/TextureCache.h"
#include "scenes/teeth_bonding.h"
#include "scenes/teeth_bonding_places.h"
#include "shell/GameState.h"

namespace game::testing {

using eng::Vec2;
namespace places = teeth_bonding_places;

// The tips of the dragged tools, from the finger, as the scene has them.
using teeth_bonding_places::kBrushTip;
using teeth_bonding_places::kCottonTip;
using teeth_bonding_places::kGelTip;
using teeth_bonding_places::kObjectRemoverTip;
using teeth_bonding_places::kTubeTip;
using teeth_bonding_places::kWaterRemoverTip;

class TeethBondingTest : public TreatmentTest<teeth_bonding> {
  public:
    // The steps, each played to its end and waited out until the next tray
    // can be taken.
    void waitForClamp() { wait(1.6); }
    void fitClamp() {
        waitForClamp();
        dragTool(places::kClampTrayHome, {309.6f, 363.3f}, {});
        wait(4.2);
    }
    void switchOnLight() {
        tap(places::kLightTrayHome);
        wait(1.2);
        tap({397.2f, 497.6f});
        wait(4.2);
    }
    void removeWater() {
        dragTool(places::kWaterRemoverTrayHome, {349.2f, 293.0f}, kWaterRemoverTip);
        wait(5.2);
    }
    void putPasteOnBrush() {
        tap(places::kToothpasteTrayHome);
        wait(1.2);
        tap({318.0f, 159.5f});
        wait(0.7);
        dragTool(places::kTubeHome, {462.0f, 164.1f}, kTubeTip);
        wait(2.7);
    }
    void takeBrush() {
        down(places::kBrushHome);
        tick();
    }
    // `moves` scrubbing moves with the brush tip on zone i (0-based).
    static void scrub(int zone, int moves) {
        rubAt(places::kBrushingZones[zone] - kBrushTip, moves);
    }
    void brushAll() {
        takeBrush();
        for (int zone = 0; zone < 4; ++zone) scrub(zone, 57);
        up(places::kBrushHome);
        wait(3.7);
    }
    void removeObject(int i) {
        dragTool(places::kObjectRemoverHome, places::kObjectPlaces[i], kObjectRemoverTip);
        wait(3.7);
    }
    void removeObjects() {
        for (int i = 0; i < 4; ++i) removeObject(i);
        wait(1.0);
    }
    void fillGel(int i) {
        dragTool(places::kGelTrayHome, places::kGelPlaces[i], kGelTip);
        wait(1.7);
    }
    void fillGels() {
        for (int i = 0; i < 4; ++i) fillGel(i);
        wait(3.0);
    }
    void playToWaterRemover() {
        fitClamp();
        switchOnLight();
    }
    void playToTube() {
        playToWaterRemover();
        removeWater();
        tap(places::kToothpasteTrayHome);
        wait(1.2);
        tap({318.0f, 159.5f});
        wait(0.7);
    }
    void playToBrush() {
        playToWaterRemover();
        removeWater();
        putPasteOnBrush();
    }
    void playToObjects() {
        playToBrush();
        brushAll();
    }
    void playToGels() {
        playToObjects();
        removeObjects();
    }

    // The pop-up; teeth, sockets and new teeth are 0-based.
    void openPopUp() {
        tap(places::kTeethToPullPlaces[0]);
        wait(3.0);
    }
    void takePlucker() {
        tap(places::kPluckerTrayHome);
        wait(1.5);
    }
    void pullTooth(int i) {
        tap(places::kPopUpTeethPlaces[i]);
        wait(3.1);
    }
    void pullTeeth(std::initializer_list<int> order = {0, 1, 2}) {
        takePlucker();
        pullTakenTeeth(order);
    }
    void pullTakenTeeth(std::initializer_list<int> order) {
        for (int i : order) pullTooth(i);
        wait(2.6);
    }
    void pullTakenTeeth() { pullTakenTeeth({0, 1, 2}); }
    void coverSocket(int i) {
        dragTool(places::kCottonTrayHome, places::kCottonPlaces[i], kCottonTip);
        wait(1.7);
    }
    void coverSockets(std::initializer_list<int> order = {0, 2, 1}) {
        for (int i : order) coverSocket(i);
        wait(2.0);
    }
    void placeNewTooth(int k) {
        dragTool(places::kThumbnailHome, places::kPopUpTeethPlaces[k], {});
        wait(1.7);
    }
    void playToPopUp() {
        playToGels();
        fillGels();
        openPopUp();
    }

  protected:
    teeth_bonding*& tb = layer;
};

}  // namespace game::testing
