// A picture that reports the touches on it: Began, Moved, and at the end either
// Ended (released on the button) or Cancelled (released off it, or the touch
// was taken away). It takes a touch only when the touch begins on its picture
// while it and all its ancestors are visible and it is enabled, and then
// swallows it, so nothing below sees that touch.
//
// Inside a scroll view the button passes its touch on to the nearest one
// (see ScrollView.h): a drag that starts on the button still scrolls, and once
// it does the button reports Cancelled and ignores the rest of the touch. A
// clipping scroll view also keeps the button from taking touches outside its
// window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Math.h"
#include "core/Sprite.h"

namespace eng {
struct Touch;
}

namespace eng::ui {

enum class ButtonEvent { Began, Moved, Ended, Cancelled };

class Button : public Sprite {
  public:
    using TouchCallback = std::function<void(Button*, ButtonEvent)>;

    static constexpr float kPressZoom = 1.1f;

    // The content size is the picture's size; an unknown picture gives a
    // button of size zero that no touch can hit.
    static std::unique_ptr<Button> create(const std::string& picture);
    explicit Button(const std::string& picture);

    void setTouchCallback(TouchCallback callback) { onTouch_ = std::move(callback); }

    // A disabled button lets new touches through to what is below it. A touch
    // it already holds goes on to its end, so a handler may disable the button
    // it was called for.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Zoom on press: kPressZoom times the scale the button had when the touch
    // began, while the finger is over it. Off by default, since the game runs
    // its own press animations.
    void setZoomOnPress(bool on) { zoomOnPress_ = on; }
    bool zoomsOnPress() const { return zoomOnPress_; }

    // The button holds a touch that has not been cancelled.
    bool isPressed() const { return pressed_; }
    // ...and the finger is over the button right now.
    bool isHighlighted() const { return highlighted_; }

    // The world point (design points) is on the picture and no clipping
    // scroll view above hides it there.
    bool hitTest(Vec2 worldPoint) const;

    // Ends the held touch as Cancelled; the rest of that touch is ignored.
    void cancelTouch();

  private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    void setHighlighted(bool on);
    void report(ButtonEvent event);

    TouchCallback onTouch_;
    bool enabled_ = true;
    bool zoomOnPress_ = false;
    bool pressed_ = false;
    bool highlighted_ = false;
    bool zoomed_ = false;
    float restScaleX_ = 1, restScaleY_ = 1;
};

}  // namespace eng::ui
