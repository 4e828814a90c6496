// The splash: the studio logo's three words fly in and flip, then a loading
// bar fills slowly while the ad SDK prepares an interstitial and quickly once
// one is ready. A full bar hands over to the title screen.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/Input.h"
#include "core/Label.h"
#include "core/ProgressTimer.h"
#include "core/Scene.h"
#include "core/Sprite.h"

// The studio logo's word pictures, left to right and top to bottom. A host
// shipping other artwork sets its own names before the splash is created.
struct ZindleLogoPictures {
    std::array<std::string, 3> words = {"Zindle_Logo_Word1.png", "Zindle_Logo_Word2.png",
                                        "Zindle_Logo_Word3.png"};
};
ZindleLogoPictures& zindleLogoPictures();

class ZindleLoadingScreen : public eng::Layer {
  public:
    static constexpr int kFullTicks = 100;
    static constexpr float kSlowTickSeconds = 0.6f;
    static constexpr float kFastTickSeconds = 0.05f;

    ZindleLoadingScreen();
    static std::unique_ptr<eng::Scene> createScene();

    void progressbar_fill_start();
    void progress_done(float dt);
    void AdLoad(float dt);

    int tickCount() const { return tickCount_; }
    eng::ProgressTimer* loadingBar() const { return loadingBar_; }
    eng::Label* countLabel() const { return countLabel_; }
    eng::Sprite* logoWord(int i) const { return words_[i]; }
    eng::Sprite* barFrame() const { return barFrame_; }
    eng::Vec2 touchPoint() const { return touchPoint_; }

  private:
    eng::Sprite* addSprite(const std::string& picture, eng::Vec2 position);
    eng::Sprite* addLogoWord(int i, eng::Vec2 start, eng::Vec2 end, float wait);
    void finishLoading();

    std::array<eng::Sprite*, 3> words_{};
    eng::Sprite* barFrame_ = nullptr;
    eng::ProgressTimer* loadingBar_ = nullptr;
    eng::Label* countLabel_ = nullptr;
    eng::Vec2 touchPoint_;
    int tickCount_ = 0;
    bool loadingStarted_ = false;
};
