// Level selection.
#include "menus/LevelScreen_New.h"

#include "ads/Orvane.h"
#include "ads/OrvaneNativeJNI.h"
#include "core/Director.h"
#include "core/Input.h"
#include "core/TextureCache.h"
#include "menus/LevelButtons.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/TouchPoint.h"

using namespace eng;

// Shows the levels as a two-column list and opens the one that is tapped. The constructor
// refreshes the play counts, builds the list and starts tracking touches; scroll events then move
// the thumb beside the list. A tap stores its choice in LEVELNO, which openLevel reads after the
// delay, while busy_ shuts out further taps.
std::unique_ptr<Scene> LevelScreen_New::createScene() {
    return makeScene("LevelScreen_New", std::make_unique<LevelScreen_New>());
}

Sprite* LevelScreen_New::addSprite(const char* picture, Vec2 position) {
    Sprite* s = add(Sprite::create(picture));
    s->setPosition(position);
    return s;
}

LevelScreen_New::LevelScreen_New() {
    open_check = 0;
    // Done before this screen creates its own sprites, so the textures cached by earlier screens
    // are dropped first.
    Director::instance().textureCache().removeAll();
    Orvane::hideBannerAds();
    Orvane::removeOrvaneRewardListener();
    OrvaneNativeJNI::showNativeAds();
    // Has to precede buildList, because the "new" tags are shown or hidden from these counts.
    levelplays::readAll();

    addSprite("Level-BG.png", design::point(384, 512))->setScale(design::scale());
    addSprite("den_Level_Popup.png", design::point(384, 235))
        ->setScale(design::xFactor(), design::yFactor());
    addSprite("den_Scroll.png", design::point(670, 270))->setScale(design::scale());
    thumb_ = addSprite("den_Scroll_Btn.png", design::point(670, 110));
    thumb_->setScale(design::scale());

    buildList();

    trackTouchPoint(*this, touchPoint_, true);
}

void LevelScreen_New::buildList() {
    auto list = ui::ScrollView::create(ui::ScrollDirection::Vertical, {768, 648});
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(design::point(384, 215));
    list->setScale(design::scale());
    list->setInnerContainerSize({768, 1500});
    list->setBounceEnabled(true);
    list->setEventCallback(
        [this](ui::ScrollView* sender, ui::ScrollEvent e) { color_testScroll(sender, e); });
    // The bottom of the list shows first; it then rolls up to the first levels.
    list->setInnerPosition({list->innerPosition().x, 0});
    // The list is moved into the layer below, which leaves `list` empty but the view at the same
    // address. The action therefore captures this raw pointer, and it runs on the view itself.
    ui::ScrollView* view = list.get();
    list->runAction(
        act::seq(act::delay(0.3f), act::call([view] { view->scrollToTop(1.0f, false); })));

    // Odd levels on the left, each even level beside the odd one before it,
    // the rows 300 apart from the top.
    const float cw = list->viewSize().width;
    float y = 1350;
    for (int n = 1; n <= levelplays::kLevels; ++n) {
        // Only an odd level from 3 on starts a new row: levels 1 and 2 are at 1350, 3 and 4 at
        // 1050, 5 and 6 at 750, and 7 alone at 450.
        if (n >= 3 && n % 2 == 1) y -= 200 + 50 + 50;
        auto button = levelbuttons::create(
            n, 0.9f * design::xFactor(), 0.9f * design::yFactor(),
            [this](ui::Button* sender, ui::ButtonEvent e) { OnButtonClick(sender, e); });
        // With the list 768 wide, odd levels are centred at x 218 and even ones at 518.
        button->setPosition(n % 2 == 1 ? cw - 550 : cw - 250, design::point(0, y).y);
        tags_[n - 1] = levelbuttons::addNewTag(button.get(), "den_new_tag_", 60, 1);
        // Replaces the uniform scale of 1 just passed with separate factors for x and y.
        tags_[n - 1]->setScale(design::xFactor(), design::yFactor());
        // The move comes last because the tag needs button.get(), which is null afterwards.
        buttons_[n - 1] = list->innerContainer()->add(std::move(button));
    }
    list_ = add(std::move(list));
}

void LevelScreen_New::color_testScroll(ui::ScrollView* sender, ui::ScrollEvent /*event*/) {
    // The thumb moves down as the list scrolls: 0 % gives 413 and 50 % gives 153. The two tests
    // below keep it between 101 and 413, so it rests at 101 from 60 % on, and a percentage below
    // zero leaves it at the top.
    thumb_->setPosition(thumb_->position().x, 413 - 5.2f * sender->scrolledPercent());
    if (thumb_->position().y <= 100) thumb_->setPosition(thumb_->position().x, 101);
    if (thumb_->position().y >= 414) thumb_->setPosition(thumb_->position().x, 413);
}

void LevelScreen_New::OnButtonClick(ui::Button* sender, ui::ButtonEvent type) {
    // busy_ is never cleared, so one visit to this screen counts one play at most.
    if (type != ui::ButtonEvent::Ended || busy_ != 0) return;
    LEVELNO = sender->tag();
    levelplays::count(LEVELNO);
    busy_ = 1;
    Orvane::showInterstitialAds();
    Orvane::showBannerAdsTop();
    OrvaneNativeJNI::hideNativeAds();
    // The choice reaches openLevel through LEVELNO, not through its argument, so nothing may
    // change LEVELNO during this half second.
    scheduleOnce(
        "openLevel", [this] { openLevel(0); }, 0.5f);
}

void LevelScreen_New::openLevel(float /*dt*/) {
    if (auto level = createLevelScene(LEVELNO)) Director::instance().replaceScene(std::move(level));
}
