// The moments of every menu screen, and of the level-complete panel, that a
// child looks at: each screen started on its own and played to that moment.
// Checks over what a screen shows run through this table; a level screen is
// one more row.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "LevelStandIns.h"
#include "core/Director.h"
#include "core/Input.h"
#include "shell/coin_panal.h"

namespace game::testing {

struct Moment {
    const char* what;
    const char* screen;
    // Brings the started screen to the moment, in game time and touches.
    std::function<void()> play;
};

namespace moments {

inline void wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
        eng::Director::instance().tick(1.0f / 60.0f);
}

inline void tap(eng::Vec2 p) {
    eng::Director::instance().touch(eng::TouchPhase::Began, p);
    wait(1.0 / 60);
    eng::Director::instance().touch(eng::TouchPhase::Ended, p);
    wait(1.0 / 60);
}

}  // namespace moments

inline const Moment kMenuMoments[] = {
    {"splash with its bar", "ZindleLoadingScreen", [] { moments::wait(2); }},
    {"title with Play arrived", "main_screen", [] { moments::wait(1.5); }},
    {"patients once the heading is in", "character_selection", [] { moments::wait(3); }},
    {"lock pop-up over a locked patient", "character_selection",
     [] {
         moments::wait(1);
         moments::tap(eng::Vec2{500, 120});
         moments::wait(0.7);
     }},
    {"levels scrolled to the top", "LevelScreen_New", [] { moments::wait(1.6); }},
    {"level pop-up", "PlayArea_NewScreen", [] { moments::wait(0.5); }},
    {"exit pop-up", "Exit_PopUp_Ad_View", [] { moments::wait(0.5); }},
    {"loading with its panel in", "Loading_AD", [] { moments::wait(1); }},
    {"level-complete panel with Next in", "coin_panal",
     [] {
         auto* panel = game::testing::runningLayer<coin_panal>();
         ASSERT_NE(panel, nullptr);
         panel->Enter_Next_Btn();
         // Through a whole pulse of Next.
         for (int i = 0; i < 6; ++i) moments::wait(0.2);
     }},
};

inline void PrintTo(const Moment& m, std::ostream* os) {
    *os << m.what;
}

// A test name made of the moment's words.
inline std::string momentName(const ::testing::TestParamInfo<Moment>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

}  // namespace game::testing
