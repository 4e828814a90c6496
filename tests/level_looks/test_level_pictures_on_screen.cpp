// What a child must see or tap while it is in use lies whole on the 768 x
// 1024 screen: each level played by its own play script to the moments its
// trays, their tools and its targets are in place, their painted pictures
// read back. A picture may have transparent margins beyond the screen; what
// is painted may not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PlayedStep.h"
#include "core/Director.h"
#include "core/Scene.h"

namespace level_looks {
namespace {

using eng::Rect;

struct Moment {
    const char* what;
    const char* script;  // in tests/e2e
    const char* after;   // the line after which the pictures are in place
    int occurrence;
    std::vector<const char*> pictures;  // each shown then, whole on the screen
};

std::ostream& operator<<(std::ostream& out, const Moment& m) {
    return out << m.what;
}

const Moment kMoments[] = {
    {"level 1 clamp tray", "level1_patient1.script", "wait 1.6", 1, {"Clamp-Penal.png"}},
    {"level 1 open mouth and light tray",
     "level1_patient1.script",
     "wait 4.2",
     1,
     {"Light-Penal.png", "open_Mouth.png", "Clamp-Use_1.png", "Clamp-Use_2.png", "Object-1.png",
      "Object-2.png", "Object-3.png", "Object-4.png"}},
    {"level 1 lamp", "level1_patient1.script", "wait 1.2", 1, {"Light-Off.png"}},
    {"level 1 toothpaste tray",
     "level1_patient1.script",
     "wait 1.2",
     2,
     {"Tooth-Paste.png", "Paste-Cap.png", "Brush-Use.png"}},
    {"level 1 pop-up and plucker",
     "level1_patient1.script",
     "wait 1.5",
     1,
     {"Mouth.png", "Plucker-Close.png"}},
    {"level 2 bracket tray",
     "level2_patient1.script",
     "wait 2.4",
     1,
     {"Object-1_Penal.png", "Object-6_Penal.png", "Object-7_Penal.png", "Object-12_Penal.png",
      "braces_Penal.png"}},
    {"level 4 paste kinds",
     "level4_recipe1.script",
     "wait 3.2",
     1,
     {"Paste_1_Penal.png", "Paste_2_Penal.png", "Paste_3_Penal.png", "Paste_4_Penal.png",
      "Paste_5_Penal.png"}},
    {"level 4 mouthwash", "level4_recipe1.script", "wait 2.9", 1, {"Mouth-Water_Penal.png"}},
    {"level 5 tray",
     "level5_patient1.script",
     "wait 0.3",
     1,
     {"Magnifyer-Penal.png", "Spray-penal.png", "Cream-Penal.png", "Injection-Penal.png",
      "Toung.png", "Tonsil.png"}},
    {"level 6 face and plate",
     "level6_patient1.script",
     "wait 0.6",
     1,
     {"mouth_char_hair_1.png", "tonsil_Plate.png", "Toungh-dirt-cleaner-thumb.png"}},
    {"level 6 laser at work", "level6_patient1.script", "wait 0.5", 1, {"laser_use.png"}},
    {"level 7 garbage and the bin",
     "level7_clinic.script",
     "wait 1.7",
     1,
     {"dustbin_up.png", "dustbin_down.png", "wall_dirt1.png", "wall_dirt2.png", "wall_dirt3.png",
      "garbage_1.png", "garbage_4.png", "garbage_5.png", "garbage_8.png", "garbage_10.png"}},
    {"level 7 shower", "level7_clinic.script", "wait 2.7", 4, {"Shower.png", "chair_default.png"}},
    {"level 7 chair designs", "level7_clinic.script", "wait 2.1", 1, {"side-panel.png"}},
};

class LevelPicturesOnScreen : public ::testing::TestWithParam<Moment> {};

TEST_P(LevelPicturesOnScreen, WhatIsPaintedLiesWholeOnTheScreen) {
    const Moment& m = GetParam();
    PlayedStep step(m.script, m.after, m.occurrence);
    ASSERT_EQ(step.error(), "");
    const Rect screen{0, 0, 768, 1024};
    for (const char* picture : m.pictures) {
        const eng::Sprite* s = visibleSprite(picture);
        ASSERT_NE(s, nullptr) << picture << " is not shown";
        const auto painted = PaintedPicture(*s).paintedBox();
        ASSERT_TRUE(painted) << picture << " is painted all clear";
        // Half a point for the edge pixels' rounding.
        const Rect b = *painted;
        EXPECT_TRUE(b.minX() >= screen.minX() - 0.5f && b.minY() >= screen.minY() - 0.5f &&
                    b.maxX() <= screen.maxX() + 0.5f && b.maxY() <= screen.maxY() + 0.5f)
            << picture << " is painted from " << b.minX() << " " << b.minY() << " to " << b.maxX()
            << " " << b.maxY();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelPicturesOnScreen, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return testName(info.param.what); });

}  // namespace
}  // namespace level_looks
