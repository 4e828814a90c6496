// Places in the braces scene that more than one step uses, as design points:
// the twenty teeth (lower row 1–10, upper row 11–20) with their marks,
// brackets and the gel tube's snap points, and the tray of twelve bracket
// styles.
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"
#include "scenes/FacePlaces.h"

namespace braces_view_places {

using eng::Vec2;

// Teeth and wires keep their progress in opacity: 255 still to do; a mark
// with its gel 253, a tooth with its bracket 254; a wire in the hand 254 and
// placed 253.
constexpr uint8_t kToDo = 255;
constexpr uint8_t kGelled = 253;
constexpr uint8_t kFitted = 254;
constexpr uint8_t kWireHeld = 254;
constexpr uint8_t kWirePlaced = 253;

constexpr int kTeeth = 20;
constexpr int kStyles = 12;

// Mark and gel spot i share the mark's place.
constexpr std::array<Vec2, kTeeth> kMarkPlaces{{
    {223.2f, 267.7f}, {250.8f, 250.6f}, {280.8f, 239.8f}, {319.2f, 228.1f}, {368.4f, 222.6f},
    {427.2f, 220.8f}, {475.2f, 230.8f}, {508.8f, 234.4f}, {541.2f, 244.3f}, {572.4f, 262.3f},
    {229.2f, 344.3f}, {258.0f, 360.6f}, {285.6f, 377.7f}, {315.6f, 382.2f}, {368.4f, 391.2f},
    {426.0f, 386.7f}, {475.2f, 387.6f}, {511.2f, 377.7f}, {538.8f, 365.1f}, {567.6f, 353.4f},
}};

constexpr std::array<Vec2, kTeeth> kBracketPlaces{{
    {218.4f, 270.4f}, {248.4f, 252.4f}, {283.2f, 240.7f}, {318.0f, 229.0f}, {363.6f, 223.5f},
    {423.6f, 224.5f}, {476.4f, 229.9f}, {510.0f, 234.4f}, {543.6f, 244.3f}, {574.8f, 263.2f},
    {225.6f, 347.0f}, {254.4f, 359.7f}, {282.0f, 371.4f}, {319.2f, 381.3f}, {364.8f, 386.7f},
    {422.4f, 384.9f}, {472.8f, 385.8f}, {510.0f, 375.9f}, {540.0f, 359.7f}, {572.4f, 347.9f},
}};

// The four front teeth of each row are wider and take a full-size bracket.
constexpr std::array<float, kTeeth> kBracketScales{
    0.6f, 0.6f, 0.6f, 0.6f, 1, 1, 0.6f, 0.6f, 0.6f, 0.6f,
    0.6f, 0.6f, 0.6f, 0.6f, 1, 1, 0.6f, 0.6f, 0.6f, 0.6f,
};

// Where the gel tube sits while it gels tooth i: its nozzle on the mark.
constexpr std::array<Vec2, kTeeth> kGelSnapPoints{{
    {291.6f, 174.0f}, {321.6f, 159.5f}, {350.4f, 148.7f}, {391.2f, 136.1f}, {439.2f, 128.9f},
    {495.6f, 129.8f}, {547.2f, 137.0f}, {580.8f, 142.4f}, {612.0f, 152.3f}, {646.8f, 171.3f},
    {297.6f, 250.6f}, {328.8f, 266.8f}, {355.2f, 285.7f}, {387.6f, 290.3f}, {439.2f, 294.8f},
    {499.2f, 296.6f}, {549.6f, 293.9f}, {585.6f, 287.5f}, {613.2f, 274.9f}, {642.0f, 262.3f},
}};

// Bracket icon k in the tray: it starts 200 window units below its design
// point and rests 15 above it.
struct TraySlot {
    float x;
    float yStart;
    float yRest;
};
constexpr std::array<TraySlot, kStyles> kTray{{
    {153.6f, 76.6f, 76.6f},
    {237.6f, 77.5f, 77.5f},
    {327.6f, 77.5f, 77.5f},
    {420.0f, 79.3f, 79.3f},
    {522.0f, 80.2f, 80.2f},
    {610.8f, 80.2f, 80.2f},
    {152.4f, 11.7f, 11.7f},
    {241.2f, 9.0f, 9.0f},
    {326.4f, 10.8f, 10.8f},
    {423.6f, 10.8f, 10.8f},
    {526.8f, 9.9f, 10.8f},
    {615.6f, 8.1f, 10.8f},
}};

// The gel tube rests at the middle of the tray.
constexpr Vec2 kGelTubeIconHome{393.6f, 33.4f};
constexpr Vec2 kGelTubeHome{400.8f, 37.9f};

// Hints shared by a step's start and its releases.
constexpr Vec2 kGelHintStart{319.2f, 37.0f};
constexpr Vec2 kGelHintEnd{320.4f, 367.8f};
constexpr Vec2 kBracketHintStart{274.8f, 71.2f};
constexpr Vec2 kBracketHintEnd{319.2f, 372.3f};
constexpr Vec2 kWireHintStart{151.2f, 94.6f};
constexpr Vec2 kWireHintEnd{325.2f, 375.9f};

// The lock pop-up's backdrop waits here, off screen, while it is closed.
constexpr Vec2 kBackdropAway{3840, 5120};

// The tips of the dragged tools, from the finger, each axis scaled by its
// own factor.
constexpr Vec2 kGelNozzleTip{-70, 90};

// The patient's face, patients 1 to 4.
constexpr std::array<FacePlaces, 4> kFaces{{
    {.eyeWhites = {face_pose::kEyeWhites, {20, -180}},
     .eyeballs = {face_pose::kEyeballs, {20, -180}},
     .body = {{404.4f, 457.9f}},
     .eyebrows = {face_pose::kEyebrows, {20, -180}},
     .lips = std::nullopt,
     .hair = {face_pose::kHair, {20, -180}}},
    {.eyeWhites = {{391.2f, 512}},
     .eyeballs = {face_pose::kEyeballs, {20, -180}},
     .body = {{404.4f, 457.9f}},
     .eyebrows = {face_pose::kEyebrows, {20, -180}},
     .lips = std::nullopt,
     .hair = {face_pose::kHair, {20, -180}}},
    {.eyeWhites = {{396, 517.4f}},
     .eyeballs = {face_pose::kEyeballs, {20, -180}},
     .body = {{404.4f, 457.9f}},
     .eyebrows = {face_pose::kEyebrows, {20, -180}},
     .lips = std::nullopt,
     .hair = {face_pose::kHair, {20, -180}}},
    {.eyeWhites = {{396, 512}},
     .eyeballs = {face_pose::kEyeballs, {20, -180}},
     .body = {{404.4f, 457.9f}},
     .eyebrows = {face_pose::kEyebrows, {20, -180}},
     .lips = std::nullopt,
     .hair = {face_pose::kHair, {20, -180}}},
}};

}  // namespace braces_view_places
