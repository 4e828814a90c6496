// Places in the tongue-cleaning scene that more than one step uses, as
// design points: where each tool rests in the tray, where the targets sit,
// and the hints that lead from a tool to its target.
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"
#include "scenes/FacePlaces.h"
#include "shell/Hint.h"

namespace toung_clean_places {

using eng::Vec2;

// A big germ's opacity: 255 alive, 254 killed.
constexpr uint8_t kAlive = 255;
constexpr uint8_t kKilled = 254;

// The tongue and the smell over it; the success bursts meet the tongue's middle.
constexpr Vec2 kTonguePlace{378.0f, 404.7f};
constexpr Vec2 kTongueMiddle{382.8f, 427.3f};

// Homes in the tray: where a tool rests and flies back to.
constexpr Vec2 kSprayHome{60, 268.6f};
constexpr Vec2 kCreamHome{276, 206.4f};
constexpr Vec2 kInjectionHome{526.8f, 196.5f};
constexpr Vec2 kMagnifierHome{698.4f, 210.9f};
// The germ killer waits off screen until the germs are found.
constexpr Vec2 kKillerIconAway{1500, 469.7f};
constexpr Vec2 kKillerIconHome{700.8f, 469.7f};
constexpr Vec2 kKillerHome{700.8f, 493.1f};

// Pimples 1, 2, 3 and where the tube's nozzle stands while it creams each.
constexpr std::array<Vec2, 3> kPimplePlaces{{{310.8f, 479.5f}, {458.4f, 396.6f}, {384.0f, 317.3f}}};
constexpr std::array<Vec2, 3> kCreamSpots{{{349.2f, 566.1f}, {495.6f, 481.4f}, {420.0f, 401.1f}}};

constexpr Vec2 kTonsilPlace{381.6f, 575.1f};
// The injection stands there with its needle in the tonsil.
constexpr Vec2 kInjectionOnTonsil{456.0f, 527.3f};

// The magnified view opens over the tongue; its germs come out to their
// places and wander between them and a second point.
constexpr Vec2 kLensPlace{462.0f, 443.5f};
constexpr std::array<Vec2, 3> kSmallGermPlaces{{{433.2f, 359.7f}, {328.8f, 427.3f}, {355.2f, 512}}};
constexpr std::array<Vec2, 3> kBigGermPlaces{
    {{451.2f, 366.9f}, {292.8f, 405.6f}, {303.6f, 518.3f}}};
constexpr std::array<Vec2, 3> kBigGermTurns{{{482.4f, 465.1f}, {321.6f, 359.7f}, {385.2f, 455.2f}}};

// Hints: from a tool in the tray to where it works.
constexpr Hint kSprayHint{{26.4f, 228.1f}, {370.8f, 442.6f}};
constexpr Hint kInjectionHint{{481.2f, 174.0f}, {325.2f, 560.7f}};
constexpr Hint kMagnifierHint{{613.2f, 185.7f}, {330.0f, 397.5f}};

// The tips of the dragged tools, from the finger, each axis scaled by its
// own factor.
constexpr Vec2 kSprayTip{-10, 80};
constexpr Vec2 kCreamTip{-30, -70};
constexpr Vec2 kInjectionTip{-70, 40};
constexpr Vec2 kKillerTip{-100, 70};

// The patient's face, patients 1 to 4.
constexpr std::array<FacePlaces, 4> kFaces{{
    {.eyeWhites = {face_pose::kEyeWhites, {0, 70}},
     .eyeballs = {face_pose::kEyeballs, {0, 70}},
     .body = {{386.4f, 707.6f}},
     .eyebrows = {face_pose::kEyebrows, {0, 70}},
     .lips = std::nullopt,
     .hair = {face_pose::kHair, {0, 70}}},
    {.eyeWhites = {{379.2f, 763.5f}},
     .eyeballs = {face_pose::kEyeballs, {0, 70}},
     .body = {{386.4f, 707.6f}},
     .eyebrows = {face_pose::kEyebrows, {0, 70}},
     .lips = std::nullopt,
     .hair = {face_pose::kHair, {0, 70}}},
    {.eyeWhites = {{379.2f, 767.1f}},
     .eyeballs = {face_pose::kEyeballs, {0, 70}},
     .body = {{386.4f, 707.6f}},
     .eyebrows = {face_pose::kEyebrows, {0, 70}},
     .lips = std::nullopt,
     .hair = {face_pose::kHair, {0, 70}}},
    {.eyeWhites = {{378, 764.4f}},
     .eyeballs = {face_pose::kEyeballs, {0, 70}},
     .body = {{386.4f, 707.6f}},
     .eyebrows = {face_pose::kEyebrows, {0, 70}},
     .lips = std::nullopt,
     .hair = {face_pose::kHair, {0, 70}}},
}};

}  // namespace toung_clean_places
