// Level 4, second scene: paste on the brush. One of five brushes is chosen
// and the tube of the paste just made is squeezed along its bristles; the
// brushing scene follows 2.8 s later.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/ProgressTimer.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "shell/TreatmentScene.h"

class toothpaste_view : public TreatmentScene {
  public:
    toothpaste_view();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<toothpaste_view> create();

    void next_view(float dt);

    // 0 choosing (the tube can be taken), 1 tube held, 2 paste applied.
    int brushState = 0;
    // A brush icon is 255 while a brush can be chosen, 254 once the tube is taken.
    static constexpr uint8_t kChoosable = 255;
    static constexpr uint8_t kChoiceOver = 254;
    int brushChoice = 5;

    // The scene's nodes, in the order they are built (the layer owns them).
    // Brush icon i is at index i − 1.
    eng::Sprite* background = nullptr;
    std::array<eng::Sprite*, 5> brushIcons{};
    eng::Sprite* brush = nullptr;
    eng::Sprite* mark = nullptr;
    eng::ProgressTimer* pasteOnBrush = nullptr;
    eng::Sprite* tube = nullptr;
    eng::Sprite* tubeProbe = nullptr;

  protected:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

  private:
    void buildBrushAndTube();
    void buildHelpers();

    void chooseBrush(int i);
    void takeTube();
    void dragTube();
    void squeeze();
    void releaseTube();
};
