// The level pop-up, pushed over a treatment scene by the panel's Play Games
// button: the seven levels on a panel, least played in the first places, a
// close button back to the level underneath, More Games and an icon ad.
#pragma once

#include <array>
#include <memory>

#include "core/Scene.h"
#include "core/Sprite.h"
#include "menus/LevelPlays.h"
#include "ui/Button.h"

class PlayArea_NewScreen : public eng::Layer {
  public:
    PlayArea_NewScreen();
    static std::unique_ptr<eng::Scene> createScene();

    void OnButtonClick(eng::ui::Button* sender, eng::ui::ButtonEvent type);
    void CloseButton_OnButtonClick(eng::ui::Button* sender, eng::ui::ButtonEvent type);

    // Where place `i` (0 … 6) puts a button's centre.
    static eng::Vec2 place(int i);

    eng::ui::Button* levelButton(int level) const { return buttons_[level - 1]; }
    eng::Sprite* newTag(int level) const { return tags_[level - 1]; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::Sprite* moreGamesButton() const { return moreGames_; }
    eng::Sprite* iconAdBadge() const { return badge_; }
    bool isBusy() const { return busy_ != 0; }

  private:
    bool onTouchBegan();  // on the touch point the listener keeps

    std::array<eng::ui::Button*, levelplays::kLevels> buttons_{};
    std::array<eng::Sprite*, levelplays::kLevels> tags_{};
    eng::ui::Button* close_ = nullptr;
    eng::Sprite* moreGames_ = nullptr;
    eng::Sprite* badge_ = nullptr;
    int busy_ = 0;
    eng::Vec2 touchPoint_;
};
