// A level running under its level-complete panel, with stand-ins for every
// level and for patient selection, and the two pop-ups one press away.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "LevelStandIns.h"
#include "MiniTreatment.h"
#include "core/AudioEngine.h"
#include "core/Node.h"
#include "shell/coin_panal.h"

namespace game::testing {

class PopUpTest : public MiniTreatmentTest {
  protected:
    void SetUp() override {
        MiniTreatmentTest::SetUp();
        audio_->clearCalls();
        adLines_.clear();
        sceneEvents_.clear();
    }

    // The panel's Play Games button; the pop-up runs from the next tick.
    void pressPlayGames() {
        tap(160, 963);
        tick();
    }
    // The panel's back key, once its keys are live.
    void pressBack() {
        wait(1.6);
        adLines_.clear();
        back();
        tick();
    }
    coin_panal* runningPanel() const {
        auto* level = runningLayer<MiniTreatment>();
        return level ? level->panel() : nullptr;
    }
    void tapNode(const eng::Node* node) {
        const eng::Vec2 at = worldCentre(node);
        tap(at.x, at.y);
    }
    // The effect pauses, resumes and stops since the last call, as trace lines.
    std::vector<std::string> takeEffectControls() {
        std::vector<std::string> out;
        for (const auto& c : audio_->takeCalls()) {
            using K = eng::AudioCall::Kind;
            if (c.kind == K::EffectPauseAll || c.kind == K::EffectResumeAll ||
                c.kind == K::EffectStopAll)
                out.push_back(eng::traceLine(c));
        }
        return out;
    }
    static size_t depth() { return eng::Director::instance().sceneStackDepth(); }

    ScopedLevelScenes levels;
    ScopedScreen patients{"character_selection"};
};

// The first `n` lines: a screen's own calls, before those of the scene it opens.
inline std::vector<std::string> firstLines(const std::vector<std::string>& lines, size_t n) {
    return {lines.begin(), lines.begin() + static_cast<long>(std::min(n, lines.size()))};
}

}  // namespace game::testing
