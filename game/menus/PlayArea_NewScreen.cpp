// The level pop-up.
#include "menus/PlayArea_NewScreen.h"

#include "ads/Orvane.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/Input.h"
#include "menus/LevelButtons.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/TouchPoint.h"

using namespace eng;

// Builds the level pop-up as a layer in a scene of its own and answers its taps. The constructor
// pauses the sound effects, creates the buttons in level order and then places them by play order.
// Choosing a level and closing share busy_, so the first finished tap on either decides how the
// pop-up is left. More Games is a plain sprite, tested by hand against the touch point the
// listener keeps.
std::unique_ptr<Scene> PlayArea_NewScreen::createScene() {
    return makeScene("PlayArea_NewScreen", std::make_unique<PlayArea_NewScreen>());
}

Vec2 PlayArea_NewScreen::place(int i) {
    // Filled in this order; x is an offset in window units from the design x
    // 512, and the middle row sits 10 window units below its design y.
    struct Place {
        float x, y, dy;
    };
    static constexpr Place kPlaces[levelplays::kLevels] = {
        {162, 620, 0},   {612, 620, 0},   {387, 390, -10}, {387, 150, 0},
        {612, 390, -10}, {162, 390, -10}, {387, 620, 0},
    };
    const Place& p = kPlaces[i];
    // Subtracting 512 turns the table's x into a distance from the design centre line: place 0
    // lies 350 window units left of it, place 4 lies 100 right. The columns 162, 387 and 612 thus
    // stay 225 window units apart however the window is stretched.
    return {design::point(512, 0).x + (p.x - 512), design::point(0, p.y, 0, p.dy).y};
}

PlayArea_NewScreen::PlayArea_NewScreen() {
    Orvane::hideBannerAds();
    Orvane::removeOrvaneRewardListener();
    // Paused rather than stopped, so that closing the pop-up can resume them.
    Director::instance().audio().pauseAllEffects();

    Sprite* background = add(Sprite::create("Level-BG.png"));
    background->setPosition(design::point(384, 512));
    background->setScale(design::scale());
    Sprite* panel = add(Sprite::create("new_den_Play_Area_Popup.png"));
    panel->setPosition(design::point(384, 512, 0, -110));
    panel->setScale(1.05f * design::scale());

    // The counters are read before the tags are made, so a level played in
    // this process never shows its "new" tag here.
    levelplays::readAll();
    for (int n = 1; n <= levelplays::kLevels; ++n) {
        ui::Button* b = add(levelbuttons::create(
            n, 0.8f * design::xFactor(), 0.7f * design::yFactor(),
            [this](ui::Button* sender, ui::ButtonEvent e) { OnButtonClick(sender, e); }));
        tags_[n - 1] = levelbuttons::addNewTag(b, "den_new_tag_", 55, 1.3f * design::scale());
        // Indexed by level, not by place: levelButton(n) still finds level n after the loop below
        // has arranged the buttons.
        buttons_[n - 1] = b;
    }
    const auto order = levelplays::orderByPlays();
    // order[i] is the level number for place i, counted from 1. If order began 3, 1, level 3 would
    // go to (162, 620) and level 1 to (612, 620).
    for (int i = 0; i < levelplays::kLevels; ++i) buttons_[order[i] - 1]->setPosition(place(i));

    close_ = add(ui::Button::create("den_Close.png"));
    close_->setPosition(design::point(727, 800, 0, -20));
    close_->setScale(design::scale());
    close_->setTouchCallback(
        [this](ui::Button* sender, ui::ButtonEvent e) { CloseButton_OnButtonClick(sender, e); });
    moreGames_ = add(Sprite::create("den_MORE_GAMES.png"));
    moreGames_->setPosition(design::point(700, 950));
    moreGames_->setScale(design::scale());
    badge_ = add(Sprite::create("Ad_icon.png"), 1);
    badge_->setScale(design::scale());
    if (Orvane::isIconADLoaded()) {
        badge_->setPosition(design::point(80, 920));
        Orvane::showIconAd(80, 930, 100, 100);
    } else {
        // No ad, no badge marking it.
        badge_->setVisible(false);
        Orvane::hideIconAd();
    }

    trackTouchPoint(*this, touchPoint_, true, [this](const Touch&) { return onTouchBegan(); });
}

void PlayArea_NewScreen::OnButtonClick(ui::Button* sender, ui::ButtonEvent type) {
    // busy_ is not cleared again in this class: once one exit has been taken, further taps on the
    // levels or the close button are dropped.
    if (type != ui::ButtonEvent::Ended || busy_ != 0) return;
    LEVELNO = sender->tag();
    Director::instance().audio().stopAllEffects();
    open_check = 0;
    busy_ = 1;
    levelbuttons::leavePopUpForLevel(LEVELNO);
}

void PlayArea_NewScreen::CloseButton_OnButtonClick(ui::Button* /*sender*/, ui::ButtonEvent type) {
    if (type != ui::ButtonEvent::Ended || busy_ != 0) return;
    busy_ = 1;
    Director::instance().audio().resumeAllEffects();
    Orvane::hideIconAd();
    Orvane::showBannerAdsTop();
    // Popped last, after the sounds have been resumed and the banner brought back for the scene
    // underneath.
    Director::instance().popScene();
}

bool PlayArea_NewScreen::onTouchBegan() {
    if (moreGames_->boundingBox().contains(touchPoint_)) {
        Director::instance().audio().playEffect("button_touch.mp3");
        Orvane::showMoreApps();
    }
    return true;
}
