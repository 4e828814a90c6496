// A window onto content larger than itself. The content lives in an inner
// container that the finger drags along one axis, with optional bounce at the
// ends, inertia after a flick, and timed scrolls to either end.
//
// Coordinates: the view's content size is the visible window and its anchor
// is its bottom-left corner. The inner container (anchor bottom-left too) sits
// in the view's space:
//   vertical:   y = viewHeight - innerHeight shows the content's top, y = 0 its
//               bottom; the scrolled percentage is 0 at the top, 100 at the
//               bottom.
//   horizontal: x = 0 shows the content's left, x = viewWidth - innerWidth its
//               right; the percentage is 0 at the left, 100 at the right.
//
// Touches: only a touch that starts inside the view (and is not clipped away
// by an outer scroll view) can scroll. A drag up to the threshold along the
// scroll axis is still a tap; past it the view takes the touch and the content
// follows the finger from where the touch began.
//
// Buttons in the content claim and swallow their own touches, so the view's
// listener never sees them. Instead a button passes its touch on to the
// nearest enclosing scroll view through the child-touch hooks below; once the
// drag passes the threshold childTouchMoved() answers true and the button
// reports Cancelled and ignores the rest of the touch. The view keeps no
// pointer to the button: everything it needs arrives with each call. Other
// content that claims its own touches can use the same hooks. Scroll views do
// not nest: an inner one swallows its touches, so the outer one does not
// scroll from inside it.
//
// Motion after release (bounce back, inertia) and timed scrolls run per tick
// on the view's "ScrollView.motion" schedule, so they are as deterministic as
// the ticks that drive them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Math.h"
#include "core/Node.h"

namespace eng {
struct Touch;
}

namespace eng::ui {

enum class ScrollDirection { Vertical, Horizontal };

enum class ScrollEvent {
    ScrollingBegan,  // a drag passed the threshold: the finger has the content
    Scrolling,       // the content moved (drag, inertia, bounce, timed scroll)
    ScrollingEnded,  // the content came to rest after moving
    // The content arrived at that end (once each time it gets there).
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    // The content was past that end and starts to spring back.
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
};

class ScrollView : public Node {
  public:
    using EventCallback = std::function<void(ScrollView*, ScrollEvent)>;

    static constexpr float kDefaultDragThreshold = 8;
    static constexpr float kBounceSeconds = 0.3f;

    static std::unique_ptr<ScrollView> create(ScrollDirection direction, Size viewSize);
    ScrollView(ScrollDirection direction, Size viewSize);

    ScrollDirection direction() const { return direction_; }

    // The visible window. The inner container grows to at least this size.
    void setViewSize(Size size);
    Size viewSize() const { return contentSize(); }

    Node* innerContainer() const { return inner_; }
    // Never smaller than the view. The content's top keeps its place in the
    // view, so a vertical list still shows the same rows, as far as the new
    // ends allow.
    void setInnerContainerSize(Size size);
    Size innerContainerSize() const { return inner_->contentSize(); }
    // Placed as given (no clamping, no events); a running motion stops.
    void setInnerPosition(Vec2 position);
    Vec2 innerPosition() const { return inner_->position(); }

    // Clipping: renderers show the content only inside the view, and buttons
    // in the content take no touch outside it. On by default.
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    // Bounce: the content can be pulled past its ends against resistance and
    // springs back over kBounceSeconds once let go. Off by default: the ends
    // are hard.
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    // Inertia: a flick keeps the content gliding after release. On by default.
    void setInertiaEnabled(bool on) { inertia_ = on; }
    bool isInertiaEnabled() const { return inertia_; }
    // How far (view points, along the scroll axis) a drag must go before it
    // scrolls instead of tapping.
    void setDragThreshold(float points) { threshold_ = points < 0 ? 0 : points; }
    float dragThreshold() const { return threshold_; }

    // Timed scrolls: `seconds` 0 moves at once; `attenuated` eases out. A new
    // touch on the view stops them where they are.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercent(float percent, float seconds, bool attenuated);
    // 0..100, see the top of this file. 0 when there is nothing to scroll.
    float scrolledPercent() const;

    // Stops a timed scroll, bounce or glide where the content is.
    void stopScrolling();
    // The content is moving on its own (timed scroll, bounce, glide).
    bool isAutoScrolling() const { return motion_ != Motion::None; }
    // The finger has the content (a drag passed the threshold).
    bool isDragging() const { return dragging_; }

    void setEventCallback(EventCallback callback) { onEvent_ = std::move(callback); }

    // Child-touch hooks, for content that claims its own touches.
    void childTouchBegan(const Touch& touch);
    // True once the drag has turned into a scroll: the child must then treat
    // its touch as cancelled.
    bool childTouchMoved(const Touch& touch);
    void childTouchEnded(const Touch& touch);
    void childTouchCancelled(const Touch& touch);

    // The world point (design points) lies inside the visible window.
    bool viewContains(Vec2 worldPoint) const;

    // With clipping on, the content is drawn inside the visible window only.
    void visit(Renderer& renderer, const AffineTransform& parentWorld,
               float parentOpacity) override;

  private:
    enum class Motion { None, Timed, Glide };
    struct Sample {
        double time;
        float offset;
    };

    void resize(Size view, Size inner);
    bool beginTouch(const Touch& touch);
    bool moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool cancelled);
    void followFinger(const Touch& touch);
    float flickVelocity() const;
    void settle(bool moved, float velocity);

    void startTimed(float to, float seconds, bool attenuated);
    void startBounce();
    void stepMotion(float dt);
    void stepTimed(float dt);
    void stepGlide(float dt);
    void stopMotion();

    // Offsets are the inner container's coordinate along the scroll axis.
    float offset() const;
    void moveTo(float offset);
    float lowEnd() const;   // top (vertical) or right (horizontal)
    float highEnd() const;  // bottom (vertical) or left (horizontal)
    float clampToEnds(float offset) const;
    float resisted(float fingerOffset) const;
    float unresisted(float offset) const;
    float offsetForPercent(float percent) const;
    float along(Vec2 v) const;
    Vec2 toView(Vec2 worldPoint) const { return convertToNodeSpace(worldPoint); }
    void noteEnds(bool report);
    void fire(ScrollEvent event);

    ScrollDirection direction_;
    Node* inner_ = nullptr;
    EventCallback onEvent_;
    bool clipping_ = true;
    bool bounce_ = false;
    bool inertia_ = true;
    float threshold_ = kDefaultDragThreshold;

    // The running touch.
    bool tracking_ = false;
    bool dragging_ = false;
    bool caughtMoving_ = false;
    Vec2 touchStart_;
    float fingerStart_ = 0;
    std::vector<Sample> samples_;

    // Motion on its own.
    Motion motion_ = Motion::None;
    unsigned motionId_ = 0;  // changes whenever a motion starts or stops
    float from_ = 0, to_ = 0;
    float duration_ = 0;
    double elapsed_ = 0;
    bool attenuated_ = false;
    float velocity_ = 0;

    bool atLowEnd_ = false, atHighEnd_ = false;
};

// The nearest scroll view above `node`, or null.
ScrollView* enclosingScrollView(const Node* node);
// The node and all its ancestors are visible.
bool isShownWithAncestors(const Node* node);
// No clipping scroll view above `node` hides `worldPoint`.
bool unclippedAt(const Node* node, Vec2 worldPoint);

}  // namespace eng::ui
