// The screen between two levels: an interstitial on arrival, a loading bar
// that fills in about ten seconds and then opens the next level, a store
// review asked for once on later launches, and a strip of all seven levels,
// least played first, to jump to one at once.
#pragma once

#include <memory>

#include "core/Label.h"
#include "core/ProgressTimer.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "menus/LevelButtons.h"

class Loading_AD : public eng::Layer {
  public:
    Loading_AD();
    static std::unique_ptr<eng::Scene> createScene();

    void progressbar_fill_start(float dt);
    void progress_done(float dt);
    void Open_Level(float dt);
    void OnButtonClick(eng::ui::Button* sender, eng::ui::ButtonEvent type);
    void color_testScroll(eng::ui::ScrollView* sender, eng::ui::ScrollEvent event);

    eng::Sprite* loadingPanel() const { return panel_; }
    eng::ProgressTimer* loadingBar() const { return bar_; }
    eng::Label* percentageLabel() const { return percentLabel_; }
    eng::Label* loadingLabel() const { return loadingLabel_; }
    eng::Sprite* moreButton() const { return more_; }
    eng::Sprite* sponsorButton() const { return sponsor_; }
    const levelbuttons::Strip& levelStrip() const { return strip_; }
    bool isBusy() const { return busy_ != 0; }

  private:
    eng::Sprite* addSprite(const char* picture, eng::Vec2 position, float scale);
    eng::Label* addLabel(const char* text, eng::Vec2 position, float scale);
    bool onTouchBegan();  // on the touch point the listener keeps

    eng::Sprite* panel_ = nullptr;
    eng::ProgressTimer* bar_ = nullptr;
    eng::Label* percentLabel_ = nullptr;
    eng::Label* loadingLabel_ = nullptr;
    eng::Sprite* more_ = nullptr;
    eng::Sprite* sponsor_ = nullptr;
    levelbuttons::Strip strip_;
    int busy_ = 0;
    bool reviewAsked_ = false;
    eng::Vec2 touchPoint_;
};
