// Level selection: the seven treatment levels as big picture buttons on a
// vertical list that scrolls itself from the bottom to the top on arrival.
// A tap counts a play, shows an interstitial and opens the level half a
// second later.
#pragma once

#include <array>
#include <memory>

#include "core/Scene.h"
#include "core/Sprite.h"
#include "menus/LevelPlays.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

class LevelScreen_New : public eng::Layer {
  public:
    LevelScreen_New();
    static std::unique_ptr<eng::Scene> createScene();

    void OnButtonClick(eng::ui::Button* sender, eng::ui::ButtonEvent type);
    void openLevel(float dt);
    void color_testScroll(eng::ui::ScrollView* sender, eng::ui::ScrollEvent event);

    eng::ui::ScrollView* scrollList() const { return list_; }
    eng::Sprite* scrollThumb() const { return thumb_; }
    eng::ui::Button* levelButton(int level) const { return buttons_[level - 1]; }
    eng::Sprite* newTag(int level) const { return tags_[level - 1]; }
    bool isBusy() const { return busy_ != 0; }

  private:
    eng::Sprite* addSprite(const char* picture, eng::Vec2 position);
    void buildList();

    eng::Sprite* thumb_ = nullptr;
    eng::ui::ScrollView* list_ = nullptr;
    std::array<eng::ui::Button*, levelplays::kLevels> buttons_{};
    std::array<eng::Sprite*, levelplays::kLevels> tags_{};
    int busy_ = 0;
    eng::Vec2 touchPoint_;
};
