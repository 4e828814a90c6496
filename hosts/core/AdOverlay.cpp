// Drawing and clicking the simulated ads.
#include "AdOverlay.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "AdHost.h"
#include "ads/SimulatedAdSdk.h"
#include "core/Director.h"
#include "render/gles2/GlesRenderer.h"

using eng::Color4B;
using eng::Rect;
using eng::Size;
using eng::Vec2;

namespace {

// A box given from the top-left corner, in the renderer's y-up pixels.
Rect fromTop(float left, float top, float w, float h, Size frame) {
    // The renderer measures y from the bottom edge, so the lower edge of the box is what remains
    // below it: in a frame 1024 high, a box 100 high at top 0 gets y = 924.
    return {left, frame.height - top - h, w, h};
}

void box(eng::GlesRenderer& r, const Rect& at, Color4B fill, const std::string& text,
         float textPixels, Color4B ink = {255, 255, 255, 255}) {
    // The dark rectangle covers the whole box and the fill then covers all but its outer 2 pixels,
    // which leaves a border. In the other order the dark one would lie over the fill.
    r.drawRect(at, {20, 20, 20, 200});
    r.drawRect({at.minX() + 2, at.minY() + 2, at.size.width - 4, at.size.height - 4}, fill);
    if (!text.empty())
        r.drawText(text, "", textPixels, eng::AffineTransform::translation(at.minX(), at.minY()),
                   at.size, eng::TextAlign::Center, ink);
}

// Where an ad would sit over the game: a bold outline around a light veil of
// its colour, so what the game draws beneath stays in sight, and its label on
// a solid chip in the top left corner.
void frameBox(eng::GlesRenderer& r, const Rect& at, Color4B colour, const std::string& label,
              float textPixels) {
    // The outline is 4% of the shorter side, held between 2 and 4 pixels: a strip 80 high gets
    // 3.2, and from 100 up it stays at 4.
    const float edge = std::clamp(std::min(at.size.width, at.size.height) * 0.04f, 2.0f, 4.0f);
    const Color4B line{colour.r, colour.g, colour.b, 235};
    r.drawRect(
        {at.minX() + edge, at.minY() + edge, at.size.width - 2 * edge, at.size.height - 2 * edge},
        {colour.r, colour.g, colour.b, 56});
    // The top and bottom bars take the full width and the side bars fit between them. The colour
    // is slightly see-through, so corners painted twice would come out denser than the rest of the
    // line.
    r.drawRect({at.minX(), at.minY(), at.size.width, edge}, line);
    r.drawRect({at.minX(), at.maxY() - edge, at.size.width, edge}, line);
    r.drawRect({at.minX(), at.minY() + edge, edge, at.size.height - 2 * edge}, line);
    r.drawRect({at.maxX() - edge, at.minY() + edge, edge, at.size.height - 2 * edge}, line);
    // The chip may not grow past the inside of the outline. Its width is an estimate of 0.62 of
    // the text size for each byte of the label, plus 12: "Banner ad" at 20 pixels gives 0.62 * 20
    // * 9 + 12 = 123.6.
    const float chipH = std::min(textPixels * 1.5f, at.size.height - 2 * edge);
    const float chipW = std::min(at.size.width - 2 * edge,
                                 textPixels * 0.62f * static_cast<float>(label.size()) + 12);
    const Rect chip{at.minX() + edge, at.maxY() - edge - chipH, chipW, chipH};
    r.drawRect(chip, line);
    // An uncut chip is 1.5 times the text size, and 0.7 of that is 1.05, so the text keeps its
    // size. It shrinks only when a low box has cut the chip's height.
    r.drawText(label, "", std::min(textPixels, chipH * 0.7f),
               eng::AffineTransform::translation(chip.minX(), chip.minY()), chip.size,
               eng::TextAlign::Center, {255, 255, 255, 255});
}

}  // namespace

// Position 0 is near the top, 2 near the bottom, and any other code gets the middle place. In a
// 768 x 1024 frame the box is 360 x 300, with its top at 122.88, 672.8 or 214.
Rect AdOverlay::rectangleBannerBox(int position, Size frame) {
    // 300 x 250 ad points, at 1.2 design points each.
    const float unit = frame.height / 1024.0f;
    const float w = std::min(frame.width * 0.8f, 360.0f * unit);
    // The height follows from the width already limited, so a narrow frame shrinks the box without
    // changing its 300 : 250 shape.
    const float h = w * 250.0f / 300.0f;
    // In the middle it fills the space the exit question's card keeps for it,
    // above the question and its answers.
    const float top = position == 0   ? frame.height * 0.12f
                      : position == 2 ? frame.height * 0.95f - h
                                      : 214.0f * unit;
    return fromTop((frame.width - w) * 0.5f, top, w, h, frame);
}

Rect AdOverlay::nativeAdBox(Size frame) {
    // Along the top of the screen, above what the menus showing it offer: the
    // patients and levels sit in the lower part, and no top banner is shown.
    const float h = frame.height * 0.11f;
    // In a 768 x 1024 frame this is a box 691.2 wide and 112.64 high, 38.4 from the left and 15.36
    // from the top.
    return fromTop(frame.width * 0.05f, frame.height * 0.015f, frame.width * 0.9f, h, frame);
}

