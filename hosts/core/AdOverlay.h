// The simulated ad SDK made visible over the game: the top banner strip, the
// interstitial card (closed by a click or after 3 s), the rewarded video card
// with its Complete button, and the icon ad, rectangle banner and native ads
// as labelled boxes. Works in window pixels, top-left origin.
#pragma once

#include <cstdint>
#include <string>

#include "core/Input.h"
#include "core/Math.h"

class SimulatedAdSdk;
namespace eng {
class GlesRenderer;
}

class AdOverlay {
  public:
    static constexpr double kInterstitialSeconds = 3.0;

    explicit AdOverlay(SimulatedAdSdk* sdk) : sdk_(sdk) {}

    // Without cards none covers the game and takes its touches, as on the
    // headless host; the banner and the boxes are still drawn.
    void setCards(bool shown) { cards_ = shown; }

    // Picks up cards the game opened and times the interstitial out.
    void update(double seconds);
    // A card covers the game: it is in the background meanwhile and the SDK's
    // callbacks wait.
    bool cardUp() const;
    // A press while a card is up; returns true when the overlay took it.
    bool press(eng::Vec2 pixels, eng::Size frame);
    // The host's finger (window pixels) and back key: while a card is up a
    // press goes to the card and the rest is dropped, else all goes to the game.
    void touch(eng::TouchPhase phase, eng::Vec2 pixels);
    void back();

    void draw(eng::GlesRenderer& renderer, eng::Size frame) const;

    // The running game's frame with the installed SDK's ads over it, as the
    // window shows them.
    static void drawGameAndAds(eng::GlesRenderer& renderer);
    // That frame as a PNG file at `path` (its folder made as needed), drawn
    // by a renderer that otherwise draws nothing; false with `error` set.
    using PngWriter = bool (*)(const std::string& path, int width, int height, const uint8_t* rgba);
    static bool writeScreenshot(eng::GlesRenderer& renderer, const std::string& path,
                                PngWriter writePng, std::string& error);
    // Where the rectangle banner (by the game's position code) and the native
    // ads are drawn, in the renderer's y-up window pixels.
    static eng::Rect rectangleBannerBox(int position, eng::Size frame);
    static eng::Rect nativeAdBox(eng::Size frame);

  private:
    eng::Rect completeButton(eng::Size frame) const;

    SimulatedAdSdk* sdk_;
    bool cards_ = true;
    bool interstitial_ = false;
    double interstitialShown_ = 0;
    bool video_ = false;
    bool videoCompleted_ = false;
};
