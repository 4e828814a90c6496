// Level 4, paste on the brush: a brush is chosen, and the tube's nozzle
// brought to the mark squeezes the paste along the bristles.
#include "scenes/toothpaste_view.h"

#include <string>

#include "scenes/SceneKit.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/coin_panal.h"

using namespace eng;
using kit::addSprite;
using kit::dp;
using kit::hidden;
using kit::numbered;
using kit::playSound;

namespace {

const TreatmentTable& toothpasteViewTable() {
    static const TreatmentTable table{
        .className = "toothpaste_view",
        .panelSlot = &coinPanal_toothpaste_view,
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist"},
    };
    return table;
}

constexpr Vec2 kBrushIconPlaces[5] = {
    {99.6f, 245.2f}, {241.2f, 247.0f}, {391.2f, 249.7f}, {522.0f, 255.1f}, {675.6f, 248.8f}};
constexpr Vec2 kTubeHome{613.2f, 684.2f};

// The paste made in the first scene; a level entered some other way shows kind 1.
int pasteKind() {
    return paste_extern >= 1 && paste_extern <= 5 ? paste_extern : 1;
}

}  // namespace

toothpaste_view::toothpaste_view() : TreatmentScene(toothpasteViewTable()) {
    // The panel keeps only its Levels button in reach here: the other two
    // stand off to the right, out of the brush's way.
    panel()->playGamesButton()->setPosition(design::point(160, 963, 400, 0));
    panel()->moreGamesButton()->setPosition(design::point(260, 963, 400, 0));
    background = addSprite(*this, "brush_tooth_paste_BG.png", dp(384, 512));
    buildBrushAndTube();
    buildHelpers();
    setHint({182.4f, 135.2f}, {165.6f, 133.4f});
    after(0.1f, &TreatmentScene::hand_repeat);
    tubeProbe->setVisible(false);
}

std::unique_ptr<toothpaste_view> toothpaste_view::create() {
    return std::make_unique<toothpaste_view>();
}

std::unique_ptr<Scene> toothpaste_view::createScene() {
    return makeScene("toothpaste_view", create());
}

// ---------------------------------------------------------------------------
// The element table, in drawing order.

void toothpaste_view::buildBrushAndTube() {
    for (int i = 1; i <= 5; ++i)
        brushIcons[i - 1] =
            addSprite(*this, numbered("Brush-%d_Penal.png", i),
                      dp(kBrushIconPlaces[i - 1].x, kBrushIconPlaces[i - 1].y, 0, -20));
    brush = addSprite(*this, "Brush-5_Use.png", dp(176.4f, 680.6f));
    mark = hidden(addSprite(*this, "Mark.png", dp(252.0f, 888.8f)));
    // The paste strip keeps its picture's own size and grows up the bristles.
    pasteOnBrush = add(ProgressTimer::create("brush_view_Paste.png"));
    pasteOnBrush->setPosition(dp(236.4f, 836.5f));
    pasteOnBrush->setMidpoint({1, 0});
    pasteOnBrush->setBarChangeRate({0, 1});
    pasteOnBrush->setAnchorPoint({0.1f, 0});
    pasteOnBrush->setPercentage(0);
    tube = addSprite(*this, numbered("Paste-%d_Full.png", pasteKind()), dp(kTubeHome));
    tubeProbe = addSprite(*this, "CloseNormal.png", dp(278.4f, 374.1f), 0.7f);
}

// The frame's buttons kept off screen, and the hint hand.
void toothpaste_view::buildHelpers() {
    placeOffScreenButtons({50.4f, 914.9f});
    // Shown from the start: it slides between the brushes and the tube.
    addHand({182.4f, 135.2f}, 90);
    hand->setVisible(true);
}

// ---------------------------------------------------------------------------
// Touch handlers: every step whose state and box match, in the game's order.

void toothpaste_view::touchBegan() {
    for (int i = 1; i <= 5; ++i)
        if (brushState == 0 && touched(brushIcons[i - 1]) &&
            brushIcons[i - 1]->opacity() == kChoosable)
            chooseBrush(i);
    if (brushState == 0 && touched(tube)) takeTube();
}

void toothpaste_view::touchMoved() {
    if (brushState == 1) dragTube();
}

void toothpaste_view::touchEnded() {
    if (brushState == 1) releaseTube();
}

// ---------------------------------------------------------------------------
// The brush can be changed until the tube is first taken.

void toothpaste_view::chooseBrush(int i) {
    setParticlesPos(178, 694);
    stopHand();
    playSound("button_touch.mp3");
    brushChoice = i;
    brush->setPicture(numbered("Brush-%d_Use.png", i));
    busyFor(0.2f);
}

void toothpaste_view::takeTube() {
    toolTaken();
    mark->setVisible(true);
    for (Sprite* icon : brushIcons) icon->setOpacity(kChoiceOver);
    brushState = 1;
}

void toothpaste_view::dragTube() {
    tube->setPosition(touchPoint);
    tubeProbe->setPosition(kit::probeAt(touchPoint, {-170, 5}));
    if (kit::boxesMeet(*tubeProbe, *mark)) squeeze();
}

// The nozzle is on the mark: the tube runs up the bristles while the paste
// fills behind it, then goes home.
void toothpaste_view::squeeze() {
    playSound("cream.mp3");
    tube->setPosition(dp(406.8f, 831.1f));
    pasteOnBrush->runAction(act::seq(act::delay(0.3f), act::progressTo(1.5f, 100)));
    tube->runAction(act::seq(act::delay(0.3f), act::moveTo(0.5f, dp(426.0f, 855.4f)),
                             act::moveTo(0.5f, dp(414.0f, 889.7f)),
                             act::moveTo(0.5f, dp(428.4f, 924.8f)),
                             act::moveTo(0.5f, dp(kTubeHome))));
    later(2.0f, [this] { setParticlesPos(247.2f, 890.6f); });
    after(2.8f, &toothpaste_view::next_view);
    brushState = 2;
}

void toothpaste_view::releaseTube() {
    mark->setVisible(false);
    playSound("return_tool.mp3");
    tube->runAction(kit::flyTo(0.5f, dp(kTubeHome)));
    freeOnceHome();
    brushState = 0;
}

void toothpaste_view::next_view(float) {
    handOverTo("brushing_view");
}
