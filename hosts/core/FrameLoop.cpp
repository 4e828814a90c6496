#include "FrameLoop.h"

#include <algorithm>

#include "AdHost.h"
#include "AdOverlay.h"
#include "core/Director.h"
#include "render/gles2/GlesRenderer.h"
#include "shell/AppDelegate.h"

using eng::Director;
using eng::HostEvent;

FrameLoop::FrameLoop(AppDelegate& app, eng::GlesRenderer& renderer, AdOverlay* cards)
    : app_(app), renderer_(renderer), cards_(cards) {}

bool FrameLoop::cardUp() const {
    return cards_ && cards_->cardUp();
}

void FrameLoop::handle(const HostEvent& e) {
    Director& d = Director::instance();
    switch (e.kind) {
        case HostEvent::Kind::Touch:
            if (cards_)
                cards_->touch(e.phase, e.pixels);
            else
                d.touchWindow(e.phase, e.pixels);
            break;
        case HostEvent::Kind::Back:
            if (cards_) {
                cards_->back();
            } else {
                d.key(eng::KeyCode::Back, true);
                d.key(eng::KeyCode::Back, false);
            }
            break;
        case HostEvent::Kind::Background:
            away_ = true;
            // A finger cannot stay down while the game is away.
            if (d.input().touchActive()) d.touch(eng::TouchPhase::Cancelled, {});
            break;
        case HostEvent::Kind::Foreground:
            away_ = false;
            resumed_ = true;
            break;
        case HostEvent::Kind::None:
        case HostEvent::Kind::Resized:
        case HostEvent::Kind::Quit:
            return;
    }
    updateBackground();
}

void FrameLoop::updateBackground() {
    const bool want = away_ || cardUp();
    if (want == background_) return;
    background_ = want;
    if (background_)
        app_.applicationDidEnterBackground();
    else
        app_.applicationWillEnterForeground();
}

bool FrameLoop::step() {
    Director::instance().tick(static_cast<float>(kStep));
    // The SDK's callbacks wait while its card covers the game.
    if (!cardUp()) adhost::pump();
    // A card the game just opened sends it to the background first.
    if (cards_) cards_->update(0);
    return !cardUp();
}

bool FrameLoop::advance(double elapsed) {
    // The time spent away is not the game's.
    if (resumed_) elapsed = 0;
    resumed_ = false;
    if (cards_) cards_->update(elapsed);
    updateBackground();
    if (background_ && !cardUp()) {
        // Away: no steps and no frames until the window comes back.
        accumulated_ = 0;
        resumed_ = true;
        return false;
    }
    accumulated_ = std::min(accumulated_ + std::max(0.0, elapsed), kMaxCatchUp);
    // Only the last state is drawn, not every step on the way to it.
    renderer_.setEnabled(false);
    while (accumulated_ >= kStep && !stopped_) {
        accumulated_ -= kStep;
        if (!step()) break;
    }
    renderer_.setEnabled(true);
    return true;
}

void FrameLoop::stepBy(int steps) {
    renderer_.setEnabled(false);
    for (int i = 0; i < steps && !stopped_; ++i) {
        step();
        if (cards_) cards_->update(kStep);
        updateBackground();
    }
    renderer_.setEnabled(true);
}

void FrameLoop::draw() {
    Director& d = Director::instance();
    d.render();
    if (cards_) cards_->draw(renderer_, d.frameSize());
}
