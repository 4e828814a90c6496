// The icon-ad box in screen pixels.
#include "ads/IconAdRect.h"

#include <climits>
#include <cmath>

#include "core/Director.h"

namespace {

// Maps a box in design points to whole pixels, working in double and clamping before the cast,
// because casting NaN or an out-of-range double to int is undefined behaviour.
int truncateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

ScreenMapping ScreenMapping::current() {
    const eng::Director& d = eng::Director::instance();
    return {d.frameSize(), d.winSize(), d.viewScaleX(), d.viewScaleY()};
}

IconAdRect iconAdScreenRect(float x, float y, float w, float h, const ScreenMapping& view) {
    const double kx = view.scaleX;
    const double ky = view.scaleY;
    const double left = view.frame.width / 2.0 + (x - w / 2.0 - view.win.width / 2.0) * kx;
    // Points grow upwards and pixels downwards, hence the minus. With frame height 800, window
    // height 400 and scale 2, y 300 and h 100 give 400 - (350 - 200) * 2 = 100.
    const double top = view.frame.height / 2.0 - (y + h / 2.0 - view.win.height / 2.0) * ky;
    return {truncateToInt(left), truncateToInt(top), truncateToInt(w * kx), truncateToInt(h * ky)};
}
