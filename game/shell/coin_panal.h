// The level-complete panel every treatment scene lays over itself: Levels,
// Play Games and More Games along the top, and the Next button that stays
// above the screen until the level is done. It also serves the back key.
#pragma once

#include <memory>

#include "core/Input.h"
#include "core/Scene.h"
#include "core/Sprite.h"

class coin_panal : public eng::Layer {
  public:
    coin_panal();
    static std::unique_ptr<eng::Scene> createScene();

    void EnabledKeyBack();
    void Enter_Next_Btn();
    void Replace_Level();
    void Replace_Next();

    eng::Sprite* levelsButton() const { return levels_; }
    eng::Sprite* playGamesButton() const { return playGames_; }
    eng::Sprite* moreGamesButton() const { return moreGames_; }
    eng::Sprite* nextButton() const { return next_; }
    eng::Vec2 touchPoint() const { return touchPoint_; }

  private:
    eng::Sprite* addButton(const char* picture, eng::Vec2 position);
    bool onTouchBegan();  // on the touch point the listener keeps
    void onKeyReleased(eng::KeyCode key);
    void press(eng::Sprite* button, void (coin_panal::*operation)());
    void openExitPopUp();

    eng::Sprite* keyTimer_ = nullptr;
    eng::Sprite* levels_ = nullptr;
    eng::Sprite* playGames_ = nullptr;
    eng::Sprite* moreGames_ = nullptr;
    eng::Sprite* next_ = nullptr;
    eng::Vec2 touchPoint_;
    bool keysEnabled_ = false;
};
