// Level 6: tonsils. The patient's mouth is wide open; eight tools come one at
// a time onto the plate. The scraper cleans the tongue and the magnifier
// opens a close-up of the throat, where the germs are tapped and wiped with
// cotton, both tonsils pulled with the plier, the bumps under them lasered
// and creamed, and a medicine ends the level. The eyes follow a held tool.
#pragma once

#include <array>
#include <memory>

#include "core/ParticleSystem.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "shell/TreatmentScene.h"

class TonsilView : public TreatmentScene {
  public:
    TonsilView();
    ~TonsilView() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<TonsilView> create();

    // One step variable runs through the whole level: 0 scraper available,
    // 1 held, 2 magnifier available, 3 held, 4 germs to tap, 5 cotton
    // available, 6 held, 7 plier available, 8 held, 9 a tonsil being pulled,
    // 10 laser available, 11 held, 12 a burn playing, 13 cream available,
    // 14 held, 15 a cream playing, 16 medicine available, 17 held, 18 done.
    int tonsilState = 0;
    int germTapCount = 0;
    int germWipeCount = 0;
    int pullCount = 0;
    int laserCount = 0;
    int bumpCreamCount = 0;
    unsigned tongueEffectId = 0;
    unsigned cottonEffectId = 0;
    unsigned laserEffectId = 0;
    unsigned creamEffectId = 0;
    // Where the eyeballs rest, in layer space.
    eng::Vec2 leftEyeHome;
    eng::Vec2 rightEyeHome;

    // The normal view, in drawing order (the layer owns every node).
    eng::Sprite* background = nullptr;
    eng::Sprite* eyeWhites = nullptr;
    eng::Sprite* leftEyeball = nullptr;
    eng::Sprite* rightEyeball = nullptr;
    eng::Sprite* face = nullptr;
    eng::Sprite* leftEyebrow = nullptr;
    eng::Sprite* rightEyebrow = nullptr;
    eng::Sprite* hair = nullptr;
    eng::Sprite* table = nullptr;
    eng::Sprite* mouthInside = nullptr;
    eng::Sprite* upperLip = nullptr;
    eng::Sprite* tongue = nullptr;
    std::array<eng::Sprite*, 2> smallTonsils{};
    eng::Sprite* tongueDirt = nullptr;
    std::array<eng::Sprite*, 5> smallGerms{};
    eng::Sprite* teeth = nullptr;
    // The close-up of the throat and what is in it.
    eng::Layer* zoomLayer = nullptr;
    eng::Sprite* zoomMouthInside = nullptr;
    eng::Sprite* zoomUpperLip = nullptr;
    eng::Sprite* zoomTongue = nullptr;
    std::array<eng::Sprite*, 2> redBumps{};
    eng::Sprite* plierBackJaw = nullptr;
    std::array<eng::Sprite*, 2> bigTonsils{};
    std::array<eng::Sprite*, 5> bigGerms{};
    eng::Sprite* zoomTeeth = nullptr;
    std::array<eng::Sprite*, 2> bumpCreams{};
    // The plate, the thumbs on it and the tools in hand.
    eng::Sprite* plate = nullptr;
    eng::Sprite* scraperThumb = nullptr;
    eng::Sprite* magnifierThumb = nullptr;
    eng::Sprite* cottonThumb = nullptr;
    eng::Sprite* plierThumb = nullptr;
    eng::Sprite* laserThumb = nullptr;
    eng::Sprite* creamThumb = nullptr;
    eng::Sprite* medicineThumb = nullptr;
    eng::Sprite* scraper = nullptr;
    eng::Sprite* magnifier = nullptr;
    eng::Sprite* cotton = nullptr;
    eng::Sprite* plier = nullptr;
    eng::Sprite* plierFrontJaw = nullptr;
    eng::Sprite* laser = nullptr;
    eng::Sprite* laserBeam = nullptr;
    eng::Sprite* cream = nullptr;
    eng::Sprite* medicine = nullptr;
    eng::ParticleSystem* starBurst = nullptr;
    eng::Sprite* probe = nullptr;

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    eng::ActionPtr handHintCycle() override;

  private:
    void buildNormalView();
    void buildZoomLayer();
    void buildTools();
    void buildHelpers();

    // Taking the thumb of the open step; the looping sound, if any, starts paused.
    unsigned takeTool(eng::Sprite* thumb, eng::Sprite* tool, int heldState,
                      const char* loopingSound = nullptr);
    eng::Sprite* heldTool() const;
    void followWithEyes();
    void eyesHome();
    void releaseTool();

    // Step 1: the scraper cleans the tongue.
    void scrapeTongue();
    void finishScraping();
    // Step 2: the magnifier opens the close-up.
    void lookWithMagnifier();
    // Step 3: the germs tapped, one by one.
    void tapGerms();
    void finishTapping();
    // Step 4: the cotton wipes the tapped germs away.
    void wipeGerms();
    void finishWiping();
    // Step 5: the plier pulls the tonsils, one a pick-up.
    void pullTonsils();
    void pullTonsil(int side);
    void finishPulling();
    // Step 6: the laser burns the bumps under them.
    void laserBumps();
    void burnBump(int side);
    void finishLasering();
    // Step 7: the cream soothes the burns.
    void creamBumps();
    void creamBump(int side);
    void finishCreaming();
    // Step 8: the medicine on the tongue ends the level.
    void giveMedicine();
};
