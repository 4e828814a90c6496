// Every level played by its own play script to each moment a tool meets what
// it works on, the finger still down: the tool's working end (bristles,
// nozzle, tip, head) is painted where its hit probe is, and the thing it
// works on is painted under the probe's box. The stand-in pictures are
// painted as the game paints them and read back.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "PlayedStep.h"

namespace level_looks {
namespace {

using eng::Rect;
using eng::Vec2;

struct Meeting {
    const char* what;
    const char* script;  // in tests/e2e
    const char* at;      // the line whose last move brings the tool there
    int occurrence;
    const char* tool;  // the picture in the finger
    // Where the look paints the working end, in fractions of the tool's
    // picture from its bottom-left corner.
    Vec2 workingEnd;
    const char* target;
    // A tool without a probe meets its target where its own box holds this
    // design point; the probe's box is then a small box around it.
    std::optional<Vec2> point = std::nullopt;
    // The scene puts the tool in its working place once it meets the target
    // (the laser stands below the bump), instead of leaving it on the finger.
    bool placed = false;
};

std::ostream& operator<<(std::ostream& out, const Meeting& m) {
    return out << m.what;
}

// A tool without a probe works where its box holds a point of the target:
// its working end is painted within this box around the point.
constexpr float kPointBox = 60;
// The working end is painted within this many points of where the look says.
constexpr float kEndRadius = 5;

// clang-format off
const Meeting kMeetings[] = {
    {"level 1 water remover on the water", "level1_patient1.script",
     "drag 645.6 73.9 449.2 228 20", 1, "Water-remover-Use.png", {0.04f, 0.84f},
     "Water.png"},
    {"level 1 paste on the bristles", "level1_patient1.script",
     "drag 172.8 150.5 322 244.1 20", 1, "Tooth-Paste.png", {0.97f, 0.08f},
     "Brush-Use.png"},
    {"level 1 brush on the teeth", "level1_patient1.script",
     "hold-drag 558 128.9 378.4 374.8 10", 1, "Brush-Use.png", {0.03f, 0.70f},
     "Teeth-Dirt.png"},
    {"level 1 object remover on an object", "level1_patient1.script",
     "move 559.2 161.6", 1, "teeth_Removar-Use.png", {0.04f, 0.70f},
     "Object-4.png"},
    {"level 1 gel in a cavity", "level1_patient1.script",
     "move 643.2 141.9", 1, "Removar-Use.png", {0.05f, 0.71f},
     "Gel-4.png"},
    {"level 1 cotton on a socket", "level1_patient1.script",
     "move 442.2 498.1", 1, "Cotton-Use.png", {0.33f, 0.96f},
     "Blood_1.png"},
    {"level 2 gel on a mark", "level2_patient1.script",
     "move 293.2 177.7", 1, "Gel-Tube-Use.png", {0.04f, 0.96f},
     "Mark-1.png"},
    {"level 2 bracket on a tooth", "level2_patient1.script",
     "move 218.4 270.4", 1, "Object-1_Use.png", {0.50f, 0.50f},
     "Teeth_1.png", Vec2{218.4f, 270.4f}},
    {"level 2 upper wire on the brackets", "level2_patient1.script",
     "move 391.2 391.2", 1, "Wire-1_Use.png", {0.50f, 0.50f},
     "Teeth_1.png", Vec2{391.2f, 391.2f}},
    {"level 3 drill on a dirt spot", "level3_patient1.script",
     "drag 640.8 77.5 350.8 409.7 20", 1, "Drill-Use.png", {0.07f, 0.44f},
     "Dirt-1.png"},
    {"level 3 drill on the crown", "level3_patient1.script",
     "hold-drag 640.8 77.5 476.8 612.5 10", 1, "Drill-Use.png", {0.07f, 0.44f},
     "Ani_1.png"},
    {"level 3 applicator in the tooth", "level3_patient1.script",
     "hold-drag 640.8 77.5 496.8 547.5 10", 1, "Removar-Use.png", {0.05f, 0.71f},
     "Ani_1.png"},
    {"level 3 torch on the crown", "level3_patient1.script",
     "drag 640.8 77.5 656.8 677.5 10", 1, "Torche_Use.png", {0.06f, 0.05f},
     "Ani_1.png"},
    {"level 3 spray on the mouth dirt", "level3_patient1.script",
     "hold-drag 668.4 124.4 392 234.6 10", 1, "Spray_Penal.png", {0.28f, 0.96f},
     "Mouth_Dirt.png"},
    {"level 4 remover on an object", "level4_recipe1.script",
     "drag 103.2 219 285.6 386 10", 1, "brush_Removar-Use.png", {0.06f, 0.33f},
     "brush_Object-1.png"},
    {"level 4 brush on the stain", "level4_recipe1.script",
     "hold-drag 310.8 218.1 416 395 10", 1, "brush_Tooth-Paste-Use.png", {0.33f, 0.71f},
     "brush_Yello-Teeth.png"},
    {"level 4 tongue cleaner on the coating", "level4_recipe1.script",
     "hold-drag 520.8 213.6 464 359 10", 1, "Toung-Cleaner-Use.png", {0.06f, 0.89f},
     "For-Remove_toung.png"},
    {"level 5 spray on the smell", "level5_patient1.script",
     "hold-drag 60 268.6 392.8 347.3 10", 1, "Spray_Up.png|Spray-Down.png", {0.36f, 0.90f},
     "Smell.png"},
    {"level 5 cream on a pimple", "level5_patient1.script",
     "hold-drag 276 206.4 340.8 549.5 10", 1, "Cream-Use.png", {0.09f, 0.04f},
     "Pimple.png"},
    {"level 5 injection in the tonsil", "level5_patient1.script",
     "drag 526.8 196.5 451.6 535.1 10", 1, "Injection-Open.png", {0.21f, 0.05f},
     "Tonsil.png"},
    {"level 5 germ killer on a germ", "level5_patient1.script",
     "hold-drag 700.8 469.7 566.8 346 10", 1, "Germs-Killer-Use.png", {0.30f, 0.87f},
     "Germs-1.png"},
    {"level 6 scraper on the tongue", "level6_patient1.script",
     "hold-drag 376.8 91.9 480 200 10", 1, "Toungh-dirt-cleaner-use.png", {0.03f, 0.97f},
     "Toungh-dirt.png"},
    {"level 6 plier on a tonsil", "level6_patient1.script",
     "hold-drag 376.8 91.9 228.4 392.6 10", 1, "Plier_open.png", {0.44f, 0.05f},
     "mouth_zoom_tonsil_left1.png"},
    {"level 6 laser beam on a bump", "level6_patient1.script",
     "hold-drag 376.8 91.9 152 290.5 10", 1, "Laser.png", {0.50f, 0.50f},
     "Tonsils-bump-red-left.png", std::nullopt, true},
    {"level 6 cream on a burn", "level6_patient1.script",
     "hold-drag 376.8 91.9 253.6 559.6 10", 1, "cream_use.png", {0.11f, 0.03f},
     "cream_use_on_bump_1.png"},
    {"level 7 mop on a floor stain", "level7_clinic.script",
     "hold-drag 640 196 668 371 10", 1, "floor-mop.png", {0.15f, 0.06f},
     "floor-dirt1.png"},
    {"level 7 cleaner on a wall stain", "level7_clinic.script",
     "hold-drag 617 169 64 459 10", 1, "wall_dust_cleaner.png", {0.23f, 0.82f},
     "wall_dirt2.png"},
    {"level 7 sponge on the chair", "level7_clinic.script",
     "hold-drag 645 115 270 220 10", 1, "sponge_use.png", {0.50f, 0.50f},
     "chair_default.png"},
    {"level 7 towel on the drops", "level7_clinic.script",
     "hold-drag 625 125 280 220 10", 1, "Towel.png", {0.50f, 0.50f},
     "chair_default.png"},
    {"level 7 needle on a cut", "level7_clinic.script",
     "moves 600 645 455 645 6", 1, "needle_use.png", {0.04f, 0.04f},
     "Cut-1.png"},
};
// clang-format on

class ToolsMeetTargets : public ::testing::TestWithParam<Meeting> {};

// The first of the pictures ('|' between them) that is shown: a tool whose
// picture changes while it works shows one of them.
const eng::Sprite* shownTool(const std::string& pictures) {
    std::size_t from = 0;
    while (from <= pictures.size()) {
        const std::size_t bar = std::min(pictures.find('|', from), pictures.size());
        if (const eng::Sprite* s = visibleSprite(pictures.substr(from, bar - from))) return s;
        from = bar + 1;
    }
    return nullptr;
}

TEST_P(ToolsMeetTargets, TheWorkingEndIsPaintedOnTheTarget) {
    const Meeting& m = GetParam();
    PlayedStep step(m.script, m.at, m.occurrence);
    ASSERT_EQ(step.error(), "");
    const eng::Sprite* tool = shownTool(m.tool);
    ASSERT_NE(tool, nullptr) << m.tool << " is not shown";
    const eng::Size size = tool->contentSize();
    const Vec2 endInTool{m.workingEnd.x * size.width, m.workingEnd.y * size.height};
    const PaintedPicture toolPicture(*tool);
    Rect probeBox;
    Vec2 shift, end;
    if (m.placed) {
        // Met already and put in its working place by the scene (the laser
        // stands below the bump): it works where its end is.
        end = tool->nodeToWorldTransform().apply(endInTool);
        probeBox = {end.x - kPointBox / 2, end.y - kPointBox / 2, kPointBox, kPointBox};
    } else {
        // It follows the finger: the last step moves it as it moves the probe.
        shift = step.fingerAt() - step.lastStep();
        end = tool->nodeToWorldTransform().apply(endInTool) + shift;
        if (m.point) {
            probeBox = {m.point->x - kPointBox / 2, m.point->y - kPointBox / 2, kPointBox,
                        kPointBox};
        } else {
            const eng::Sprite* probe = sceneProbe();
            ASSERT_NE(probe, nullptr);
            probeBox = worldBox(*probe);
            probeBox.origin += shift;
        }
    }
    const Vec2 probeCentre{probeBox.origin.x + probeBox.size.width / 2,
                           probeBox.origin.y + probeBox.size.height / 2};
    EXPECT_TRUE(toolPicture.opaqueNear(end, kEndRadius, shift))
        << "nothing of " << m.tool << " at its end";
    const Vec2 probeInTool = toolPicture.fractionAt(probeCentre, shift);
    EXPECT_TRUE(probeBox.contains(end))
        << m.tool << "'s end at " << end.x << " " << end.y << " lies outside the box at "
        << probeBox.origin.x << " " << probeBox.origin.y << " of " << probeBox.size.width
        << "; its centre is at " << probeInTool.x << " " << probeInTool.y << " of the picture";
    // Of several targets of one picture (three pimples), the one it meets.
    const eng::Sprite* target = visibleSpriteNear(m.target, probeCentre);
    ASSERT_NE(target, nullptr) << m.target << " is not shown";
    EXPECT_GT(PaintedPicture(*target).opaqueIn(probeBox), 0)
        << "nothing of " << m.target << " under the probe";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ToolsMeetTargets, ::testing::ValuesIn(kMeetings),
                         [](const auto& info) { return testName(info.param.what); });

}  // namespace
}  // namespace level_looks
