// Level 1: teeth bonding. The clamp opens the mouth view; the light, the
// water remover, toothpaste and brush, the object remover and the cavity gel
// follow one tray at a time. A tap on a tooth to pull opens the pop-up, where
// three teeth are pulled, the sockets covered with cotton and three new teeth
// put in; when it closes the level ends.
#pragma once

#include <array>
#include <memory>

#include "core/ParticleSystem.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "shell/TreatmentScene.h"

class teeth_bonding : public TreatmentScene {
  public:
    teeth_bonding();
    ~teeth_bonding() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<teeth_bonding> create();

    void mouth_open_action(float dt);
    void mouth_popup_open(float dt);
    void mouth_popup_close(float dt);

    // Step states: 10 locked, 0 available, 1 held, higher for working and done.
    int clampState = 0;
    int lightState = kLocked;
    int suctionState = kLocked;
    int pasteState = kLocked;
    int brushedCount = 0;
    unsigned brushEffectId = 0;
    int objectState = kLocked;
    int objectCount = 0;
    int cavityGelState = kLocked;
    int cavityGelCount = 0;
    int pluckerState = kLocked;
    int pulledCount = 0;
    int cottonState = kLocked;
    int cottonCount = 0;

    // The scene's nodes, in the order they are built (the layer owns them).
    eng::Sprite* background = nullptr;
    kit::PatientFace face;
    eng::Sprite* toolPlate = nullptr;
    eng::Sprite* openMouth = nullptr;
    eng::Sprite* cleanMouth = nullptr;
    eng::Sprite* clampTray = nullptr;
    std::array<eng::Sprite*, 2> clampHalves{};
    eng::Sprite* lightTray = nullptr;
    eng::Sprite* waterRemoverTray = nullptr;
    eng::Sprite* toothpasteTray = nullptr;
    eng::Sprite* objectRemoverTray = nullptr;
    eng::Sprite* gelTray = nullptr;
    std::array<eng::Sprite*, 3> teethToPull{};
    eng::Sprite* dirt = nullptr;
    std::array<eng::Sprite*, 4> objects{};
    eng::Sprite* water = nullptr;
    std::array<eng::Sprite*, 4> gels{};
    std::array<eng::Sprite*, 4> gelRings{};
    eng::Sprite* lamp = nullptr;
    eng::Sprite* waterRemover = nullptr;
    eng::Sprite* brush = nullptr;
    eng::Sprite* paste = nullptr;
    eng::ParticleSystem* brushFoam = nullptr;
    eng::Sprite* toothpasteTube = nullptr;
    eng::Sprite* pasteCap = nullptr;
    eng::Sprite* objectRemover = nullptr;
    eng::Sprite* gelApplicator = nullptr;
    eng::Sprite* popupBackdrop = nullptr;
    eng::Sprite* popupFrame = nullptr;
    eng::Sprite* popupMouth = nullptr;
    std::array<eng::Sprite*, 3> bloodSpots{};
    std::array<eng::Sprite*, 3> popupTeeth{};
    std::array<eng::Sprite*, 3> cottons{};
    std::array<eng::Sprite*, 3> newTeeth{};
    eng::Sprite* secondPlate = nullptr;
    eng::Sprite* pluckerTray = nullptr;
    eng::Sprite* plucker = nullptr;
    eng::Sprite* cottonTray = nullptr;
    eng::Sprite* cottonInHand = nullptr;
    std::array<eng::Sprite*, 3> thumbnails{};
    eng::Sprite* targetRing = nullptr;
    eng::Sprite* probe = nullptr;
    std::array<eng::Sprite*, 4> brushingZones{};
    eng::ParticleSystem* lightGlow = nullptr;

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

  private:
    void buildPatient();
    void buildMouthView();
    void buildTools();
    void buildPopUp();
    void buildHelpers();

    // Step 1: the mouth clamp.
    void takeClampTray();
    void dragClamp();
    void releaseClamp();
    // Step 2: the dental light.
    void takeLightTray();
    void switchOnLamp();
    // Step 3: the water remover.
    void takeWaterRemover();
    void dragWaterRemover();
    void releaseWaterRemover();
    // Step 4: toothpaste on the brush.
    void takeToothpasteTray();
    void openPasteCap();
    void takeTube();
    void dragTube();
    void releaseTube();
    // Step 5: brushing.
    void takeBrush();
    void dragBrush();
    void finishBrushing();
    void releaseBrush();
    // Step 6: the object remover.
    void takeObjectRemover();
    void dragObjectRemover();
    void objectRemoved(int i);
    void finishObjects();
    void releaseObjectRemover();
    // Step 7: the cavity gel.
    void takeGelApplicator();
    void dragGelApplicator();
    void finishGels();
    void releaseGelApplicator();
    // The tap on a tooth to pull opens the pop-up.
    void tapToothToPull();
    // Step 8: pulling the teeth.
    void takePlucker();
    void pullTooth();
    void finishPulling();
    void startPluckerSway();
    // Step 9: cotton on the sockets.
    void takeCotton();
    void dragCotton();
    void finishCottons();
    void releaseCotton();
    // Step 10: the new teeth.
    int heldNewTooth() const;
    bool takeNewTooth();
    void dragNewTooth();
    void releaseNewTooth();
};
