// Places in the brushing scene that more than one step uses, as design
// points: where each tool rests, where the stuck objects sit and where the
// remover works on each, and the hint of each step (from the tool's icon to
// its target).
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"
#include "scenes/FacePlaces.h"
#include "shell/Hint.h"

namespace brushing_view_places {

using eng::Vec2;

// A stuck object's opacity: 255 still stuck, 253 taken off.
constexpr uint8_t kStuck = 255;
constexpr uint8_t kTakenOff = 253;

constexpr Vec2 kRemoverHome{88.8f, 230.8f};
constexpr Vec2 kBrushHome{291.6f, 235.3f};
constexpr Vec2 kCleanerHome{507.6f, 202.8f};
constexpr Vec2 kBottleHome{694.8f, 266.8f};

constexpr std::array<Vec2, 4> kObjectPlaces{
    {{225.6f, 466.0f}, {315.6f, 505.7f}, {314.4f, 360.6f}, {472.8f, 362.4f}}};
constexpr std::array<Vec2, 4> kObjectWorkSpots{
    {{279.6f, 391.2f}, {380.4f, 422.8f}, {375.6f, 287.5f}, {536.4f, 292.1f}}};

// Every success burst of the scene is in the middle of the mouth.
constexpr Vec2 kMouthMiddle{387.6f, 415.5f};

constexpr Hint kRemoverHint{{33.6f, 199.2f}, {261.6f, 493.1f}};
constexpr Hint kBrushHint{{193.2f, 215.4f}, {295.2f, 482.3f}};
constexpr Hint kCleanerHint{{445.2f, 197.4f}, {312.0f, 375.0f}};
constexpr Hint kMouthwashHint{{648.0f, 229.0f}, {320.4f, 383.1f}};

// The tips of the dragged tools, from the finger, each axis scaled by its
// own factor.
constexpr Vec2 kRemoverTip{-60, 80};
constexpr Vec2 kBrushTip{-40, 25};
constexpr Vec2 kCleanerTip{-80, 35};
constexpr Vec2 kBottleTip{10, 60};

// The patient's face, patients 1 to 4.
constexpr std::array<FacePlaces, 4> kFaces{{
    {.eyeWhites = {face_pose::kEyeWhites, {0, -90}},
     .eyeballs = {face_pose::kEyeballs, {0, -90}},
     .body = {{380.4f, 548.1f}},
     .eyebrows = {face_pose::kEyebrows, {0, -90}},
     .lips = Place{{380.4f, 417.4f}},
     .hair = {face_pose::kHair, {0, -90}}},
    {.eyeWhites = {{368.4f, 604.8f}},
     .eyeballs = {face_pose::kEyeballs, {0, -90}},
     .body = {{380.4f, 548.1f}},
     .eyebrows = {face_pose::kEyebrows, {0, -90}},
     .lips = Place{{380.4f, 417.4f}},
     .hair = {face_pose::kHair, {0, -90}}},
    {.eyeWhites = {{373.2f, 608.5f}},
     .eyeballs = {face_pose::kEyeballs, {0, -90}},
     .body = {{380.4f, 548.1f}},
     .eyebrows = {face_pose::kEyebrows, {0, -90}},
     .lips = Place{{380.4f, 417.4f}},
     .hair = {face_pose::kHair, {0, -90}}},
    {.eyeWhites = {{369.6f, 603.9f}},
     .eyeballs = {face_pose::kEyeballs, {0, -90}},
     .body = {{380.4f, 548.1f}},
     .eyebrows = {face_pose::kEyebrows, {0, -90}},
     .lips = Place{{380.4f, 417.4f}},
     .hair = {face_pose::kHair, {0, -90}}},
}};

}  // namespace brushing_view_places
