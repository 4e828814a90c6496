// The exit pop-up, pushed over a treatment scene by the panel's Levels button
// or the back key: Yes leaves for patient selection, No goes back to the
// level, More Games opens the more-games page, and a strip of the seven
// levels, least played first, jumps straight to one. A rectangle banner shows
// while it is open, and open_check keeps a second one from being pushed.
#pragma once

#include <memory>

#include "core/Scene.h"
#include "core/Sprite.h"
#include "menus/LevelButtons.h"
#include "ui/Button.h"

class Exit_PopUp_Ad_View : public eng::Layer {
  public:
    Exit_PopUp_Ad_View();
    static std::unique_ptr<eng::Scene> scene();

    void Yes_touchEvent(eng::ui::Button* sender, eng::ui::ButtonEvent type);
    void No_touchEvent(eng::ui::Button* sender, eng::ui::ButtonEvent type);
    void More_touchEvent(eng::ui::Button* sender, eng::ui::ButtonEvent type);
    void OnButtonClick(eng::ui::Button* sender, eng::ui::ButtonEvent type);

    eng::ui::Button* yesButton() const { return yes_; }
    eng::ui::Button* noButton() const { return no_; }
    eng::ui::Button* moreGamesButton() const { return more_; }
    const levelbuttons::Strip& levelStrip() const { return strip_; }
    bool isBusy() const { return busy_ != 0; }

  private:
    eng::ui::Button* addButton(const char* picture, eng::Vec2 position,
                               void (Exit_PopUp_Ad_View::*onTouch)(eng::ui::Button*,
                                                                   eng::ui::ButtonEvent));

    eng::ui::Button* yes_ = nullptr;
    eng::ui::Button* no_ = nullptr;
    eng::ui::Button* more_ = nullptr;
    levelbuttons::Strip strip_;
    int busy_ = 0;
};
