/*
 * Keeps a caller's point at the finger: one listener converts each began, moved and ended location
 * into the screen's space, and the began phase then lets the optional callback decide on the
 * claim.
 */
#include "shell/TouchPoint.h"

#include <memory>

void trackTouchPoint(eng::Node& screen, eng::Vec2& touchPoint, bool swallow,
                     std::function<bool(const eng::Touch&)> onBegan) {
    auto touch = std::make_unique<eng::TouchListener>();
    touch->swallow = swallow;
    // The lambdas hold bare pointers, so the screen and the point must outlive the listener.
    eng::Node* node = &screen;
    eng::Vec2* point = &touchPoint;
    // The point is written before the callback runs, so the callback can already test buttons
    // against it.
    touch->onBegan = [node, point, onBegan = std::move(onBegan)](const eng::Touch& t) {
        *point = node->convertToNodeSpace(t.location);
        return onBegan ? onBegan(t) : true;
    };
    touch->onMoved = [node, point](const eng::Touch& t) {
        *point = node->convertToNodeSpace(t.location);
    };
    touch->onEnded = [node, point](const eng::Touch& t) {
        *point = node->convertToNodeSpace(t.location);
    };
    screen.addTouchListener(std::move(touch));
}
