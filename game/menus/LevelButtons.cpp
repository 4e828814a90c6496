// Level buttons, their "new" tags and the level strip.
#include "menus/LevelButtons.h"

#include "ads/Orvane.h"
#include "core/Director.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"

using namespace eng;

namespace levelbuttons {

// Makes level buttons, marks the unplayed ones and lays out all levels in a scrolling strip, least
// played first. The level number travels as the button's tag, which addNewTag and the screens'
// click handlers read back. Tags and order both come from LevelValue, so levelplays::readAll has
// to run before a strip is built. leavePopUpForLevel is the way out for a pop-up whose strip was
// tapped.
std::unique_ptr<ui::Button> create(int level, float sx, float sy,
                                   ui::Button::TouchCallback onTouch) {
    auto button = ui::Button::create("new_level_" + std::to_string(level) + ".png");
    button->setScale(sx, sy);
    button->setTag(level);
    // A level whose scene has not been built takes no tap: choosing it would
    // count a play and leave the chooser waiting for a level that never opens.
    button->setTouchCallback(
        [level, onTouch = std::move(onTouch)](ui::Button* b, ui::ButtonEvent e) {
            if (levelHasScene(level)) onTouch(b, e);
        });
    return button;
}

Sprite* addNewTag(ui::Button* button, const std::string& prefix, float dx, float scale) {
    const Size size = button->contentSize();
    Sprite* tag = button->add(Sprite::create(prefix + "1.png"));
    tag->setPosition(size.width / 2 - dx, size.height / 2 + 130);
    tag->setScale(scale);
    const int level = button->tag();
    // isLevel is tested first so that a tag outside 1 to 7 never indexes LevelValue; such a button
    // keeps its tag showing.
    tag->setVisible(!(levelplays::isLevel(level) && LevelValue[level] >= 1));
    tag->runAction(act::repeatForever(
        act::animate({prefix + "1.png", prefix + "2.png", prefix + "3.png"}, 0.16f)));
    return tag;
}

Vec2 stripSlot(int i) {
    static constexpr float kSlotX[levelplays::kLevels] = {200, 430, 660, 890, 1120, 1350, 1580};
    // Slots are 230 apart, from 200 for slot 0 to 1580 for slot 6. Only x goes through the design
    // mapping; y is fixed at 160. An index outside 0 to 6 would read past the table.
    return {design::point(kSlotX[i], 0).x, 160};
}

Strip addStrip(Node* parent, ui::Button::TouchCallback onTouch) {
    Strip strip;
    auto view = ui::ScrollView::create(ui::ScrollDirection::Horizontal, {768, 290});
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition(design::point(384, 120));
    view->setInnerContainerSize({1900, 300});
    view->setBounceEnabled(true);
    strip.view = parent->add(std::move(view));

    const float sx = 0.8f * design::xFactor();
    const float sy = 0.8f * design::yFactor();
    for (int n = 1; n <= levelplays::kLevels; ++n) {
        // onTouch is copied for every button and must not be moved here, or the later buttons
        // would get an emptied callback.
        ui::Button* b = strip.view->innerContainer()->add(create(n, sx, sy, onTouch));
        b->setPosition(stripSlot(n - 1).x, strip.view->viewSize().height / 2);
        addNewTag(b, "new_tag_", 60, design::scale());
        strip.buttons[n - 1] = b;
    }
    // order lists a level for each slot. With counts 2, 0, 1, 0, 3, 3, 3 it is 2, 4, 3, 1, 5, 6,
    // 7, so level 2 takes slot 0 and level 1 takes slot 3.
    const auto order = levelplays::orderByPlays();
    for (int i = 0; i < levelplays::kLevels; ++i)
        strip.buttons[order[i] - 1]->setPosition(stripSlot(i));
    return strip;
}

void leavePopUpForLevel(int level) {
    Orvane::showInterstitialAds();
    Orvane::hideIconAd();
    Orvane::hideRectangleBanner();
    Orvane::showBannerAdsTop();
    // Updates both the store and LevelValue before the level's scene is created.
    levelplays::count(level);
    if (auto scene = createLevelScene(level))
        Director::instance().replaceSceneStack(std::move(scene));
}

}  // namespace levelbuttons
