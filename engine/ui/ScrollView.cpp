// Scroll view: dragging, bounce, glide and timed scrolls of the inner container.
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "core/Director.h"
#include "core/Input.h"
#include "render/Renderer.h"

namespace eng::ui {

namespace {
const char* const kMotionKey = "ScrollView.motion";
// Offsets this close count as equal, so float rounding neither misses an end nor starts a tiny
// scroll.
constexpr float kEndSlack = 1e-3f;
// A tick's rounding must not hold the end of a timed scroll back by a frame.
constexpr double kTimeSlack = 1e-4;
// Past an end the content moves this much per point of finger travel.
constexpr float kResistance = 0.5f;
// The flick speed is taken over the last moves of the drag.
constexpr double kFlickWindow = 0.1;
constexpr size_t kMaxSamples = 8;
constexpr float kMaxFlickSpeed = 4000;
// Glide speed falls by e^-k per second; past an end it is braked much harder.
constexpr float kGlideDecay = 4;
constexpr float kOvershootBrake = 30;
constexpr float kMaxOvershootOfView = 0.25f;
// In points per second: a slower release starts no glide, and a glide that falls below it ends.
constexpr float kStopSpeed = 10;

// Starts fast and lands softly: half the time covers 1 - 0.5³ = 0.875 of the way.
float easeOut(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}
}  // namespace

std::unique_ptr<ScrollView> ScrollView::create(ScrollDirection direction, Size viewSize) {
    return std::make_unique<ScrollView>(direction, viewSize);
}

ScrollView::ScrollView(ScrollDirection direction, Size viewSize) : direction_(direction) {
    setAnchorPoint({0, 0});
    auto inner = std::make_unique<Node>();
    inner->setAnchorPoint({0, 0});
    // The inner node must exist before setViewSize(), whose resize() reads it. With both anchors
    // at zero its position is the content's bottom-left corner measured from the window's, which
    // the offset arithmetic relies on.
    inner_ = add(std::move(inner));
    setViewSize(viewSize);

    auto listener = std::make_unique<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](const Touch& t) { return beginTouch(t); };
    listener->onMoved = [this](const Touch& t) { moveTouch(t); };
    listener->onEnded = [this](const Touch& t) { endTouch(t, false); };
    listener->onCancelled = [this](const Touch& t) { endTouch(t, true); };
    addTouchListener(std::move(listener));
}

