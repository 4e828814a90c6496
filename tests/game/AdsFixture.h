// A recording host installed for each test, the default host settings, no
// ad-call observer and fresh game-wide variables; a phone-sized view.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdCalls.h"
#include "ads/HostSettings.h"
#include "ads/RecordingHostBridge.h"
#include "core/Director.h"
#include "shell/GameState.h"

namespace adstest {

class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetGameState();
        setHostSettings({});
        setAdCallObserver(nullptr);
        host = installHostBridge(std::make_unique<RecordingHostBridge>());
        eng::Director::instance().reset();
        useScreen(1080, 1920);
    }
    void TearDown() override {
        setHostBridge(nullptr);
        setAdCallObserver(nullptr);
        setHostSettings({});
        resetGameState();
        eng::Director::instance().reset();
    }

    // A device of w × h pixels showing the 768 × 1024 design space, exact fit.
    static void useScreen(float w, float h) {
        eng::Director& d = eng::Director::instance();
        d.setFrameSize({w, h});
        d.setDesignResolutionExactFit({768, 1024});
    }

    // Every observer line from now on.
    std::vector<std::string>& observeLines() {
        setAdCallObserver([this](const std::string& line) { lines.push_back(line); });
        return lines;
    }

    RecordingHostBridge* host = nullptr;
    std::vector<std::string> lines;
};

}  // namespace adstest