// Compares the SDK's state with the overlay's own flags, which are what cardUp(), press() and
// draw() go by. With 0 seconds it picks up new cards without moving the timer on.
void AdOverlay::update(double seconds) {
    if (!sdk_ || !cards_) return;
    // The timer restarts only when the card is first seen. The seconds of this same call already
    // count towards it, as the next block adds them.
    if (sdk_->interstitialShowing() && !interstitial_) {
        interstitial_ = true;
        interstitialShown_ = 0;
    }
    if (interstitial_) {
        interstitialShown_ += seconds;
        // The card goes after its 3 seconds, or earlier when the SDK no longer shows the ad.
        if (interstitialShown_ >= kInterstitialSeconds || !sdk_->interstitialShowing()) {
            sdk_->closeInterstitial();
            interstitial_ = false;
        }
    }
    // Pressing Complete changes only the flags here, so the SDK can still report the video as
    // playing. videoCompleted_ keeps the card from coming back until that report ends, which also
    // readies both flags for the next video.
    if (sdk_->rewardedVideoPlaying() && !videoCompleted_) video_ = true;
    if (!sdk_->rewardedVideoPlaying()) {
        video_ = false;
        videoCompleted_ = false;
    }
}

bool AdOverlay::cardUp() const {
    // A card the SDK has opened counts only once update() has seen it.
    return interstitial_ || video_;
}

Rect AdOverlay::completeButton(Size frame) const {
    // In a 768 x 1024 frame the button is 384 x 71.68, its lower edge 256 above the bottom. The
    // floor of 30 pixels keeps it large enough to hit in a small frame.
    const float w = frame.width * 0.5f, h = std::max(frame.height * 0.07f, 30.0f);
    return {(frame.width - w) * 0.5f, frame.height * 0.25f, w, h};
}

// Under a card only the start of a touch matters; its moves and its end are dropped, so one click
// gives one press.
void AdOverlay::touch(eng::TouchPhase phase, Vec2 pixels) {
    eng::Director& d = eng::Director::instance();
    if (!cardUp())
        d.touchWindow(phase, pixels);
    else if (phase == eng::TouchPhase::Began)
        press(pixels, d.frameSize());
}

void AdOverlay::back() {
    if (cardUp()) return;
    // The host reports the back key as a single event, while the game takes a press and a release.
    eng::Director::instance().key(eng::KeyCode::Back, true);
    eng::Director::instance().key(eng::KeyCode::Back, false);
}

bool AdOverlay::press(Vec2 pixels, Size frame) {
    if (interstitial_) {
        sdk_->closeInterstitial();
        interstitial_ = false;
        return true;
    }
    if (video_) {
        // Touches count y from the top and the button from the bottom, so y is turned over first:
        // at height 1024 a press at 750 becomes 274, inside the button's 256 to 327.68.
        const Vec2 up{pixels.x, frame.height - pixels.y};
        if (completeButton(frame).contains(up)) {
            video_ = false;
            videoCompleted_ = true;
        }
        // A press beside the button is taken too, but leaves the video card up.
        return true;
    }
    return false;
}

void AdOverlay::draw(eng::GlesRenderer& r, Size frame) const {
    if (!sdk_) return;
    // All drawing below must stay between beginOverlay() and endFrame(). The ad boxes come first
    // and the cards last, so that a card covers them.
    r.beginOverlay(frame);
    const float unit = frame.height / 1024.0f;  // about one design point
    const float small = std::max(14.0f * unit, 9.0f);

    if (sdk_->banner() != SimulatedAdSdk::Banner::Hidden && sdk_->bannerHeight() > 0) {
        const float h = static_cast<float>(sdk_->bannerHeight());
        // The SDK's height is used as window pixels. A strip 100 high starts at 0 for a top
        // banner, else at 924 in a frame 1024 high.
        const float top = sdk_->banner() == SimulatedAdSdk::Banner::Top ? 0 : frame.height - h;
        frameBox(r, fromTop(0, top, frame.width, h, frame), {70, 110, 170, 255}, "Banner ad",
                 std::clamp(h * 0.3f, 8.0f, 22.0f));
    }
    if (sdk_->iconShown()) {
        const IconAdRect i = sdk_->iconRect();
        frameBox(r,
                 fromTop(static_cast<float>(i.left), static_cast<float>(i.top),
                         static_cast<float>(i.width), static_cast<float>(i.height), frame),
                 {230, 150, 40, 255}, "Icon ad", small);
    }
    if (sdk_->rectangleBannerShown())
        frameBox(r, rectangleBannerBox(sdk_->rectangleBannerPosition(), frame), {120, 80, 170, 255},
                 "Rectangle banner", small * 1.2f);
    if (sdk_->nativeAdsShown())
        frameBox(r, nativeAdBox(frame), {60, 150, 110, 255}, "Native ad", small * 1.2f);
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

void AdOverlay::drawGameAndAds(eng::GlesRenderer& renderer) {
    eng::Director& d = eng::Director::instance();
    d.render();
    AdOverlay ads(adhost::sdk());
    // A fresh overlay has seen no cards, so this call picks up those the SDK has open. No time
    // passes, so it cannot time an interstitial out, and the flags of the window's own overlay
    // stay as they are.
    ads.update(0);
    ads.draw(renderer, d.frameSize());
}

bool AdOverlay::writeScreenshot(eng::GlesRenderer& renderer, const std::string& path,
                                PngWriter writePng, std::string& error) {
    renderer.setEnabled(true);
    drawGameAndAds(renderer);
    // The pixels are read while the renderer is still enabled and are kept in a local, so it can
    // be turned off before the file is written.
    const auto pixels = renderer.readPixels();
    renderer.setEnabled(false);
    const std::filesystem::path file(path);
    std::error_code ec;
    // A failure to make the folder ends up in `ec` and goes no further; the result rests on
    // whether the file can be written. A bare file name has no parent and needs no folder.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!writePng(path, renderer.viewportWidth(), renderer.viewportHeight(), pixels.data())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
