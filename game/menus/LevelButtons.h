// The level buttons every level chooser shows: the "new_level_%d.png" picture
// with the level as its tag, its animated "new" tag, and the horizontal strip
// of all seven that the between-level loading and the exit pop-up share.
#pragma once

#include <array>
#include <string>

#include "core/Sprite.h"
#include "menus/LevelPlays.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace levelbuttons {

// A button of `level`, scaled by (sx, sy), reporting to `onTouch`.
std::unique_ptr<eng::ui::Button> create(int level, float sx, float sy,
                                        eng::ui::Button::TouchCallback onTouch);

// The "new" tag on `button`: "<prefix>1.png" at (w / 2 − dx, h / 2 + 130) of the
// button's own space, looping through its three pictures at 0.16 s each, and
// hidden once the button's level has been played.
eng::Sprite* addNewTag(eng::ui::Button* button, const std::string& prefix, float dx, float scale);

struct Strip {
    eng::ui::ScrollView* view = nullptr;
    // Indexed by level − 1.
    std::array<eng::ui::Button*, levelplays::kLevels> buttons{};
};

// The 768 × 290 strip centred at (384, 120) on a 1900 × 300 inner area, its
// buttons in the slots least played first (LevelValue as last read).
Strip addStrip(eng::Node* parent, eng::ui::Button::TouchCallback onTouch);
// Where slot `i` (0 … 6) of a strip puts a button's centre.
eng::Vec2 stripSlot(int i);

// A level button of a pop-up over a treatment scene: the pop-up's ads go,
// the play is counted, and the level starts on an empty scene stack, so the
// scene paused under the pop-up goes too however often the player jumps.
void leavePopUpForLevel(int level);

}  // namespace levelbuttons
