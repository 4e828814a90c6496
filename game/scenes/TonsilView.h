// Level 6: tonsils. The patient's mouth is wide open; eight tools come one at
// a time onto the plate. The scraper cleans the tongue and the magnifier
// opens a close-up of the throat, where the germs are tapped and wiped with
// cotton, both tonsils pulled with the plier, the bumps under them lasered
// and creamed, and a medicine ends the level. The eyes follow a held tool.
#pragma once

#include <array>
#include <cstdint>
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

    // One step variable runs through the whole level: a tool's thumb waits
    // on the slot, the tool is held, and in the close-up a hit plays before
    // the tool can be taken again.
    static constexpr int kScraperWaits = 0, kScraperHeld = 1;
    static constexpr int kMagnifierWaits = 2, kMagnifierHeld = 3;
    static constexpr int kGermsToTap = 4;
    static constexpr int kCottonWaits = 5, kCottonHeld = 6;
    static constexpr int kPlierWaits = 7, kPlierHeld = 8, kTonsilPulling = 9;
    static constexpr int kLaserWaits = 10, kLaserHeld = 11, kBumpBurning = 12;
    static constexpr int kCreamWaits = 13, kCreamHeld = 14, kBumpCreaming = 15;
    static constexpr int kMedicineWaits = 16, kMedicineHeld = 17, kHealed = 18;
    int tonsilState = kScraperWaits;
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

    // A tool of the plate: the states it waits and is held in, its thumb and
    // the tool in hand, the sound that loops while it works (started paused
    // when it is taken), what each move does with it, and where it flies and
    // what the hint shows when it is let go. The hint comes back only while
    // `progress`, if given, is still 0; `aimHint` may move its end.
    struct Tool {
        int waits, held;
        eng::Sprite* TonsilView::*thumb;
        eng::Sprite* TonsilView::*tool;
        const char* loopingSound = nullptr;
        unsigned TonsilView::*loop = nullptr;
        void (TonsilView::*work)();
        eng::Vec2 home;
        Hint hint;
        int TonsilView::*progress = nullptr;
        void (TonsilView::*aimHint)() = nullptr;
    };
    static const Tool* toolWhere(int Tool::*state, int value);
    void takeTool(const Tool& row);
    void followWithEyes();
    void eyesHome();
    void releaseTool(const Tool& row);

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
    void aimAtFirstGermLeft();
    void finishWiping();
    void workOnPair(eng::Vec2 tip, const std::array<eng::Sprite*, 2>& targets, uint8_t fresh,
                    void (TonsilView::*work)(int), const int& done, void (TonsilView::*finish)());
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