void ScrollView::setViewSize(Size size) {
    resize({std::max(size.width, 0.0f), std::max(size.height, 0.0f)}, inner_->contentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    resize(contentSize(), size);
}

// Vertical content keeps its distance from the window's top edge: with a view of 100 and content
// growing from 300 to 400, a list resting at its top goes from y = -200 to -300. Horizontal
// content keeps its x. The old gap must be read before either size is set.
void ScrollView::resize(Size view, Size inner) {
    const Vec2 p = inner_->position();
    const float gapAboveTop = contentSize().height - (p.y + inner_->contentSize().height);
    stopMotion();
    setContentSize(view);
    // Growing the content to at least the window keeps lowEnd() at or below 0, which clampToEnds()
    // needs for a valid range.
    const Size grown{std::max(inner.width, view.width), std::max(inner.height, view.height)};
    inner_->setContentSize(grown);
    if (direction_ == ScrollDirection::Vertical)
        inner_->setPosition(p.x, view.height - grown.height - gapAboveTop);
    // What no longer fits is not left hanging past an end.
    const float o = offset();
    const float inside = clampToEnds(o);
    if (inside != o) {
        const Vec2 q = inner_->position();
        inner_->setPosition(direction_ == ScrollDirection::Vertical ? Vec2{q.x, inside}
                                                                    : Vec2{inside, q.y});
    }
    // Records the ends silently, since being laid out at an end is not arriving there by
    // scrolling.
    noteEnds(false);
}

void ScrollView::setInnerPosition(Vec2 position) {
    stopMotion();
    inner_->setPosition(position);
    noteEnds(false);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentWorld,
                       float parentOpacity) {
    if (!clipping_ || !isVisible()) {
        Node::visit(renderer, parentWorld, parentOpacity);
        return;
    }
    // A turned view clips to the box around its window's corners.
    const AffineTransform world = parentWorld * nodeToParentTransform();
    renderer.pushClip(world.apply(Rect{Vec2{}, contentSize()}));
    Node::visit(renderer, parentWorld, parentOpacity);
    renderer.popClip();
}

bool ScrollView::viewContains(Vec2 worldPoint) const {
    return containsWorldPoint(worldPoint);
}

// ---- Timed scrolls and the percentage ----

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    if (direction_ == ScrollDirection::Vertical) scrollToPercent(0, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    if (direction_ == ScrollDirection::Vertical) scrollToPercent(100, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    if (direction_ == ScrollDirection::Horizontal) scrollToPercent(0, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    if (direction_ == ScrollDirection::Horizontal) scrollToPercent(100, seconds, attenuated);
}

void ScrollView::scrollToPercent(float percent, float seconds, bool attenuated) {
    // The content goes where it is sent, whatever the finger was doing.
    tracking_ = false;
    // With both flags down, moveTouch() and endTouch() ignore the rest of the touch, so the finger
    // cannot pull the content back.
    dragging_ = false;
    stopMotion();
    const float to = offsetForPercent(percent);
    if (std::fabs(to - offset()) < kEndSlack) return;
    if (seconds <= 0) {
        moveTo(to);
        fire(ScrollEvent::ScrollingEnded);
        return;
    }
    startTimed(to, seconds, attenuated);
}

// Content that fits has no range to divide by and reads 0. An offset past an end is clamped to 0
// or 100.
float ScrollView::scrolledPercent() const {
    const float range = highEnd() - lowEnd();
    if (range < kEndSlack) return 0;
    const float fromLow = (offset() - lowEnd()) / range * 100;
    const float p = direction_ == ScrollDirection::Vertical ? fromLow : 100 - fromLow;
    return std::clamp(p, 0.0f, 100.0f);
}

// Percentages count from the top, which is lowEnd(), or from the left, which is highEnd(), hence
// the mirroring. A view of 100 with content of 300 has offsets from -200 to 0: 25 percent gives
// -150 vertically and -50 horizontally. NaN is replaced first because clamp would pass it through.
float ScrollView::offsetForPercent(float percent) const {
    const float p = std::clamp(std::isnan(percent) ? 0.0f : percent, 0.0f, 100.0f);
    const float fromLow = direction_ == ScrollDirection::Vertical ? p : 100 - p;
    return lowEnd() + (highEnd() - lowEnd()) * fromLow / 100;
}

void ScrollView::stopScrolling() {
    stopMotion();
}

// ---- Touches ----

void ScrollView::childTouchBegan(const Touch& touch) {
    // The result can be dropped: a refused touch leaves tracking_ false, so the later calls for it
    // do nothing.
    beginTouch(touch);
}
// True tells the button that its touch has become a scroll, which makes it cancel the press.
bool ScrollView::childTouchMoved(const Touch& touch) {
    return moveTouch(touch);
}
void ScrollView::childTouchEnded(const Touch& touch) {
    endTouch(touch, false);
}
void ScrollView::childTouchCancelled(const Touch& touch) {
    endTouch(touch, true);
}

bool ScrollView::beginTouch(const Touch& touch) {
    tracking_ = false;
    dragging_ = false;
    if (!isRunning() || !isShownWithAncestors(this) || !viewContains(touch.location) ||
        !unclippedAt(this, touch.location))
        return false;
    // A finger on moving content catches it.
    caughtMoving_ = motion_ != Motion::None;
    // Must follow the line above, since it clears motion_. It fires no event itself, so settle()
    // uses caughtMoving_ to report ScrollingEnded when a mere tap stopped the content.
    stopMotion();
    tracking_ = true;
    touchStart_ = touch.location;
    // Undoing the resistance keeps content caught past an end from jumping: 20 past becomes 40
    // here, and resisted() turns that into 20 again.
    fingerStart_ = unresisted(offset());
    samples_.clear();
    samples_.push_back({Director::instance().totalTime(), offset()});
    return true;
}

bool ScrollView::moveTouch(const Touch& touch) {
    if (!tracking_) return false;
    if (!dragging_) {
        // Only travel along the scroll axis counts, so a sideways swipe over a vertical view
        // starts no drag.
        const float travel = along(toView(touch.location) - toView(touchStart_));
        if (std::fabs(travel) <= threshold_) return false;
        dragging_ = true;
        fire(ScrollEvent::ScrollingBegan);
        // The handler may have called scrollToPercent(), which drops the touch. The drag was
        // claimed all the same, so a button under the finger still has to hear true.
        if (!tracking_) return true;
    }
    followFinger(touch);
    return true;
}

// The last point is followed before the speed is taken, so the release counts as a sample. A
// cancelled touch does neither, but settle() still brings content back from past an end.
void ScrollView::endTouch(const Touch& touch, bool cancelled) {
    if (!tracking_) return;
    if (dragging_ && !cancelled) followFinger(touch);
    const bool dragged = dragging_;
    const float velocity = dragged && !cancelled ? flickVelocity() : 0;
    tracking_ = false;
    dragging_ = false;
    settle(dragged || caughtMoving_, velocity);
}

void ScrollView::followFinger(const Touch& touch) {
    // From where the touch began, so the first move past the threshold takes
    // the whole way the finger has come.
    const float travel = along(toView(touch.location) - toView(touchStart_));
    moveTo(resisted(fingerStart_ + travel));
    if (samples_.size() == kMaxSamples) samples_.erase(samples_.begin());
    samples_.push_back({Director::instance().totalTime(), offset()});
}

// Speed from the oldest sample inside the window to the newest: 40 points in 0.08 s give 500
// points per second. After a finger has rested longer than the window, the sample added at the
// release stands alone, the span is 0 and there is no flick.
float ScrollView::flickVelocity() const {
    if (samples_.empty()) return 0;
    const double now = Director::instance().totalTime();
    const Sample& last = samples_.back();
    auto first = std::find_if(samples_.begin(), samples_.end(),
                              [now](const Sample& s) { return s.time >= now - kFlickWindow; });
    if (first == samples_.end()) return 0;
    const double span = last.time - first->time;
    // Moves that all came within one tick carry no speed.
    if (span < 1e-6) return 0;
    const auto v = static_cast<float>((last.offset - first->offset) / span);
    return std::clamp(v, -kMaxFlickSpeed, kMaxFlickSpeed);
}

// The ends come first: content past one bounces back or, without bounce, is put there at once, and
// only content between them may glide. A tap that moved nothing ends without an event.
void ScrollView::settle(bool moved, float velocity) {
    const float o = offset();
    const float inside = clampToEnds(o);
    if (std::fabs(o - inside) > kEndSlack) {
        if (bounce_) {
            startBounce();
            return;
        }
        moveTo(inside);
        fire(ScrollEvent::ScrollingEnded);
        return;
    }
    if (inertia_ && std::fabs(velocity) > kStopSpeed) {
        stopMotion();
        motion_ = Motion::Glide;
        velocity_ = velocity;
        schedule(kMotionKey, [this](float dt) { stepMotion(dt); });
        return;
    }
    if (moved) fire(ScrollEvent::ScrollingEnded);
}

// ---- Motion on its own ----

void ScrollView::startTimed(float to, float seconds, bool attenuated) {
    stopMotion();
    motion_ = Motion::Timed;
    from_ = offset();
    to_ = to;
    duration_ = seconds;
    elapsed_ = 0;
    attenuated_ = attenuated;
    schedule(kMotionKey, [this](float dt) { stepMotion(dt); });
}

// Below lowEnd() a vertical view's content has its top edge pulled under the window's top, hence
// BounceTop; horizontally the low end is the right one.
void ScrollView::startBounce() {
    const float o = offset();
    const bool vertical = direction_ == ScrollDirection::Vertical;
    ScrollEvent event;
    if (o < lowEnd())
        event = vertical ? ScrollEvent::BounceTop : ScrollEvent::BounceRight;
    else
        event = vertical ? ScrollEvent::BounceBottom : ScrollEvent::BounceLeft;
    startTimed(clampToEnds(o), kBounceSeconds, true);
    // Fired last, so a motion started by the handler replaces the bounce instead of being replaced
    // by it.
    fire(event);
}

void ScrollView::stepMotion(float dt) {
    if (motion_ == Motion::Timed) stepTimed(dt);
    if (motion_ == Motion::Glide) stepGlide(dt);
}

void ScrollView::stepTimed(float dt) {
    elapsed_ += dt;
    const bool done = elapsed_ >= duration_ - kTimeSlack;
    const unsigned id = motionId_;
    if (done) {
        moveTo(to_);
    } else {
        const auto t = static_cast<float>(elapsed_ / duration_);
        moveTo(from_ + (to_ - from_) * (attenuated_ ? easeOut(t) : t));
    }
    // An event handler may have started another motion.
    if (id != motionId_ || !done) return;
    stopMotion();
    fire(ScrollEvent::ScrollingEnded);
}

// Moves by the current speed, then slows it. At 1000 points per second, a tick of 1/60 s moves
// 16.7 points and leaves a speed of about 935 between the ends or 607 past one.
void ScrollView::stepGlide(float dt) {
    const float o = offset() + velocity_ * dt;
    const float inside = clampToEnds(o);
    const float past = std::fabs(o - inside);
    const unsigned id = motionId_;
    if (past > 0 && !bounce_) {
        stopMotion();
        moveTo(inside);
        fire(ScrollEvent::ScrollingEnded);
        return;
    }
    moveTo(o);
    if (id != motionId_) return;
    velocity_ *= std::exp(-(past > 0 ? kOvershootBrake : kGlideDecay) * dt);
    if (past > 0) {
        const Size view = contentSize();
        const float extent = direction_ == ScrollDirection::Vertical ? view.height : view.width;
        // The overshoot turns into a bounce once it is slow or, in a view 400 high, more than 100
        // points out. ScrollingEnded then comes from stepTimed().
        if (std::fabs(velocity_) < kStopSpeed || past > extent * kMaxOvershootOfView) startBounce();
        return;
    }
    if (std::fabs(velocity_) < kStopSpeed) {
        stopMotion();
        fire(ScrollEvent::ScrollingEnded);
    }
}

// The id changes even when nothing is running, so a step whose handlers stopped or replaced its
// motion can tell and leave the new state alone.
void ScrollView::stopMotion() {
    ++motionId_;
    if (motion_ == Motion::None) return;
    motion_ = Motion::None;
    unschedule(kMotionKey);
}

// ---- Offsets along the scroll axis ----

float ScrollView::offset() const {
    const Vec2 p = inner_->position();
    return direction_ == ScrollDirection::Vertical ? p.y : p.x;
}

// An unchanged position fires nothing, so dragging against an end without bounce is silent.
// Otherwise Scrolling comes before any event for reaching an end.
void ScrollView::moveTo(float o) {
    const Vec2 p = inner_->position();
    const Vec2 next = direction_ == ScrollDirection::Vertical ? Vec2{p.x, o} : Vec2{o, p.y};
    if (next == p) return;
    inner_->setPosition(next);
    fire(ScrollEvent::Scrolling);
    noteEnds(true);
}

// Here the content's top or right edge meets the window's; at highEnd() the bottom or left edges
// meet.
float ScrollView::lowEnd() const {
    const Size view = contentSize();
    const Size inner = inner_->contentSize();
    return direction_ == ScrollDirection::Vertical ? view.height - inner.height
                                                   : view.width - inner.width;
}

float ScrollView::highEnd() const {
    return 0;
}

float ScrollView::clampToEnds(float o) const {
    return std::clamp(o, lowEnd(), highEnd());
}

// Past an end the content moves at half the finger's pace, so 30 points past give 15. Without
// bounce k is 0, which pins it to the end.
float ScrollView::resisted(float finger) const {
    const float k = bounce_ ? kResistance : 0;
    if (finger > highEnd()) return highEnd() + (finger - highEnd()) * k;
    if (finger < lowEnd()) return lowEnd() - (lowEnd() - finger) * k;
    return finger;
}

// The inverse of resisted(). Without bounce there is nothing to undo past an end, so the offset is
// returned unchanged.
float ScrollView::unresisted(float o) const {
    if (!bounce_) return o;
    if (o > highEnd()) return highEnd() + (o - highEnd()) / kResistance;
    if (o < lowEnd()) return lowEnd() - (lowEnd() - o) / kResistance;
    return o;
}

float ScrollView::along(Vec2 v) const {
    return direction_ == ScrollDirection::Vertical ? v.y : v.x;
}

// Fires on arrival only: the flags stay set while the content rests at an end or goes past it.
// They are updated before any handler runs, and also when report is false. Content that fits is at
// both ends at once.
void ScrollView::noteEnds(bool report) {
    const float o = offset();
    const bool atLow = o <= lowEnd() + kEndSlack;
    const bool atHigh = o >= highEnd() - kEndSlack;
    const bool arrivedLow = atLow && !atLowEnd_;
    const bool arrivedHigh = atHigh && !atHighEnd_;
    atLowEnd_ = atLow;
    atHighEnd_ = atHigh;
    if (!report) return;
    const bool vertical = direction_ == ScrollDirection::Vertical;
    if (arrivedLow) fire(vertical ? ScrollEvent::ScrollToTop : ScrollEvent::ScrollToRight);
    if (arrivedHigh) fire(vertical ? ScrollEvent::ScrollToBottom : ScrollEvent::ScrollToLeft);
}

void ScrollView::fire(ScrollEvent event) {
    // A copy: the handler may replace itself.
    if (auto handler = onEvent_) handler(this, event);
}

// ---- Helpers for widgets ----

ScrollView* enclosingScrollView(const Node* node) {
    // Starts at the parent, so a scroll view passed in finds the next one out, as unclippedAt()
    // needs.
    for (Node* p = node ? node->parent() : nullptr; p; p = p->parent())
        if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
    return nullptr;
}

bool isShownWithAncestors(const Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// The node's own window is not tested, which is why beginTouch() also calls viewContains().
bool unclippedAt(const Node* node, Vec2 worldPoint) {
    for (ScrollView* view = enclosingScrollView(node); view; view = enclosingScrollView(view))
        if (view->isClippingEnabled() && !view->viewContains(worldPoint)) return false;
    return true;
}

}  // namespace eng::ui
