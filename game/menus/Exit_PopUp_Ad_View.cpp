// The exit pop-up.
#include "menus/Exit_PopUp_Ad_View.h"

#include "ads/Orvane.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"

using namespace eng;

namespace {
// Builds a pop-up scene above a paused level and turns each answer into a scene change. The
// constructor pauses the level's sound effects and swaps the normal banner for the rectangle one,
// and each way out has to settle both: No resumes the effects, while Yes and the level strip stop
// them for good. These three share busy_, so the first answer wins and later ones are ignored.
// More Games leaves the pop-up open and touches neither flag.
AudioEngine& audio() {
    return Director::instance().audio();
}
void playClick() {
    audio().playEffect("Button_Click.ogg");
}
}  // namespace

std::unique_ptr<Scene> Exit_PopUp_Ad_View::scene() {
    return makeScene("Exit_PopUp_Ad_View", std::make_unique<Exit_PopUp_Ad_View>());
}

// The layer takes ownership of the button and the returned pointer only refers to it. A null
// onTouch leaves the button without a callback.
ui::Button* Exit_PopUp_Ad_View::addButton(const char* picture, Vec2 position,
                                          void (Exit_PopUp_Ad_View::*onTouch)(ui::Button*,
                                                                              ui::ButtonEvent)) {
    ui::Button* b = add(ui::Button::create(picture));
    b->setPosition(position);
    b->setScale(design::scale());
    if (onTouch)
        b->setTouchCallback([this, onTouch](ui::Button* sender, ui::ButtonEvent e) {
            (this->*onTouch)(sender, e);
        });
    return b;
}

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
    // Stays 1 until Yes, No or a level button clears it, so a new way out must clear it too.
    open_check = 1;
    audio().pauseAllEffects();
    Orvane::showRectangleBanner(Orvane::RECTANGLE_BANNER_CENTER);
    Orvane::hideBannerAds();
    Orvane::hideIconAd();

    Sprite* background = add(Sprite::create("Level-BG.png"));
    background->setPosition(design::point(384, 512));
    background->setScale(design::scale());
    // The backdrop and the question are buttons without an action: they take
    // the touches that miss the answers, so nothing reaches the level below.
    addButton("Black_Screen_an.png", design::point(384, 512), nullptr);
    addButton("den_Exit_Popup.png", design::point(384, 414, 0, 10), nullptr);
    // The three answers share the base point (277, 336). Their third arguments, -23, 107 and 237,
    // set them apart in steps of 130.
    yes_ = addButton("den_YES.png", design::point(277, 336, -23, 0),
                     &Exit_PopUp_Ad_View::Yes_touchEvent);
    no_ = addButton("den_NO.png", design::point(277, 336, 107, 0),
                    &Exit_PopUp_Ad_View::No_touchEvent);
    more_ = addButton("den_MORE_GAMES.png", design::point(277, 336, 237, 0),
                      &Exit_PopUp_Ad_View::More_touchEvent);

    // Must come before addStrip, which sorts the buttons by the counts cached in LevelValue.
    levelplays::readAll();
    strip_ = levelbuttons::addStrip(
        this, [this](ui::Button* sender, ui::ButtonEvent e) { OnButtonClick(sender, e); });
}

void Exit_PopUp_Ad_View::Yes_touchEvent(ui::Button* /*sender*/, ui::ButtonEvent type) {
    if (type != ui::ButtonEvent::Began) return;
    playClick();
    // The click sound comes before this test, so a repeated press is still heard but changes
    // nothing.
    if (busy_ != 0) return;
    busy_ = 1;
    open_check = 0;
    audio().stopAllEffects();
    // Patient selection starts on an empty stack: the level paused under this
    // pop-up is left for good.
    if (auto patients = createScreen("character_selection"))
        Director::instance().replaceSceneStack(std::move(patients));
    Orvane::showInterstitialAds();
    Orvane::hideRectangleBanner();
    Orvane::hideIconAd();
}

void Exit_PopUp_Ad_View::No_touchEvent(ui::Button* /*sender*/, ui::ButtonEvent type) {
    if (type != ui::ButtonEvent::Began) return;
    playClick();
    if (busy_ != 0) return;
    busy_ = 1;
    open_check = 0;
    // The effects were paused, not stopped, when the pop-up opened, so the level's sounds carry on
    // where they were.
    audio().resumeAllEffects();
    Orvane::hideRectangleBanner();
    Orvane::showBannerAdsTop();
    Orvane::hideIconAd();
    // Uncovers the level that was waiting under the pop-up, unlike Yes and the strip, which
    // replace the whole stack.
    Director::instance().popScene();
}

void Exit_PopUp_Ad_View::More_touchEvent(ui::Button* /*sender*/, ui::ButtonEvent type) {
    if (type != ui::ButtonEvent::Began) return;
    playClick();
    Orvane::showMoreApps();
}

void Exit_PopUp_Ad_View::OnButtonClick(ui::Button* sender, ui::ButtonEvent type) {
    // A level is chosen on release, whereas the three answers react to the press.
    if (type != ui::ButtonEvent::Ended || busy_ != 0) return;
    open_check = 0;
    busy_ = 1;
    audio().stopAllEffects();
    // levelbuttons::create stored the level number as the button's tag.
    LEVELNO = sender->tag();
    levelbuttons::leavePopUpForLevel(LEVELNO);
}
