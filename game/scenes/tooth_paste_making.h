// Level 4, first scene: making the toothpaste. A bubble shows a recipe of
// three ingredients; each goes from the shelves into the mixer, the mixer
// churns them, a paste kind is chosen and the empty tube is filled at the
// spout. Seven seconds later the brush scene takes over.
#pragma once

#include <array>
#include <memory>

#include "core/Scene.h"
#include "core/Sprite.h"
#include "shell/TreatmentScene.h"

class tooth_paste_making : public TreatmentScene {
  public:
    tooth_paste_making();
    ~tooth_paste_making() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<tooth_paste_making> create();

    void random_object_come(float dt);
    void popup_close(float dt);
    void mixer_ani(float dt);
    void next_view(float dt);

    // 0 choosing an ingredient, 1 held, 2 going in, 3 all three in, 4 mixer
    // button ready, 5 mixing, 6 choosing the paste, 7 tube held, 8 done.
    int mixState = 0;
    int heldIngredient = 0;
    // 0 … 3 added; 4 once the recipe is complete, 5 once its bubble is closed.
    int ingredientCount = 0;
    int pasteChoice = 1;
    unsigned mixerEffectId = 0;
    eng::Vec2 ingredientHome;
    // The recipe drawn, 1 … 5 (0 until the bubble opens).
    int recipe = 0;

    // The scene's nodes, in the order they are built (the layer owns them).
    // Ingredient k, paste icon j and recipe picture k are at index k − 1.
    eng::Sprite* background = nullptr;
    std::array<eng::Sprite*, 8> ingredients{};
    eng::Sprite* mixerBack = nullptr;
    eng::Sprite* mixerLiquid = nullptr;
    eng::Sprite* mixerChurning = nullptr;
    eng::Sprite* mixerFront = nullptr;
    eng::Sprite* mixerButton = nullptr;
    eng::Sprite* mixerLid = nullptr;
    std::array<eng::Sprite*, 5> pasteIcons{};
    eng::Sprite* emptyTube = nullptr;
    eng::Sprite* fullTube = nullptr;
    eng::Sprite* drop = nullptr;
    eng::Sprite* recipeBubble = nullptr;
    std::array<eng::Sprite*, 8> recipePictures{};
    std::array<eng::Sprite*, 2> plusSigns{};
    eng::Sprite* mixerMouth = nullptr;
    eng::Sprite* tubeProbe = nullptr;

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

  private:
    void buildShelvesAndMixer();
    void buildPasteAndTube();
    void buildRecipe();
    void buildHelpers();

    eng::Sprite* ingredient(int k) const { return ingredients[k - 1]; }

    // Step 1: the ingredients.
    void touchIngredients();
    void takeIngredient(int k);
    void dragIngredient();
    void pourLiquid();
    void tossSolid();
    void ingredientGoesIn(float settle, float praise, float close);
    void releaseIngredient();
    // Step 2: the mixer.
    void pressMixerButton();
    // Step 3: the paste and the tube.
    void choosePaste(int j);
    void takeTube();
    void dragTube();
    void fillTube();
    void releaseTube();
};
