// Patient selection: four patients on a horizontal strip. Patient 1 is always
// free; the others carry a video badge while locked, and a tap on a locked
// one opens a pop-up that offers a rewarded video to unlock it for good.
// Choosing a free patient fades over to level selection.
#pragma once

#include <array>
#include <memory>

#include "ads/OrvaneRewardListener.h"
#include "core/Input.h"
#include "core/ProgressTimer.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

class character_selection : public eng::Layer, public OrvaneRewardListener {
  public:
    static constexpr int kPatients = 4;

    character_selection();
    static std::unique_ptr<eng::Scene> createScene();

    void OnButtonClick(eng::ui::Button* sender, eng::ui::ButtonEvent type);
    void OnButtonClickVideoAd(eng::ui::Button* sender, eng::ui::ButtonEvent type);
    void color_testScroll(eng::ui::ScrollView* sender, eng::ui::ScrollEvent event);

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override;

    // Patients and badges by patient number 1 … 4 (patient 1 has no badge).
    eng::ui::Button* patientButton(int n) const { return patients_[index(n)]; }
    eng::Sprite* videoBadge(int n) const { return badges_[index(n)]; }
    eng::ui::ScrollView* strip() const { return strip_; }
    eng::ProgressTimer* heading() const { return heading_; }
    eng::ui::Button* lockBackdrop() const { return backdrop_; }
    eng::Layer* lockPopUp() const { return popUp_; }
    eng::ui::Button* popUpVideoButton() const { return popUpVideo_; }
    eng::ui::Button* popUpCloseButton() const { return popUpClose_; }
    eng::Sprite* popUpPatient() const { return popUpPatient_; }
    bool isBusy() const { return busy_; }
    int lastPopUpTag() const { return popUpTag_; }
    eng::Vec2 touchPoint() const { return touchPoint_; }

  private:
    static size_t index(int n) { return n >= 1 && n <= kPatients ? static_cast<size_t>(n) : 0; }
    void buildHeading();
    void buildStrip();
    void buildLockPopUp();
    bool isLocked(int n) const;
    void openLockPopUp();
    void closeLockPopUp(int tag);
    void choosePatient(eng::ui::Button* button, int n);

    eng::ProgressTimer* heading_ = nullptr;
    eng::ui::ScrollView* strip_ = nullptr;
    std::array<eng::ui::Button*, kPatients + 1> patients_{};
    std::array<eng::Sprite*, kPatients + 1> badges_{};
    eng::ui::Button* backdrop_ = nullptr;
    eng::Layer* popUp_ = nullptr;
    eng::ui::Button* popUpVideo_ = nullptr;
    eng::ui::Button* popUpClose_ = nullptr;
    eng::Sprite* popUpPatient_ = nullptr;
    eng::Vec2 touchPoint_;
    bool busy_ = false;
    int popUpTag_ = 0;
};
