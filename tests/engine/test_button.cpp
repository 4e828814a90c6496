/*
 * Sends touches to buttons through the director and checks who hears of them. Button callbacks and
 * a plain listener write into one log, so its order shows both which events a button reports and
 * whether a touch was swallowed or passed through. Three tables feed parameterised tests: finger
 * paths, states in which a button ignores touches, and scales that flatten it. Single tests cover
 * overlap, transforms, zoom, cancelled touches, handlers that change their own button, and
 * clipping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/AssetCatalog.h"
#include "core/Input.h"
#include "core/Node.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

using namespace eng;
using eng::testing::EngineTest;
using eng::ui::Button;
using eng::ui::ButtonEvent;

namespace {

const char* const kPicture = "Button-Test.png";  // 100 x 50, see SetUp
constexpr Vec2 kCentre{200, 300};                // the button spans x 150..250, y 275..325
constexpr Vec2 kOff{400, 300};

std::string nameOf(ButtonEvent e) {
    switch (e) {
        case ButtonEvent::Began:
            return "began";
        case ButtonEvent::Moved:
            return "moved";
        case ButtonEvent::Ended:
            return "ended";
        case ButtonEvent::Cancelled:
            return "cancelled";
    }
    return "?";
}

using Log = std::vector<std::string>;

class ButtonTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().assetCatalog().add(kPicture, {100, 50});
    }

    // The parent keeps the button; the pointer returned is just for use by the test. name is
    // captured by copy because the callback outlives this call.
    Button* makeButton(Node* parent, const std::string& name, Vec2 at = kCentre, int z = 0) {
        Button* b = parent->add(Button::create(kPicture), z);
        b->setPosition(at);
        b->setTouchCallback(
            [this, name](Button*, ButtonEvent e) { log.push_back(name + ":" + nameOf(e)); });
        return b;
    }

    // A plain listener that claims every touch without swallowing it.
    void addListenerBelow(Node* node) {
        auto l = std::make_unique<TouchListener>();
        // Returning true claims the touch, which is what makes the matching Ended arrive here.
        l->onBegan = [this](const Touch&) {
            log.push_back("below:began");
            return true;
        };
        l->onEnded = [this](const Touch&) { log.push_back("below:ended"); };
        node->addTouchListener(std::move(l));
    }

    void tap(Vec2 p) {
        director().touch(TouchPhase::Began, p);
        director().touch(TouchPhase::Ended, p);
    }

    Log log;
};

}  // namespace

TEST_F(ButtonTest, ContentSizeIsThePictureSize) {
    Button* b = makeButton(scene, "b");
    EXPECT_EQ(b->contentSize(), (Size{100, 50}));
    EXPECT_EQ(b->boundingBox(), (Rect{150, 275, 100, 50}));
}

struct ReleaseCase {
    const char* name;
    std::vector<Vec2> path;  // began, moves..., ended
    Log expected;
};

class ButtonReleaseTest : public ButtonTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Once the touch has begun on the button, the last point alone decides between ended and
// cancelled. A path needs a first and a last point; what lies between is sent as moves, so
// {kCentre, kOff, kOff} sends one move and a path of two points sends none.
TEST_P(ButtonReleaseTest, EndedOnlyWhenReleasedOnTheButton) {
    makeButton(scene, "b");
    const auto& path = GetParam().path;
    director().touch(TouchPhase::Began, path.front());
    for (size_t i = 1; i + 1 < path.size(); ++i) director().touch(TouchPhase::Moved, path[i]);
    director().touch(TouchPhase::Ended, path.back());
    EXPECT_EQ(log, GetParam().expected);
}

// Edges count as inside, as the tap from corner (150, 275) to corner (250, 325) shows, while 149
// is one point too far left. A touch that begins off the button is not taken, so sliding onto it
// later reports nothing, not even a cancel.
INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonReleaseTest,
    ::testing::Values(
        ReleaseCase{"Tap", {kCentre, kCentre}, {"b:began", "b:ended"}},
        ReleaseCase{"TapOnTheEdge", {{150, 275}, {250, 325}}, {"b:began", "b:ended"}},
        ReleaseCase{"ReleasedOff", {kCentre, kOff}, {"b:began", "b:cancelled"}},
        ReleaseCase{"DraggedOff", {kCentre, kOff, kOff}, {"b:began", "b:moved", "b:cancelled"}},
        ReleaseCase{"DraggedOffAndBack",
                    {kCentre, kOff, {240, 320}, {240, 320}},
                    {"b:began", "b:moved", "b:moved", "b:ended"}},
        ReleaseCase{"BeganOffThenOn", {kOff, kCentre, kCentre}, {}},
        ReleaseCase{"JustOutside", {{149, 300}, {149, 300}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct IgnoreCase {
    const char* name;
    void (*prepare)(Button* button, Node* parent);
};

class ButtonIgnoresTest : public ButtonTest, public ::testing::WithParamInterface<IgnoreCase> {};

// An active button would swallow the touch before the listener got it. Finding just the listener's
// two entries shows that the button neither reacted nor blocked. The extra parent node is there
// for the case that hides the parent rather than the button.
TEST_P(ButtonIgnoresTest, TouchGoesThroughToWhatIsBelow) {
    addListenerBelow(scene);
    Node* parent = scene->add(std::make_unique<Node>());
    Button* b = makeButton(parent, "b");
    GetParam().prepare(b, parent);
    tap(kCentre);
    EXPECT_EQ(log, (Log{"below:began", "below:ended"}));
    EXPECT_FALSE(b->isPressed());
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonIgnoresTest,
    ::testing::Values(IgnoreCase{"Hidden", [](Button* b, Node*) { b->setVisible(false); }},
                      IgnoreCase{"HiddenParent", [](Button*, Node* p) { p->setVisible(false); }},
                      IgnoreCase{"Disabled", [](Button* b, Node*) { b->setEnabled(false); }},
                      IgnoreCase{"MovedAway", [](Button* b, Node*) { b->setPosition(kOff * 2); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A pop-up closed by scaling it to 0 keeps its buttons: none of them may take
// a touch anywhere, neither where it would stand at full size nor in the
// corner of the screen its squashed content rect starts from.
struct FlatCase {
    const char* name;
    void (*flatten)(Button* button, Node* parent, Node* grandparent);
};

class ButtonFlattenedTest : public ButtonTest, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(ButtonFlattenedTest, TakesNoTouchAnywhereUntilItHasSizeAgain) {
    addListenerBelow(scene);
    Node* grandparent = scene->add(std::make_unique<Node>());
    Node* parent = grandparent->add(std::make_unique<Node>());
    Button* b = makeButton(parent, "b");
    GetParam().flatten(b, parent, grandparent);
    // A scale of 0 has no inverse to bring a point into the button's own space. If the raw point
    // were tested instead, (40, 20) would fall within the content rect of 0..100 x 0..50 and count
    // as a hit, and so would the origin, since edges are inside.
    for (Vec2 p : {kCentre, Vec2{40, 20}, Vec2{0, 0}}) {
        tap(p);
        EXPECT_FALSE(b->hitTest(p)) << p.x << " " << p.y;
    }
    EXPECT_EQ(log, (Log{"below:began", "below:ended", "below:began", "below:ended", "below:began",
                        "below:ended"}));
    // Resetting all three undoes whichever node the case flattened, and the same button must then
    // work again.
    for (Node* n : {static_cast<Node*>(b), parent, grandparent}) n->setScale(1);
    log.clear();
    tap(kCentre);
    EXPECT_EQ(log, (Log{"b:began", "b:ended"}));
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, ButtonFlattenedTest,
    ::testing::Values(
        FlatCase{"ScaledToZero", [](Button* b, Node*, Node*) { b->setScale(0); }},
        FlatCase{"NoWidth", [](Button* b, Node*, Node*) { b->setScale(0, 1); }},
        FlatCase{"NoHeight", [](Button* b, Node*, Node*) { b->setScale(1, 0); }},
        FlatCase{"ParentScaledToZero", [](Button*, Node* p, Node*) { p->setScale(0); }},
        FlatCase{"GrandparentWithNoHeight", [](Button*, Node*, Node* g) { g->setScale(2, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ReEnabledAndShownButtonTakesTouchesAgain) {
    Button* b = makeButton(scene, "b");
    b->setEnabled(false);
    b->setVisible(false);
    tap(kCentre);
    b->setEnabled(true);
    b->setVisible(true);
    tap(kCentre);
    EXPECT_EQ(log, (Log{"b:began", "b:ended"}));
}

TEST_F(ButtonTest, SwallowsTheTouchFromAListenerBelow) {
    addListenerBelow(scene);
    makeButton(scene, "b");
    tap(kCentre);
    // This tap lands beside the button and proves that the listener works, so its silence during
    // the first one comes from swallowing.
    tap(kOff);
    EXPECT_EQ(log, (Log{"b:began", "b:ended", "below:began", "below:ended"}));
}

// In x, low covers 150..250, high 200..300 and lateSameZ 100..200. At 230 the higher z wins; at
// 170 and 155 low and lateSameZ both lie under the finger with equal z, and the one added later
// takes the touch.
TEST_F(ButtonTest, TopMostOfTwoOverlappingButtonsWins) {
    makeButton(scene, "low", kCentre, 1);
    makeButton(scene, "high", kCentre + Vec2{50, 0}, 2);
    makeButton(scene, "lateSameZ", kCentre + Vec2{-50, 0}, 1);
    tap({230, 300});  // low and high overlap here
    tap({170, 300});  // low and lateSameZ: the later one is drawn on top
    tap({155, 300});  // lateSameZ only
    EXPECT_EQ(log, (Log{"high:began", "high:ended", "lateSameZ:began", "lateSameZ:ended",
                        "lateSameZ:began", "lateSameZ:ended"}));
}

// Points are written as the parent's position plus twice the local one. (295, 245) maps back to
// (97.5, 72.5), inside; (305, 245) maps to (102.5, 72.5), past the edge at 100. After the turn
// (160, 295) maps to (30, 97.5), which only the upright shape contains, and (110, 200) to (5, 50),
// which only the flat one did.
TEST_F(ButtonTest, HitTestFollowsTheTransformsAbove) {
    Node* parent = scene->add(std::make_unique<Node>());
    parent->setPosition(100, 100);
    parent->setScale(2);
    Button* b = makeButton(parent, "b", {50, 50});  // spans parent 0..100 x 25..75
    EXPECT_TRUE(b->hitTest({100 + 195, 100 + 145}));
    EXPECT_FALSE(b->hitTest({100 + 205, 100 + 145}));
    b->setRotation(90);  // now spans parent 25..75 x 0..100
    EXPECT_TRUE(b->hitTest({100 + 60, 100 + 195}));
    EXPECT_FALSE(b->hitTest({100 + 10, 100 + 100}));
}

TEST_F(ButtonTest, ZoomOnPressIsOffByDefault) {
    Button* b = makeButton(scene, "b");
    EXPECT_FALSE(b->zoomsOnPress());
    director().touch(TouchPhase::Began, kCentre);
    EXPECT_FLOAT_EQ(b->scale(), 1);
    director().touch(TouchPhase::Ended, kCentre);
}

// Starting from scale 2 shows that the zoom multiplies the button's own scale and then gives back
// that scale rather than 1. Sliding off drops the zoom although the touch is still held, and
// coming back restores it.
TEST_F(ButtonTest, ZoomOnPressScalesWhileTheFingerIsOver) {
    Button* b = makeButton(scene, "b");
    b->setScale(2);
    b->setZoomOnPress(true);
    std::vector<float> scales;
    director().touch(TouchPhase::Began, kCentre);
    scales.push_back(b->scale());
    director().touch(TouchPhase::Moved, {600, 600});
    scales.push_back(b->scale());
    director().touch(TouchPhase::Moved, kCentre);
    scales.push_back(b->scale());
    director().touch(TouchPhase::Ended, kCentre);
    scales.push_back(b->scale());
    ASSERT_EQ(scales.size(), 4u);
    EXPECT_FLOAT_EQ(scales[0], 2 * Button::kPressZoom);
    EXPECT_FLOAT_EQ(scales[1], 2);
    EXPECT_FLOAT_EQ(scales[2], 2 * Button::kPressZoom);
    EXPECT_FLOAT_EQ(scales[3], 2);
    EXPECT_FLOAT_EQ(b->scaleY(), 2);
}

// Pressed lasts as long as the touch is held; highlighted also needs the finger to be over the
// button.
TEST_F(ButtonTest, PressedAndHighlightedFollowTheTouch) {
    Button* b = makeButton(scene, "b");
    director().touch(TouchPhase::Began, kCentre);
    EXPECT_TRUE(b->isPressed());
    EXPECT_TRUE(b->isHighlighted());
    director().touch(TouchPhase::Moved, kOff);
    EXPECT_TRUE(b->isPressed());
    EXPECT_FALSE(b->isHighlighted());
    director().touch(TouchPhase::Ended, kOff);
    EXPECT_FALSE(b->isPressed());
}

// The first touch is cancelled through the button, the second through the input. After the first
// cancel the finger still moves and lifts on the button, and neither may add to the log; a new
// Began then starts over as usual.
TEST_F(ButtonTest, ATouchTakenAwayIsCancelledOnceAndTheRestIgnored) {
    Button* b = makeButton(scene, "b");
    director().touch(TouchPhase::Began, kCentre);
    b->cancelTouch();
    director().touch(TouchPhase::Moved, kCentre);
    director().touch(TouchPhase::Ended, kCentre);
    director().touch(TouchPhase::Began, kCentre);
    director().input().cancelTouch();
    EXPECT_EQ(log, (Log{"b:began", "b:cancelled", "b:began", "b:cancelled"}));
}

// Disabling blocks new touches, but the one in progress still gets its Ended, so the first tap
// logs two entries and the second none.
TEST_F(ButtonTest, AHandlerMayDisableOrRemoveItsButton) {
    Button* keep = makeButton(scene, "keep");
    keep->setTouchCallback([this](Button* b, ButtonEvent e) {
        log.push_back("keep:" + nameOf(e));
        if (e == ButtonEvent::Began) b->setEnabled(false);
    });
    tap(kCentre);
    tap(kCentre);
    EXPECT_EQ(log, (Log{"keep:began", "keep:ended"}));

    Button* gone = makeButton(scene, "gone", kCentre, 1);
    gone->setTouchCallback([this](Button* b, ButtonEvent e) {
        log.push_back("gone:" + nameOf(e));
        // The button leaves the tree while its own callback is running. The tick below lets a
        // frame pass before the Ended, which must find no button to report to; keep lies
        // underneath but is disabled by now.
        b->removeFromParent();
    });
    director().touch(TouchPhase::Began, kCentre);
    tick();
    director().touch(TouchPhase::Ended, kCentre);
    EXPECT_EQ(log, (Log{"keep:began", "keep:ended", "gone:began"}));
}

TEST_F(ButtonTest, UnknownPictureGivesAButtonNoTouchCanHit) {
    Button* b = scene->add(Button::create("No-Such-Picture.png"));
    b->setPosition(kCentre);
    b->setTouchCallback([this](Button*, ButtonEvent e) { log.push_back(nameOf(e)); });
    // Edges count as inside, so by bounds alone a 0 x 0 rect would still contain this one point;
    // an empty button has to refuse it anyway.
    tap(kCentre);
    EXPECT_EQ(b->contentSize(), (Size{0, 0}));
    EXPECT_TRUE(log.empty());
}

// The window ends at y 400 and the button reaches up to 425. At 410 the finger is on the clipped
// part, so the touch goes to the listener; at 390 it reaches the button. With clipping off, the
// same 410 is a hit.
TEST_F(ButtonTest, AClippingScrollViewHidesButtonsOutsideItsWindow) {
    auto* view = scene->add(ui::ScrollView::create(ui::ScrollDirection::Vertical, {400, 200}));
    view->setPosition(0, 200);                                        // window y 200..400
    Button* b = makeButton(view->innerContainer(), "b", {200, 200});  // y 375..425
    addListenerBelow(scene);
    tap({200, 410});  // on the picture, above the window
    tap({200, 390});
    view->setClippingEnabled(false);
    tap({200, 410});
    EXPECT_EQ(log, (Log{"below:began", "below:ended", "b:began", "b:ended", "b:began", "b:ended"}));
    EXPECT_FALSE(b->isPressed());
}
