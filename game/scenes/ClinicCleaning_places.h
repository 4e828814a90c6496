// Places in the clinic room that more than one step uses, as design points:
// where each thing rests and flies back to, where the stains, bubbles and
// drops lie, and the path the needle sews along each cut.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Math.h"

namespace ClinicCleaning_places {

using eng::Vec2;

// Things carry their state in their opacity, values that look alike on
// screen.
constexpr uint8_t kFree = 255;
constexpr uint8_t kInHand = 254;
constexpr uint8_t kFinished = 253;  // binned, put away, or its step done
constexpr uint8_t kFlyingHome = 252;
constexpr uint8_t kNeedleRetired = 250;
// A tool's node tag once it has slid in; the probe's once the end is on its way.
constexpr int kArrived = 1;
constexpr int kEndCelebrated = 1;

constexpr std::array<Vec2, 10> kGarbageHomes{{{662, 222},
                                              {542, 90},
                                              {181, 269},
                                              {73, 339},
                                              {74, 683},
                                              {181, 719},
                                              {370, 130},
                                              {691, 68},
                                              {678, 335},
                                              {267, 58}}};
constexpr std::array<Vec2, 4> kToolThumbHomes{{{641, 286}, {542, 135}, {352, 531}, {98, 294}}};
constexpr std::array<Vec2, 4> kCabinetToolPlaces{{{604, 699}, {605, 676}, {713, 698}, {715, 679}}};

constexpr Vec2 kChairPlace{339, 527};
constexpr std::array<Vec2, 3> kCutPlaces{{{379, 568}, {385, 891}, {386, 742}}};
constexpr std::array<Vec2, 3> kWallStainPlaces{{{715, 954}, {11, 554}, {762, 538}}};
constexpr std::array<Vec2, 3> kFloorStainPlaces{{{598, 170}, {86, 221}, {309, 118}}};

// The bin's and the cabinet's mouths: 50 × 50 window units from these
// lower-left corners. A piece or thumb drops the moment it touches one.
constexpr Vec2 kBinMouth{87, 187};
constexpr Vec2 kCabinetMouth{656, 687};
constexpr float kMouthSide = 50;
constexpr Vec2 kDustbinHome{60, 108};
constexpr Vec2 kDustbinAway{-100, 108};

// Where each tool stands once it has slid in, and where it flies back to.
constexpr Vec2 kMopHome{640, 196};
constexpr Vec2 kMopAway{1200, 196};
constexpr Vec2 kWallCleanerArrival{617, 169};
constexpr Vec2 kWallCleanerHome{612, 170};
constexpr Vec2 kSpongeArrival{645, 115};
constexpr Vec2 kRinseToolHome{645, 145};  // sponge, shower and towel
constexpr Vec2 kToolsAway{1200, 145};
constexpr Vec2 kTowelHome{625, 125};  // towel arrival, needle home
constexpr Vec2 kProgressHome{52, 572};
constexpr Vec2 kProgressAway{-100, 572};
// Every rinse step's hint ends on the middle of the chair.
constexpr Vec2 kChairHint{395, 715};

constexpr std::array<Vec2, 5> kChairThumbPlaces{
    {{50, 756}, {51, 614}, {49, 469}, {63, 342}, {66, 197}}};
constexpr Vec2 kSidePanelIn{65, 471};

constexpr std::array<Vec2, 40> kBubblePoints{
    {{387, 896}, {365, 834}, {426, 823}, {335, 798}, {414, 778}, {455, 776}, {324, 758},
     {389, 724}, {314, 728}, {330, 703}, {466, 724}, {412, 680}, {378, 652}, {325, 608},
     {414, 605}, {469, 601}, {470, 554}, {394, 560}, {317, 559}, {323, 510}, {391, 507},
     {459, 507}, {338, 451}, {426, 448}, {459, 406}, {369, 401}, {314, 411}, {314, 363},
     {317, 311}, {413, 355}, {406, 306}, {477, 352}, {477, 302}, {496, 263}, {445, 226},
     {369, 222}, {412, 263}, {345, 264}, {284, 263}, {332, 215}}};

constexpr std::array<Vec2, 20> kDropPoints{
    {{389, 887}, {322, 815}, {389, 814}, {453, 777}, {325, 749}, {392, 727}, {465, 718},
     {375, 680}, {324, 699}, {323, 613}, {376, 560}, {463, 595}, {465, 537}, {314, 519},
     {385, 450}, {314, 404}, {467, 400}, {394, 364}, {330, 298}, {422, 300}}};

// The needle's own positions while it sews cut 1, 2, 3; its tip, 76 and 77
// window units down and left, runs along the cut.
inline const std::array<std::vector<Vec2>, 3> kSewingPaths{{
    {{501, 670},
     {511, 647},
     {471, 659},
     {483, 642},
     {450, 652},
     {455, 636},
     {396, 639},
     {407, 623}},
    {{468, 976},
     {457, 986},
     {467, 969},
     {454, 974},
     {465, 961},
     {443, 959},
     {458, 950},
     {443, 955},
     {450, 946},
     {439, 946}},
    {{501, 776},
     {487, 775},
     {486, 794},
     {468, 798},
     {476, 808},
     {458, 807},
     {451, 831},
     {431, 839},
     {430, 859},
     {417, 856}},
}};

// The tips of the dragged tools, from the finger, each axis scaled by its
// own factor.
constexpr Vec2 kMopTip{-70, -201};
constexpr Vec2 kWallCleanerTip{-53, 95};
constexpr Vec2 kSprayTip{-91, 56};
// The needle's tip, in window units.
constexpr Vec2 kNeedleTip{-76, -77};

}  // namespace ClinicCleaning_places
