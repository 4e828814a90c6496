// The clock of the hosts that draw (the window, the page): Director::tick(1/60)
// as often as real time asks, at most a quarter second made up after a stall,
// the application sent to the background while the window is away or an ad
// card covers the game, the SDK's callbacks delivered only while no card is
// up, and the host's events passed on through the ad cards.
#pragma once

#include "core/HostEvent.h"

class AppDelegate;
class AdOverlay;
namespace eng {
class GlesRenderer;
}

class FrameLoop {
  public:
    static constexpr double kStep = 1.0 / 60.0;
    // After a stall (a dragged window, a hidden tab, a debugger) the game
    // does not race to catch up: at most this much time is made up.
    static constexpr double kMaxCatchUp = 0.25;

    // `cards` may be null: then no card covers the game, as on the headless host.
    FrameLoop(AppDelegate& app, eng::GlesRenderer& renderer, AdOverlay* cards);

    // Touches, the back key, background and foreground; the rest is the shell's.
    void handle(const eng::HostEvent& event);
    // Moves the game on by `elapsed` seconds of real time. False while the
    // game is away with no card up: nothing to draw, and the shell may sleep.
    bool advance(double elapsed);
    // `steps` fixed steps at once, the cards timed by them (a test's clock).
    void stepBy(int steps);
    // The game asked to end: no step after this one.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    // The frame and the ad cards over it.
    void draw();

  private:
    bool cardUp() const;
    // One fixed step; false when a card the game just opened covers it.
    bool step();
    void updateBackground();

    AppDelegate& app_;
    eng::GlesRenderer& renderer_;
    AdOverlay* cards_;
    bool away_ = false;
    bool background_ = false;
    bool stopped_ = false;
    bool resumed_ = false;  // the next elapsed time was spent away
    double accumulated_ = 0;
};
