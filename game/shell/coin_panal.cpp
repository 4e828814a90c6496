// The level-complete panel.
#include "shell/coin_panal.h"

#include "ads/Orvane.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/TouchPoint.h"

using namespace eng;

namespace {
void playTap() {
    Director::instance().audio().playEffect("tapbutton.mp3");
}
}  // namespace

std::unique_ptr<Scene> coin_panal::createScene() {
    auto scene = makeScene("coin_panal", std::make_unique<coin_panal>());
    // Shown without a level, the panel stands in the waiting room rather than
    // on black. The room is drawn first but comes after the panel among the
    // scene's children, so the panel stays the scene's first layer.
    Sprite* room = scene->add(Sprite::create("Level-screen_BG.png"));
    room->setGlobalZOrder(-1);
    room->setPosition(design::point(384, 512));
    room->setScale(design::scale());
    return scene;
}

Sprite* coin_panal::addButton(const char* picture, Vec2 position) {
    Sprite* s = add(Sprite::create(picture));
    s->setPosition(position);
    s->setScale(design::xFactor(), design::yFactor());
    return s;
}

coin_panal::coin_panal() {
    // Scaled to nothing, this sprite serves as a timer: while an action runs on it,
    // onKeyReleased() ignores the back key.
    keyTimer_ = add(Sprite::create("Level-screen_BG.png"));
    keyTimer_->setPosition(design::point(0, 0));
    keyTimer_->setScale(0);
    levels_ = addButton("den_Levels.png", design::point(60, 963));
    playGames_ = addButton("den_Play_Games.png", design::point(160, 963));
    moreGames_ = addButton("den_MORE_GAMES.png", design::point(260, 963));
    // Waits above the screen at design height 1200 until Enter_Next_Btn() brings it down to 963,
    // level with the other buttons.
    next_ = addButton("den_Next.png", design::point(310, 1200, -10, 0));
    // The pulse uses absolute scales, not the design factors.
    next_->runAction(
        act::repeatForever(act::seq(act::scaleTo(0.5f, 1.1f), act::scaleTo(0.5f, 1.0f))));

    // Not swallowing: the treatment scene underneath sees every touch too.
    trackTouchPoint(*this, touchPoint_, false, [this](const Touch&) { return onTouchBegan(); });

    // The back key starts to work 1.5 s after the panel is built, unless EnabledKeyBack() is
    // called earlier.
    scheduleOnce(
        "EnabledKeyBack", [this] { EnabledKeyBack(); }, 1.5f);
}

void coin_panal::EnabledKeyBack() {
    // A second listener would handle each key release twice.
    if (keysEnabled_) return;
    keysEnabled_ = true;
    auto keys = std::make_unique<KeyListener>();
    keys->onReleased = [this](KeyCode k) { onKeyReleased(k); };
    addKeyListener(std::move(keys));
}

void coin_panal::Enter_Next_Btn() {
    next_->setPosition(design::point(360, 963));
}

// The operation runs about 0.4 s after the tap, once the button has grown and shrunk back. It
// hangs on the button's own actions, so stopping those also cancels the operation; openExitPopUp()
// relies on this.
void coin_panal::press(Sprite* button, void (coin_panal::*operation)()) {
    const float sx = design::xFactor();
    const float sy = design::yFactor();
    button->runAction(act::seq(act::easeBackOut(act::scaleTo(0.2f, 1.1f * sx, 1.1f * sy)),
                               act::easeBackOut(act::scaleTo(0.2f, sx, sy)),
                               act::call([this, operation] { (this->*operation)(); })));
}

// The listener has already stored the touch point. The tests form one chain, so a touch works at
// most one button, and the touch is claimed even when it hits none.
bool coin_panal::onTouchBegan() {
    if (levels_->boundingBox().contains(touchPoint_)) {
        playTap();
        press(levels_, &coin_panal::Replace_Level);
    } else if (playGames_->boundingBox().contains(touchPoint_) &&
               playGames_->numberOfRunningActions() == 0) {
        playTap();
        Orvane::hideBannerAds();
        if (auto popUp = createScreen("PlayArea_NewScreen"))
            Director::instance().pushScene(std::move(popUp));
    } else if (next_->boundingBox().contains(touchPoint_) && next_->opacity() == 255) {
        // Opacity 254 looks the same as 255 but marks Next as pressed. Counting running actions
        // would not work here, because the pulse never ends. The mark is lifted after 0.7 s, later
        // than the 0.4 s press needs to reach Replace_Next().
        next_->setOpacity(254);
        playTap();
        next_->runAction(act::seq(act::delay(0.7f), act::fadeTo(0, 255)));
        press(next_, &coin_panal::Replace_Next);
    } else if (moreGames_->boundingBox().contains(touchPoint_) &&
               moreGames_->numberOfRunningActions() == 0) {
        playTap();
        // The delay is the guard: a second tap within 0.5 s finds it running.
        moreGames_->runAction(act::delay(0.5f));
        Orvane::showMoreApps();
    }
    return true;
}

void coin_panal::openExitPopUp() {
    // A Levels press still under way (a second tap, or the back key during the
    // first) would open the pop-up again as soon as the player answers No.
    levels_->stopAllActions();
    // Stopping the actions may catch the button half grown, so its normal size is put back.
    levels_->setScale(design::xFactor(), design::yFactor());
    Director::instance().audio().pauseAllEffects();
    if (auto popUp = createScreen("Exit_PopUp_Ad_View"))
        Director::instance().pushScene(std::move(popUp));
}

void coin_panal::Replace_Level() {
    // A non-zero open_check keeps the pop-up closed, here and for the back key.
    if (open_check != 0) return;
    openExitPopUp();
}

void coin_panal::Replace_Next() {
    // Goes round the seven levels: 3 becomes 4, and 7 becomes 1 because 7 + 1 is 8. LEVELNO
    // changes before the loading screen is created.
    LEVELNO = LEVELNO + 1 == 8 ? 1 : LEVELNO + 1;
    if (auto loading = createScreen("Loading_AD"))
        Director::instance().replaceScene(std::move(loading));
    // Sets the pressed mark again, so onTouchBegan() passes over Next.
    next_->setOpacity(254);
}

void coin_panal::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || keyTimer_->numberOfRunningActions() > 0) return;
    if (open_check == 0) openExitPopUp();
    // Further back presses are ignored for 2 s. The wait starts even when open_check kept the
    // pop-up from opening.
    keyTimer_->runAction(act::delay(2.0f));
}
