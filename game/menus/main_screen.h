// The title screen: the clinic front with its gates, the blinking title and
// the Play button sliding in from the left; Play fades over to patient
// selection. More, a sponsor button and the icon ad sit around it.
#pragma once

#include <memory>

#include "core/Input.h"
#include "core/Scene.h"
#include "core/Sprite.h"

class main_screen : public eng::Layer {
  public:
    main_screen();
    static std::unique_ptr<eng::Scene> createScene();

    eng::Sprite* leftGate() const { return leftGate_; }
    eng::Sprite* title() const { return title_; }
    eng::Sprite* playButton() const { return play_; }
    eng::Sprite* moreButton() const { return more_; }
    eng::Sprite* iconAdBadge() const { return iconAd_; }
    eng::Sprite* sponsorButton() const { return sponsor_; }
    eng::Vec2 touchPoint() const { return touchPoint_; }

  private:
    eng::Sprite* addSprite(const char* picture, eng::Vec2 position, int z = 0);
    bool onTouchBegan();  // on the touch point the listener keeps
    void pressSponsor();
    void pressMore();
    void pressPlay();

    eng::Sprite* leftGate_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Sprite* play_ = nullptr;
    eng::Sprite* more_ = nullptr;
    eng::Sprite* iconAd_ = nullptr;
    eng::Sprite* sponsor_ = nullptr;
    eng::Vec2 touchPoint_;
};
