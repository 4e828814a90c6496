/*
 * Drives a ScrollView with simulated touches and timed scroll calls and checks the content's
 * offset, the events it reports and how it shares touches with buttons inside it. makeView()
 * builds a view with a known 600-point range and points the fixture's `view` and event log at it;
 * drag() and release() feed touches to the director, and tick() lets glides, springs and timed
 * scrolls advance. The log and the scene last for a whole test, so loops that build several views
 * remove each one before the next. Parameterized suites run one procedure over tables of cases for
 * both axes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/AssetCatalog.h"
#include "core/Input.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

using namespace eng;
using namespace eng::ui;
using eng::testing::EngineTest;

namespace {

// Both views have a 1000-point-long content in a 400-point window at
// (100, 100), so the scrollable range is 600 points:
//   vertical:   300 x 400 window, top at y = -600, bottom at y = 0
//   horizontal: 400 x 300 window, left at x = 0, right at x = -600
constexpr float kTopY = -600, kBottomY = 0, kLeftX = 0, kRightX = -600;
// Lies in both windows: x 250 is within 100..400 and 100..500, y 300 within 100..500 and 100..400.
constexpr Vec2 kInside{250, 300};
constexpr int kBounceTicks = 18;  // 0.3 s

// Turns events into text so that logs compare as lists and a failure prints readable names. There
// is no default case, which lets the compiler warn about an enumerator that has no name here.
std::string nameOf(ScrollEvent e) {
    switch (e) {
        case ScrollEvent::ScrollingBegan:
            return "ScrollingBegan";
        case ScrollEvent::Scrolling:
            return "Scrolling";
        case ScrollEvent::ScrollingEnded:
            return "ScrollingEnded";
        case ScrollEvent::ScrollToTop:
            return "ScrollToTop";
        case ScrollEvent::ScrollToBottom:
            return "ScrollToBottom";
        case ScrollEvent::ScrollToLeft:
            return "ScrollToLeft";
        case ScrollEvent::ScrollToRight:
            return "ScrollToRight";
        case ScrollEvent::BounceTop:
            return "BounceTop";
        case ScrollEvent::BounceBottom:
            return "BounceBottom";
        case ScrollEvent::BounceLeft:
            return "BounceLeft";
        case ScrollEvent::BounceRight:
            return "BounceRight";
    }
    return "?";
}

using Log = std::vector<std::string>;

// Lets one table of cases serve both axes: the amount goes to the scroll axis and the other
// coordinate stays 0.
Vec2 axisVector(ScrollDirection d, float amount) {
    return d == ScrollDirection::Vertical ? Vec2{0, amount} : Vec2{amount, 0};
}

class ScrollViewTest : public EngineTest {
  protected:
    // The callback is set last, so nothing reported while the view is being sized reaches the log.
    // A second call redirects `view` but neither removes the earlier view nor clears the log.
    ScrollView* makeView(ScrollDirection d) {
        const bool vertical = d == ScrollDirection::Vertical;
        auto* v = add(ScrollView::create(d, vertical ? Size{300, 400} : Size{400, 300}));
        v->setPosition(100, 100);
        v->setInnerContainerSize(vertical ? Size{300, 1000} : Size{1000, 300});
        v->setEventCallback([this](ScrollView*, ScrollEvent e) {
            // Runs of Scrolling read as one step of the story.
            if (e == ScrollEvent::Scrolling && !events.empty() && events.back() == "Scrolling")
                return;
            events.push_back(nameOf(e));
        });
        view = v;
        return v;
    }

    // Position along the scroll axis. The start of the content is -600 on a vertical view but 0 on
    // a horizontal one, so the same number means different places: -150 is 75 percent down, but 25
    // percent across.
    float offset() const {
        return view->direction() == ScrollDirection::Vertical ? view->innerPosition().y
                                                              : view->innerPosition().x;
    }
    void setOffset(float o) {
        view->setInnerPosition(view->direction() == ScrollDirection::Vertical ? Vec2{0, o}
                                                                              : Vec2{o, 0});
    }

    // Presses at `from` and moves by `delta` in `steps` even moves; with
    // `ticksBetween` the moves are spread over ticks. Returns the last point.
    Vec2 drag(Vec2 from, Vec2 delta, int steps = 5, int ticksBetween = 0) {
        director().touch(TouchPhase::Began, from);
        // Each point is worked out from the start instead of summed up, so the last move lands on
        // `from + delta` without accumulated rounding. With 0 steps only the press is sent, which
        // together with release() makes a plain tap.
        for (int i = 1; i <= steps; ++i) {
            tick(ticksBetween);
            director().touch(TouchPhase::Moved, from + delta * (static_cast<float>(i) / steps));
        }
        return from + delta;
    }
    // Sends the touch only. Springing back or gliding needs ticks afterwards, which the caller has
    // to supply.
    void release(Vec2 at) { director().touch(TouchPhase::Ended, at); }

    // The view made last. After a test removes it from its parent, this pointer is not used again
    // until makeView() sets it anew.
    ScrollView* view = nullptr;
    Log events;
};

}  // namespace

TEST_F(ScrollViewTest, StartsShowingTheTopOrTheLeft) {
    makeView(ScrollDirection::Vertical);
    EXPECT_EQ(view->innerPosition(), (Vec2{0, kTopY}));
    EXPECT_EQ(view->viewSize(), (Size{300, 400}));
    EXPECT_EQ(view->innerContainer()->parent(), view);
    EXPECT_FLOAT_EQ(view->scrolledPercent(), 0);
    makeView(ScrollDirection::Horizontal);
    EXPECT_EQ(view->innerPosition(), (Vec2{kLeftX, 0}));
    EXPECT_FLOAT_EQ(view->scrolledPercent(), 0);
}

TEST_F(ScrollViewTest, TouchesAtNonFinitePointsAreIgnored) {
    makeView(ScrollDirection::Vertical);
    const float before = offset();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    director().touch(TouchPhase::Began, {200, 300});
    director().touch(TouchPhase::Moved, {200, inf});
    director().touch(TouchPhase::Moved, {nan, 350});
    director().touch(TouchPhase::Ended, {200, -inf});
    // A second of ticks gives a bad speed or position time to show as movement. A NaN offset would
    // fail the comparison below as well, since NaN equals nothing.
    tick(60);
    EXPECT_FLOAT_EQ(offset(), before);
    // The view still scrolls for a finger that is where a finger can be.
    release(drag({250, 300}, {0, 100}));
    tick(60);
    // Checked on its own because a NaN offset would pass the inequality that follows.
    EXPECT_TRUE(std::isfinite(offset()));
    EXPECT_NE(offset(), before);
}

TEST_F(ScrollViewTest, InnerContainerIsNeverSmallerThanTheViewAndKeepsItsTop) {
    makeView(ScrollDirection::Vertical);
    view->setInnerContainerSize({300, 1200});
    // The top is the view height minus the content height: 400 - 1200 = -800.
    EXPECT_EQ(view->innerPosition(), (Vec2{0, -800}));
    setOffset(-500);  // 300 points below the top
    // What is kept is the distance from the top, not the offset. The new top is 400 - 1400 =
    // -1000, and 300 points below it is -700.
    view->setInnerContainerSize({300, 1400});
    EXPECT_FLOAT_EQ(view->innerPosition().y, -700);
    EXPECT_FLOAT_EQ(view->innerPosition().y + 1400 - 400, 300);
    // Smaller than the view both ways, so it is raised to 300 x 400. That leaves no range, and the
    // only offset is 0.
    view->setInnerContainerSize({100, 200});
    EXPECT_EQ(view->innerContainerSize(), (Size{300, 400}));
    EXPECT_FLOAT_EQ(view->innerPosition().y, 0);
    // The same limit from the other side: a view that outgrows its content makes the content grow
    // with it.
    view->setViewSize({300, 600});
    EXPECT_EQ(view->innerContainerSize(), (Size{300, 600}));
    EXPECT_FLOAT_EQ(view->innerPosition().y, 0);
}

struct DragCase {
    const char* name;
    ScrollDirection direction;
    bool bounce;
    float startOffset;
    float fingerTravel;  // along the scroll axis
    // Inclusive bounds for the offset while the finger is still down. Cases without bounce give
    // the same number twice, which makes the check exact; cases with bounce only say that the
    // content is beyond the end by 1 to 99 points for a pull of 100.
    float duringLow, duringHigh;
    float settled;
};

class ScrollViewDragTest : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollViewDragTest, ContentFollowsTheFingerAndEndsWithinItsEnds) {
    const DragCase& c = GetParam();
    makeView(c.direction);
    view->setBounceEnabled(c.bounce);
    setOffset(c.startOffset);
    // No tick passes during the drag, and the settled values expect no glide after it: "UpFromTop"
    // goes from -600 to -500 and stays there.
    const Vec2 end = drag(kInside, axisVector(c.direction, c.fingerTravel));
    EXPECT_GE(offset(), c.duringLow);
    EXPECT_LE(offset(), c.duringHigh);
    release(end);
    tick(kBounceTicks);
    EXPECT_FLOAT_EQ(offset(), c.settled);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_FALSE(view->isDragging());
}

// Past an end with bounce the content is held back: beyond the end, but by
// less than the finger went.
INSTANTIATE_TEST_SUITE_P(
    Drags, ScrollViewDragTest,
    ::testing::Values(
        DragCase{"UpFromTop", ScrollDirection::Vertical, false, kTopY, 100, -500, -500, -500},
        DragCase{"DownFromMiddle", ScrollDirection::Vertical, false, -300, -120, -420, -420, -420},
        DragCase{"DownAtTopIsHeld", ScrollDirection::Vertical, false, kTopY, -100, kTopY, kTopY,
                 kTopY},
        DragCase{"PastBottomIsHeld", ScrollDirection::Vertical, false, kTopY, 700, 0, 0, 0},
        DragCase{"PulledPastTopSpringsBack", ScrollDirection::Vertical, true, kTopY, -100,
                 kTopY - 99, kTopY - 1, kTopY},
        DragCase{"PulledPastBottomSpringsBack", ScrollDirection::Vertical, true, -50, 150,
                 kBottomY + 1, kBottomY + 99, kBottomY},
        DragCase{"LeftFromLeft", ScrollDirection::Horizontal, false, kLeftX, -100, -100, -100,
                 -100},
        DragCase{"RightAtLeftIsHeld", ScrollDirection::Horizontal, false, kLeftX, 100, kLeftX,
                 kLeftX, kLeftX},
        DragCase{"PastRightIsHeld", ScrollDirection::Horizontal, false, -300, -500, kRightX,
                 kRightX, kRightX},
        DragCase{"PulledPastRightSpringsBack", ScrollDirection::Horizontal, true, kRightX, -100,
                 kRightX - 99, kRightX - 1, kRightX},
        DragCase{"PulledPastLeftSpringsBack", ScrollDirection::Horizontal, true, kLeftX, 100,
                 kLeftX + 1, kLeftX + 99, kLeftX}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, BounceBackTakesThreeTenthsOfASecond) {
    makeView(ScrollDirection::Vertical);
    view->setBounceEnabled(true);
    release(drag(kInside, {0, -100}));
    float previous = offset();
    // Ticks 1 to 17 must each bring the content closer yet leave it short of the top, and the 18th
    // must land on it. A spring that is too quick, stalls or swings over the end fails at the tick
    // named in the message.
    for (int i = 1; i < kBounceTicks; ++i) {
        tick();
        EXPECT_GT(offset(), previous) << "tick " << i;
        EXPECT_LT(offset(), kTopY) << "tick " << i;
        previous = offset();
    }
    tick();
    EXPECT_FLOAT_EQ(offset(), kTopY);
}

TEST_F(ScrollViewTest, ShortDragsAlongTheAxisAreTaps) {
    struct Case {
        ScrollDirection direction;
        float travel;
        // Expected change of offset, with 0 marking a tap. The cases put the limit between 8 and 9
        // points. A drag counts in full once past it: 9 points of travel move the content by 9,
        // not by 1.
        float moved;
    };
    const Case cases[] = {{ScrollDirection::Vertical, 5, 0},    {ScrollDirection::Vertical, 8, 0},
                          {ScrollDirection::Vertical, -8, 0},   {ScrollDirection::Vertical, 9, 9},
                          {ScrollDirection::Vertical, -9, -9},  {ScrollDirection::Horizontal, 8, 0},
                          {ScrollDirection::Horizontal, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "travel " << c.travel);
        makeView(c.direction);
        setOffset(-300);
        // A single step delivers the whole travel in one move, so the limit is tested against
        // exactly that number.
        const Vec2 end = drag(kInside, axisVector(c.direction, c.travel), 1);
        // Has to be read before the release, which ends the drag.
        EXPECT_EQ(view->isDragging(), c.moved != 0);
        release(end);
        EXPECT_FLOAT_EQ(offset(), -300 + c.moved);
        // The next round puts its view in the same place, so the old one must not be left there to
        // take the touch.
        view->removeFromParent();
        tick();
    }
}

TEST_F(ScrollViewTest, OnlyATouchStartingInsideTheVisibleViewScrolls) {
    makeView(ScrollDirection::Vertical);
    // The window ends at y = 500, and the finger moves up to 620, so it never enters the view.
    release(drag({250, 520}, {0, 100}));  // starts above the window
    EXPECT_FLOAT_EQ(offset(), kTopY);
    release(drag({90, 300}, {0, 100}));  // left of it
    EXPECT_FLOAT_EQ(offset(), kTopY);
    view->setVisible(false);
    release(drag(kInside, {0, 100}));
    EXPECT_FLOAT_EQ(offset(), kTopY);
    view->setVisible(true);
    // The same drag as the one on the hidden view. That it works now shows that visibility alone
    // made the difference.
    release(drag(kInside, {0, 100}));
    EXPECT_FLOAT_EQ(offset(), kTopY + 100);
}

TEST_F(ScrollViewTest, DragFollowsTheViewsOwnScale) {
    makeView(ScrollDirection::Vertical);
    view->setScale(2);
    // At scale 2 one point of content covers two on screen, so 100 points of finger travel are 50
    // in the view's own coordinates.
    release(drag(kInside, {0, 100}));
    EXPECT_FLOAT_EQ(offset(), kTopY + 50);
}

struct TimedCase {
    const char* name;
    ScrollDirection direction;
    float startOffset;
    // A plain function pointer, which lambdas without captures convert to. It lets one test body
    // run every kind of timed scroll; a further argument, such as the 25 percent, is fixed inside
    // the lambda. That case ends at -600 + 0.25 * 600 = -450.
    void (*scroll)(ScrollView*, float seconds, bool attenuated);
    float seconds;
    bool attenuated;
    float endOffset;
};

class ScrollViewTimedTest : public ScrollViewTest,
                            public ::testing::WithParamInterface<TimedCase> {};

TEST_P(ScrollViewTimedTest, ReachesTheEndExactlyInTheGivenTime) {
    const TimedCase& c = GetParam();
    makeView(c.direction);
    setOffset(c.startOffset);
    c.scroll(view, c.seconds, c.attenuated);
    // Adding 0.5 before the cast rounds to the nearest tick. The cast alone cuts off, so a product
    // a hair below a whole number would lose a tick. 0.8 s gives 48.
    const int ticks = static_cast<int>(c.seconds * 60 + 0.5f);
    // A scroll of zero seconds must be finished when the call returns, so no tick is given before
    // the checks.
    if (ticks == 0) {
        EXPECT_FLOAT_EQ(offset(), c.endOffset);
        EXPECT_FALSE(view->isAutoScrolling());
        return;
    }
    tick(ticks / 2);
    const float halfWay = (c.startOffset + c.endOffset) / 2;
    // Distance from the midpoint as a share of the whole way: 0 at half way and 0.5 at the end.
    // Dividing by the signed length makes it positive past the middle in either direction. From
    // -600 to 0, an offset of -200 gives 100 / 600, about 0.17.
    const float progress = (offset() - halfWay) / (c.endOffset - c.startOffset);
    if (c.attenuated)
        EXPECT_GT(progress, 0.1f);  // easing out: well past half way at half time
    else
        EXPECT_NEAR(progress, 0, 1e-3);
    // Stops one tick short of the end. For 30 ticks that is 15, then 14, and the last one comes
    // after the checks that the scroll has not arrived early.
    tick(ticks - ticks / 2 - 1);
    EXPECT_NE(offset(), c.endOffset);
    EXPECT_TRUE(view->isAutoScrolling());
    tick();
    EXPECT_FLOAT_EQ(offset(), c.endOffset);
    EXPECT_FALSE(view->isAutoScrolling());
    // Ticks after the end must not move the content again.
    tick(10);
    EXPECT_FLOAT_EQ(offset(), c.endOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Scrolls, ScrollViewTimedTest,
    ::testing::Values(
        TimedCase{"ToBottomEased", ScrollDirection::Vertical, kTopY,
                  [](ScrollView* v, float s, bool a) { v->scrollToBottom(s, a); }, 1, true,
                  kBottomY},
        TimedCase{"ToBottomLinear", ScrollDirection::Vertical, kTopY,
                  [](ScrollView* v, float s, bool a) { v->scrollToBottom(s, a); }, 0.5f, false,
                  kBottomY},
        TimedCase{"ToBottomAtOnce", ScrollDirection::Vertical, kTopY,
                  [](ScrollView* v, float s, bool a) { v->scrollToBottom(s, a); }, 0, true,
                  kBottomY},
        TimedCase{"ToTopEased", ScrollDirection::Vertical, -100,
                  [](ScrollView* v, float s, bool a) { v->scrollToTop(s, a); }, 0.8f, true, kTopY},
        TimedCase{"ToTopLinear", ScrollDirection::Vertical, kBottomY,
                  [](ScrollView* v, float s, bool a) { v->scrollToTop(s, a); }, 2, false, kTopY},
        TimedCase{"ToTopAtOnce", ScrollDirection::Vertical, kBottomY,
                  [](ScrollView* v, float s, bool a) { v->scrollToTop(s, a); }, 0, false, kTopY},
        TimedCase{"ToRightEased", ScrollDirection::Horizontal, kLeftX,
                  [](ScrollView* v, float s, bool a) { v->scrollToRight(s, a); }, 0.5f, true,
                  kRightX},
        TimedCase{"ToLeftLinear", ScrollDirection::Horizontal, kRightX,
                  [](ScrollView* v, float s, bool a) { v->scrollToLeft(s, a); }, 1, false, kLeftX},
        TimedCase{"ToLeftAtOnce", ScrollDirection::Horizontal, -250,
                  [](ScrollView* v, float s, bool a) { v->scrollToLeft(s, a); }, 0, false, kLeftX},
        TimedCase{"ToPercentLinear", ScrollDirection::Vertical, kTopY,
                  [](ScrollView* v, float s, bool a) { v->scrollToPercent(25, s, a); }, 1, false,
                  -450}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, ScrollsAlongTheOtherAxisAreIgnored) {
    makeView(ScrollDirection::Horizontal);
    setOffset(-300);
    view->scrollToTop(0, false);
    view->scrollToBottom(0, false);
    makeView(ScrollDirection::Vertical);
    view->scrollToLeft(0, false);
    view->scrollToRight(0, false);
    EXPECT_FLOAT_EQ(view->innerPosition().y, kTopY);
    // Both views write to this log, so it also shows that the horizontal one ignored its two
    // calls, and that setting the offset directly reports nothing.
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, PercentRunsFromTopToBottomAndLeftToRight) {
    struct Case {
        ScrollDirection direction;
        float offset;
        float percent;
    };
    // Vertically the percentage is (offset + 600) / 6, horizontally -offset / 6, so -150 reads as
    // 75 in one and 25 in the other. The last two cases lie beyond an end and must read as 0, not
    // as a negative number.
    const Case cases[] = {
        {ScrollDirection::Vertical, kTopY, 0},      {ScrollDirection::Vertical, kBottomY, 100},
        {ScrollDirection::Vertical, -300, 50},      {ScrollDirection::Vertical, -150, 75},
        {ScrollDirection::Horizontal, kLeftX, 0},   {ScrollDirection::Horizontal, kRightX, 100},
        {ScrollDirection::Horizontal, -300, 50},    {ScrollDirection::Horizontal, -150, 25},
        {ScrollDirection::Vertical, kTopY - 50, 0}, {ScrollDirection::Horizontal, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset);
        makeView(c.direction);
        setOffset(c.offset);
        EXPECT_FLOAT_EQ(view->scrolledPercent(), c.percent);
        // Moves the content away first, so that in cases ending elsewhere than 0 the offset can
        // only come from scrollToPercent(). Offsets beyond an end come back as the end itself,
        // hence the clamp: -650 returns as -600.
        view->setInnerPosition({});
        view->scrollToPercent(c.percent, 0, false);
        EXPECT_FLOAT_EQ(offset(), std::clamp(c.offset, -600.0f, 0.0f));
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, NothingToScrollReadsAsZeroPercent) {
    makeView(ScrollDirection::Vertical);
    // Content as large as the view leaves a range of 0, which a percentage cannot be divided by;
    // the answer must still be a number.
    view->setInnerContainerSize({300, 400});
    EXPECT_FLOAT_EQ(view->scrolledPercent(), 0);
}

// ---- Buttons in the content ----

class ScrollViewButtonTest : public ScrollViewTest {
  protected:
    void SetUp() override {
        // This override replaces the inherited SetUp(), so the base version has to be called by
        // hand, and first.
        ScrollViewTest::SetUp();
        // The button takes its 100 x 50 extent from this catalog entry, so the entry must exist
        // before the button is created.
        director().assetCatalog().add("Row-Button.png", {100, 50});
        makeView(ScrollDirection::Vertical);
        // Near the top of the content: on screen at (250, 400), x 200..300, y 375..425.
        button = view->innerContainer()->add(Button::create("Row-Button.png"));
        // On screen y is the window's 100, plus the offset -600, plus 900, which is 400; x is 100
        // + 150 = 250.
        button->setPosition(150, 900);
        button->setTouchCallback([this](Button*, ButtonEvent e) {
            // Indexed by the value of the event, so the order here must match the order of the
            // enumerators in ButtonEvent.
            const char* names[] = {"began", "moved", "ended", "cancelled"};
            presses.push_back(names[static_cast<int>(e)]);
        });
    }
    static constexpr Vec2 kOnButton{250, 400};
    Button* button = nullptr;
    Log presses;
};

TEST_F(ScrollViewButtonTest, AShortTapOnAButtonIsEnded) {
    release(drag(kOnButton, {0, 5}, 1));
    EXPECT_EQ(presses, (Log{"began", "moved", "ended"}));
    EXPECT_FLOAT_EQ(offset(), kTopY);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewButtonTest, ADragPastTheThresholdCancelsTheButtonAndScrolls) {
    const Vec2 end = drag(kOnButton, {0, 40}, 8);  // 5 points a move: the first is still a tap
    // The first move reaches 5 points and still goes to the button. The second reaches 10, past
    // the tap limit of 8, so the button is cancelled and hears nothing of the remaining six.
    EXPECT_EQ(presses, (Log{"began", "moved", "cancelled"}));
    EXPECT_FLOAT_EQ(offset(), kTopY + 40);
    EXPECT_FALSE(button->isPressed());
    director().touch(TouchPhase::Moved, end - Vec2{0, 30});
    release(end - Vec2{0, 30});  // back over the button: still nothing for it
    EXPECT_EQ(presses, (Log{"began", "moved", "cancelled"}));
    // The drag goes on as the finger turns back: 40 - 30 leaves 10 points.
    EXPECT_FLOAT_EQ(offset(), kTopY + 10);
    EXPECT_EQ(events, (Log{"ScrollingBegan", "Scrolling", "ScrollingEnded"}));
}

TEST_F(ScrollViewButtonTest, ADragAcrossTheScrollAxisKeepsTheButton) {
    release(drag(kOnButton, {40, 0}));
    // Travel across the axis does not count towards the scroll limit, so all five moves reach the
    // button. The finger lifts at x = 290, still within the button's 200..300, which makes it
    // "ended".
    EXPECT_EQ(presses, (Log{"began", "moved", "moved", "moved", "moved", "moved", "ended"}));
    EXPECT_FLOAT_EQ(offset(), kTopY);
}

TEST_F(ScrollViewButtonTest, ADisabledButtonLetsTheViewScroll) {
    button->setEnabled(false);
    release(drag(kOnButton, {0, 40}));
    EXPECT_TRUE(presses.empty());
    EXPECT_FLOAT_EQ(offset(), kTopY + 40);
}

TEST_F(ScrollViewButtonTest, AButtonScrolledOutOfTheWindowTakesNoTouch) {
    setOffset(kTopY + 100);  // the button is now at y 475..525: half out
    release(drag({250, 510}, {0, 0}, 0));
    release(drag({250, 490}, {0, 0}, 0));
    // One pair from two taps. The tap at y = 510 is on the button but above the window's edge at
    // 500, so it is not delivered; the one at 490 is inside both.
    EXPECT_EQ(presses, (Log{"began", "ended"}));
}

TEST_F(ScrollViewButtonTest, ACancelledTouchLetsTheViewSettle) {
    view->setBounceEnabled(true);
    // Left without a release on purpose: cancelTouch() ends the touch instead, and the content
    // must spring back just the same. Each move is 12 points, so the first one already cancels the
    // button and no "moved" is logged.
    drag(kOnButton, {0, -60});  // pulls past the top
    EXPECT_LT(offset(), kTopY);
    director().input().cancelTouch();
    tick(kBounceTicks);
    EXPECT_FLOAT_EQ(offset(), kTopY);
    EXPECT_EQ(presses, (Log{"began", "cancelled"}));
}

// ---- Events ----

struct EventCase {
    const char* name;
    ScrollDirection direction;
    bool bounce;
    float startOffset;
    float fingerTravel;
    // The complete log from the press to the end of the spring back, with runs of Scrolling
    // merged. A pull that starts at an end reports only the bounce there; one that starts short of
    // it first reports reaching the end.
    Log expected;
};

class ScrollViewEventTest : public ScrollViewTest,
                            public ::testing::WithParamInterface<EventCase> {};

TEST_P(ScrollViewEventTest, DragsTellTheirStory) {
    const EventCase& c = GetParam();
    makeView(c.direction);
    view->setBounceEnabled(c.bounce);
    setOffset(c.startOffset);
    // In the 800-point case each move is 100 points, so the bottom is reached on the sixth. The
    // last two cannot move the content and must add nothing to the log.
    release(drag(kInside, axisVector(c.direction, c.fingerTravel), 8));
    // One tick beyond the spring back, so that whatever is reported as it ends is in the log.
    tick(kBounceTicks + 1);
    EXPECT_EQ(events, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stories, ScrollViewEventTest,
    ::testing::Values(
        EventCase{"DownTheWholeList",
                  ScrollDirection::Vertical,
                  false,
                  kTopY,
                  800,
                  {"ScrollingBegan", "Scrolling", "ScrollToBottom", "ScrollingEnded"}},
        EventCase{"BackToTheTop",
                  ScrollDirection::Vertical,
                  false,
                  -200,
                  -400,
                  {"ScrollingBegan", "Scrolling", "ScrollToTop", "ScrollingEnded"}},
        EventCase{"PulledPastTheTop",
                  ScrollDirection::Vertical,
                  true,
                  kTopY,
                  -80,
                  {"ScrollingBegan", "Scrolling", "BounceTop", "Scrolling", "ScrollingEnded"}},
        EventCase{"PulledPastTheBottom",
                  ScrollDirection::Vertical,
                  true,
                  -40,
                  160,
                  {"ScrollingBegan", "Scrolling", "ScrollToBottom", "Scrolling", "BounceBottom",
                   "Scrolling", "ScrollingEnded"}},
        EventCase{"AcrossToTheRight",
                  ScrollDirection::Horizontal,
                  false,
                  kLeftX,
                  -800,
                  {"ScrollingBegan", "Scrolling", "ScrollToRight", "ScrollingEnded"}},
        EventCase{"PulledPastTheLeft",
                  ScrollDirection::Horizontal,
                  true,
                  kLeftX,
                  80,
                  {"ScrollingBegan", "Scrolling", "BounceLeft", "Scrolling", "ScrollingEnded"}},
        EventCase{"PulledPastTheRight",
                  ScrollDirection::Horizontal,
                  true,
                  kRightX + 20,
                  -100,
                  {"ScrollingBegan", "Scrolling", "ScrollToRight", "Scrolling", "BounceRight",
                   "Scrolling", "ScrollingEnded"}},
        EventCase{"ATapSaysNothing", ScrollDirection::Vertical, true, -300, 6, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, TimedScrollsReportTheirEnd) {
    makeView(ScrollDirection::Vertical);
    view->scrollToBottom(0.5f, true);
    tick(40);
    view->scrollToTop(0, false);
    // No ScrollingBegan appears because no finger is involved. The scroll of zero seconds reports
    // the same three events as the timed one, without needing a tick.
    EXPECT_EQ(events, (Log{"Scrolling", "ScrollToBottom", "ScrollingEnded", "Scrolling",
                           "ScrollToTop", "ScrollingEnded"}));
}

// ---- After release ----

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRestWithinTheEnds) {
    struct Case {
        bool inertia;
        bool bounce;
        float start;
        float travel;
        // `glides` means the content comes to rest more than 50 points past where it was let go,
        // `overshoots` that it passes the bottom on the way.
        bool glides;
        bool overshoots;
    };
    const Case cases[] = {
        {true, false, kTopY, 100, true, false},    // glides on inside the list
        {false, false, kTopY, 100, false, false},  // stays where it was let go
        {true, false, -200, 100, true, false},     // stops hard at the bottom
        {true, true, -200, 100, true, true},       // runs past the bottom, then springs back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "inertia " << c.inertia << " bounce " << c.bounce << " start " << c.start);
        makeView(ScrollDirection::Vertical);
        view->setInertiaEnabled(c.inertia);
        view->setBounceEnabled(c.bounce);
        setOffset(c.start);
        // 20 points a tick: 1200 points a second.
        release(drag({250, 150}, {0, c.travel}, 5, 1));
        const float letGo = offset();
        EXPECT_FLOAT_EQ(letGo, c.start + c.travel);
        float highest = letGo;
        // The limit of 300 ticks, 5 seconds, turns a glide that never ends into a failed check
        // instead of a hanging test. The highest offset is recorded on the way because an
        // overshoot is gone again by the time the content rests.
        for (int i = 0; i < 300 && view->isAutoScrolling(); ++i) {
            tick();
            highest = std::max(highest, offset());
        }
        EXPECT_FALSE(view->isAutoScrolling());
        // Starts at -200 are let go at -100 and end at the bottom, 100 points on, so 50 leaves
        // room for the glide that ends inside the list.
        if (c.glides)
            EXPECT_GT(offset() - letGo, 50);
        else
            EXPECT_FLOAT_EQ(offset(), letGo);
        EXPECT_LE(offset(), kBottomY);
        EXPECT_EQ(highest > kBottomY, c.overshoots);
        EXPECT_EQ(events.back(), "ScrollingEnded");
        const bool bounced = std::count(events.begin(), events.end(), "BounceBottom") > 0;
        EXPECT_EQ(bounced, c.overshoots);
        view->removeFromParent();
        tick();
        // The log outlives the view, and old entries could answer the checks of the next round.
        events.clear();
    }
}

TEST_F(ScrollViewTest, AFingerCatchesMovingContent) {
    makeView(ScrollDirection::Vertical);
    view->scrollToBottom(1, false);
    tick(30);
    const float caught = offset();
    // A press without any move is enough to stop the scroll, here after half of its 60 ticks.
    director().touch(TouchPhase::Began, kInside);
    tick(30);
    EXPECT_FLOAT_EQ(offset(), caught);
    release(kInside);
    tick(30);
    EXPECT_FLOAT_EQ(offset(), caught);
    // The press ends the scroll, so ScrollingEnded comes without ScrollToBottom, and the release
    // adds nothing.
    EXPECT_EQ(events, (Log{"Scrolling", "ScrollingEnded"}));
}

TEST_F(ScrollViewTest, AViewRemovedWhileMovingIsReleasedSafely) {
    makeView(ScrollDirection::Vertical);
    view->scrollToBottom(1, true);
    tick(10);
    view->removeFromParent();
    // Runs past the moment the scroll would have ended, so an update still registered for the
    // removed view would be called here.
    tick(60);
    EXPECT_EQ(scene->children().size(), 0u);
}
