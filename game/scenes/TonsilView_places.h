// Places in the tonsils scene that more than one step uses, as design points:
// the tool plate's slot, where tools rest, the close-up's targets and the
// hand hint of each step (set when its tool is let go and when it opens).
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"
#include "shell/Hint.h"

namespace TonsilView_places {

using eng::Vec2;

// The targets keep their progress in opacity: 255 still to do, a tapped germ
// 254, a pulled tonsil or a burned bump 253; what is rubbed (the tongue dirt,
// a tapped germ) is gone at 10 or less.
constexpr uint8_t kUntouched = 255;
constexpr uint8_t kGermTapped = 254;
constexpr uint8_t kPulled = 253;
constexpr uint8_t kBurned = 253;
constexpr uint8_t kRubbedAway = 10;

// Thumbs slide in to the slot and out to 500 window units below it.
constexpr Vec2 kSlot{376.8f, 91.9f};
constexpr float kBelowSlot = -500;
// Homes of the tools in hand: the later five rest just over the slot.
constexpr Vec2 kPlateHome{376.8f, 96.5f};
constexpr Vec2 kScraperHome{456.0f, 100.1f};
constexpr Vec2 kLaserHome{375.6f, 30.6f};

// The patient's hair and its scale, patients 1 to 4.
constexpr std::array<Vec2, 4> kHairPlaces{
    {{373.2f, 891.5f}, {373.2f, 891.5f}, {372.0f, 629.2f}, {376.8f, 995.2f}}};
constexpr std::array<float, 4> kHairScales{1.0f, 1.0f, 0.9f, 1.0f};

constexpr Vec2 kLeftEyeHome{229.2f, 649.0f};
constexpr Vec2 kRightEyeHome{526.8f, 650.8f};
// The mouth of both views is laid out about this point.
constexpr Vec2 kMouthCentre{384.0f, 450.7f};

constexpr Vec2 kTongueDirtPlace{392.4f, 358.8f};

// The close-up's targets, numbered as the player meets them.
constexpr std::array<Vec2, 5> kBigGermPlaces{
    {{134.4f, 509.3f}, {618.0f, 372.3f}, {519.6f, 570.6f}, {194.4f, 332.6f}, {320.4f, 572.4f}}};
constexpr std::array<Vec2, 2> kBumpPlaces{{{192.0f, 470.5f}, {577.2f, 470.5f}}};
constexpr std::array<Vec2, 2> kBigTonsilPlaces{{{188.4f, 442.6f}, {579.6f, 442.6f}}};
constexpr std::array<Vec2, 2> kBumpCreamPlaces{{{183.6f, 469.6f}, {580.8f, 469.6f}}};
// Where each bump's success burst goes off, once lasered and once creamed.
constexpr std::array<Vec2, 2> kBumpBursts{{{201.6f, 467.8f}, {574.8f, 468.7f}}};

// Hints: from the slot to where the tool works.
constexpr Hint kScraperHint{{319.2f, 93.7f}, {308.4f, 347.9f}};
constexpr Hint kMagnifierHint{{267.6f, 79.3f}, {298.8f, 362.4f}};
constexpr Vec2 kCottonHintStart{312.0f, 74.8f};
constexpr Hint kPlierHint{{291.6f, 76.6f}, {127.2f, 450.7f}};
constexpr Hint kLaserHint{{310.8f, 80.2f}, {136.8f, 456.1f}};
constexpr Hint kCreamHint{{314.4f, 84.7f}, {135.6f, 455.2f}};
constexpr Hint kMedicineHint{{315.6f, 81.1f}, {309.6f, 415.5f}};

// The tips of the dragged tools, from the finger, each axis scaled by its
// own factor.
constexpr Vec2 kScraperTip{-100, 160};
constexpr Vec2 kMagnifierTip{-60, 70};
constexpr Vec2 kPlierTip{-40, 50};
constexpr Vec2 kLaserTip{40, 180};
constexpr Vec2 kCreamTip{-70, -90};

}  // namespace TonsilView_places
