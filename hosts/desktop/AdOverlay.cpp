// Drawing and clicking the simulated ads.
#include "AdOverlay.h"

#include <algorithm>
#include <string>

#include "ads/SimulatedAdSdk.h"
#include "render/gles2/GlesRenderer.h"

using eng::Color4B;
using eng::Rect;
using eng::Size;
using eng::Vec2;

namespace {

// A box given from the top-left corner, in the renderer's y-up pixels.
Rect fromTop(float left, float top, float w, float h, Size frame) {
    // With a frame 1000 high, a box 50 high placed 100 from the top gets y = 1000 - 100 - 50 =
    // 850, its lower edge.
    return {left, frame.height - top - h, w, h};
}

void box(eng::GlesRenderer& r, const Rect& at, Color4B fill, const std::string& text,
         float textPixels, Color4B ink = {255, 255, 255, 255}) {
    // The dark rectangle covers the full area and the fill goes over it inset by 2 pixels a side,
    // which leaves a border.
    r.drawRect(at, {20, 20, 20, 200});
    r.drawRect({at.minX() + 2, at.minY() + 2, at.size.width - 4, at.size.height - 4}, fill);
    if (!text.empty())
        r.drawText(text, "", textPixels, eng::AffineTransform::translation(at.minX(), at.minY()),
                   at.size, eng::TextAlign::Center, ink);
}

}  // namespace

// Copies the SDK's state into the flags that draw and press read, so a full-screen card appears or
// takes clicks only after an update has seen it start.
void AdOverlay::update(double seconds) {
    if (!sdk_) return;
    if (sdk_->interstitialShowing() && !interstitial_) {
        interstitial_ = true;
        interstitialShown_ = 0;
    }
    if (interstitial_) {
        interstitialShown_ += seconds;
        // The card ends when its time is up or when the SDK has already stopped showing it; either
        // way the flag drops, so the next interstitial starts its time from zero.
        if (interstitialShown_ >= kInterstitialSeconds || !sdk_->interstitialShowing()) {
            sdk_->closeInterstitial();
            interstitial_ = false;
        }
    }
    // After a press on Complete the SDK may still report the video as playing; videoCompleted_
    // keeps the card from coming back until the SDK reports that it has stopped.
    if (sdk_->rewardedVideoPlaying() && !videoCompleted_) video_ = true;
    if (!sdk_->rewardedVideoPlaying()) {
        video_ = false;
        videoCompleted_ = false;
    }
}

bool AdOverlay::cardUp() const {
    return interstitial_ || video_;
}

// Shared by draw and press so the picture and the click area agree. A 600 by 1000 frame gives a
// button 300 by 70 at (150, 250), with y counted from the bottom.
Rect AdOverlay::completeButton(Size frame) const {
    const float w = frame.width * 0.5f, h = std::max(frame.height * 0.07f, 30.0f);
    return {(frame.width - w) * 0.5f, frame.height * 0.25f, w, h};
}

// Takes a point with y counted down from the top. True means a card used the press, so the caller
// can keep it from the game.
bool AdOverlay::press(Vec2 pixels, Size frame) {
    if (interstitial_) {
        sdk_->closeInterstitial();
        interstitial_ = false;
        return true;
    }
    if (video_) {
        const Vec2 up{pixels.x, frame.height - pixels.y};
        if (completeButton(frame).contains(up)) {
            video_ = false;
            videoCompleted_ = true;
        }
        // A press beside the button is still used up, because the card covers the whole frame.
        return true;
    }
    return false;
}

void AdOverlay::draw(eng::GlesRenderer& r, Size frame) const {
    if (!sdk_) return;
    r.beginOverlay(frame);
    const float unit = frame.height / 1024.0f;  // about one design point
    const float small = std::max(14.0f * unit, 9.0f);

    if (sdk_->banner() != SimulatedAdSdk::Banner::Hidden && sdk_->bannerHeight() > 0) {
        const float h = static_cast<float>(sdk_->bannerHeight());
        const float top = sdk_->banner() == SimulatedAdSdk::Banner::Top ? 0 : frame.height - h;
        box(r, fromTop(0, top, frame.width, h, frame), {70, 110, 170, 235}, "Banner ad",
            std::clamp(h * 0.4f, 8.0f, 28.0f));
    }
    if (sdk_->iconShown()) {
        const IconAdRect i = sdk_->iconRect();
        box(r,
            fromTop(static_cast<float>(i.left), static_cast<float>(i.top),
                    static_cast<float>(i.width), static_cast<float>(i.height), frame),
            {230, 150, 40, 220}, "Icon ad", small);
    }
    if (sdk_->rectangleBannerShown()) {
        // On a 768 by 1024 frame the unit is 1, so the width is min(614.4, 480) = 480 and the
        // height 400.
        const float w = std::min(frame.width * 0.8f, 300.0f * unit * 1.6f);
        const float h = w * 250.0f / 300.0f;
        const int pos = sdk_->rectangleBannerPosition();
        const float top = pos == 0   ? frame.height * 0.12f
                          : pos == 2 ? frame.height * 0.95f - h
                                     : (frame.height - h) * 0.5f;
        box(r, fromTop((frame.width - w) * 0.5f, top, w, h, frame), {120, 80, 170, 225},
            "Rectangle banner", small * 1.4f);
    }
    if (sdk_->nativeAdsShown()) {
        const float h = frame.height * 0.12f;
        box(r, fromTop(frame.width * 0.05f, frame.height * 0.86f - h, frame.width * 0.9f, h, frame),
            {60, 150, 110, 225}, "Native ad", small * 1.4f);
    }
    // The full-frame cards are drawn after the banners, icon and native ad so that they cover
    // them.
    if (interstitial_) {
        box(r, {0, 0, frame.width, frame.height}, {30, 40, 70, 245},
            "Interstitial ad\n(click to close)", 36 * unit);
    }
    if (video_) {
        box(r, {0, 0, frame.width, frame.height}, {60, 20, 60, 245}, "Rewarded video", 40 * unit);
        const Rect b = completeButton(frame);
        box(r, b, {60, 170, 80, 255}, "Complete", b.size.height * 0.45f);
    }
    r.endFrame();
}
