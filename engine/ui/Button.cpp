// Buttons: hit testing, the touch events, zoom on press, and passing touches
// on to an enclosing scroll view.
#include "ui/Button.h"

#include "core/Input.h"
#include "ui/ScrollView.h"

namespace eng::ui {

std::unique_ptr<Button> Button::create(const std::string& picture) {
    return std::make_unique<Button>(picture);
}

Button::Button(const std::string& picture) : Sprite(picture) {
    auto listener = std::make_unique<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](const Touch& t) { return touchBegan(t); };
    listener->onMoved = [this](const Touch& t) { touchMoved(t); };
    listener->onEnded = [this](const Touch& t) { touchEnded(t); };
    listener->onCancelled = [this](const Touch& t) { touchCancelled(t); };
    addTouchListener(std::move(listener));
}

bool Button::hitTest(Vec2 worldPoint) const {
    const Size s = contentSize();
    if (s.width <= 0 || s.height <= 0) return false;
    return containsWorldPoint(worldPoint) && unclippedAt(this, worldPoint);
}

// The flag is cleared before the report, so a handler that calls cancelTouch() again causes no
// second Cancelled.
void Button::cancelTouch() {
    if (!pressed_) return;
    pressed_ = false;
    setHighlighted(false);
    report(ButtonEvent::Cancelled);
}

bool Button::touchBegan(const Touch& touch) {
    pressed_ = false;
    if (!enabled_ || !isShownWithAncestors(this) || !hitTest(touch.location)) return false;
    pressed_ = true;
    // The rest scale has to be read before setHighlighted() enlarges the button, or the release
    // would restore the wrong size.
    restScaleX_ = scaleX();
    restScaleY_ = scaleY();
    if (ScrollView* view = enclosingScrollView(this)) view->childTouchBegan(touch);
    setHighlighted(true);
    report(ButtonEvent::Began);
    return true;
}

void Button::touchMoved(const Touch& touch) {
    // The scroll view hears every move of the touch, even once the button has
    // let it go, since it cannot claim the touch itself.
    ScrollView* view = enclosingScrollView(this);
    const bool scrolling = view && view->childTouchMoved(touch);
    if (!pressed_) return;
    if (scrolling) {
        cancelTouch();
        return;
    }
    setHighlighted(hitTest(touch.location));
    report(ButtonEvent::Moved);
}

void Button::touchEnded(const Touch& touch) {
    if (ScrollView* view = enclosingScrollView(this)) view->childTouchEnded(touch);
    if (!pressed_) return;
    pressed_ = false;
    // Tested before setHighlighted() puts the rest scale back, so the release is judged against
    // the button as it stands under the finger.
    const bool onButton = hitTest(touch.location);
    setHighlighted(false);
    report(onButton ? ButtonEvent::Ended : ButtonEvent::Cancelled);
}

void Button::touchCancelled(const Touch& touch) {
    if (ScrollView* view = enclosingScrollView(this)) view->childTouchCancelled(touch);
    // Does nothing if a scroll has already cancelled the press, so the handler hears Cancelled
    // once.
    cancelTouch();
}

// Called on every move, so zoomed_ guards against repeated scaling, and the zoom is worked out
// from the rest scale and never piles up: 0.5 goes to 0.55 and back to 0.5. Switching off looks at
// zoomed_ rather than zoomOnPress_, so the scale is restored even if the option was turned off
// during the press.
void Button::setHighlighted(bool on) {
    highlighted_ = on;
    if (on && zoomOnPress_ && !zoomed_) {
        setScale(restScaleX_ * kPressZoom, restScaleY_ * kPressZoom);
        zoomed_ = true;
    } else if (!on && zoomed_) {
        setScale(restScaleX_, restScaleY_);
        zoomed_ = false;
    }
}

void Button::report(ButtonEvent event) {
    // A copy: the handler may replace itself.
    if (auto handler = onTouch_) handler(this, event);
}

}  // namespace eng::ui
