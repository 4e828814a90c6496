// Places in the root-canal scene that more than one step uses, as design
// points: where each tool rests in its tray, where the pop-up's pictures
// stand and where the germs wander.
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"
#include "scenes/FacePlaces.h"
#include "shell/Hint.h"

namespace root_canel_places {

using eng::Vec2;

// A germ's opacity: 255 alive, 254 killed.
constexpr uint8_t kAlive = 255;
constexpr uint8_t kKilled = 254;

// The pop-up and the tooth close-up open out of the screen's centre.
constexpr Vec2 kPopUpCentre{384, 512};
constexpr Vec2 kToothPlace{373.2f, 479.5f};
// Success bursts over the tooth, and over the mouth after the spray.
constexpr Vec2 kToothBurst{381, 621};

// Homes: where a tool rests in its tray and flies back to. The trays share
// one place on the plate and come in one at a time.
constexpr Vec2 kPlateHome{615.6f, 77.5f};
constexpr Vec2 kTrayHome{640.8f, 77.5f};
constexpr Vec2 kDrillHome{630.0f, 90.1f};
constexpr Vec2 kTorchHome{678.0f, 84.7f};
constexpr Vec2 kSprayHome{668.4f, 124.4f};
// Off screen to the right, where the trays wait and go back to.
constexpr Vec2 kTrayAway{1500, 77.5f};
constexpr Vec2 kDrillAway{1500, 90.1f};
constexpr Vec2 kTorchAway{1500, 84.7f};
constexpr Vec2 kSprayAway{1500, 124.4f};

// Where the torch stands while it shines on the tooth.
constexpr Vec2 kTorchShining{670.8f, 721.1f};

// The main view's dirt spots, and the same spots in the pop-up.
constexpr std::array<Vec2, 3> kDirtSpotPlaces{
    {{352.8f, 409.2f}, {291.6f, 242.5f}, {508.8f, 252.4f}}};
constexpr std::array<Vec2, 3> kPopUpDirtPlaces{
    {{250.8f, 404.7f}, {342.0f, 650.8f}, {558.0f, 426.4f}}};
constexpr std::array<Vec2, 3> kPopUpTeethPlaces{
    {{429.6f, 647.2f}, {332.4f, 384.0f}, {423.6f, 383.1f}}};

// Each germ wanders between its place and a second point.
constexpr std::array<Vec2, 4> kGermPlaces{
    {{649, 499}, {130.8f, 347.9f}, {562.8f, 695.0f}, {211.2f, 686.0f}}};
constexpr std::array<Vec2, 4> kGermTurns{
    {{594.0f, 330.8f}, {148.8f, 495.8f}, {670.8f, 685.1f}, {106.8f, 694.1f}}};

// Hints that a step's release gives again: from a tray to where the tool works.
constexpr Hint kDrillToDirtHint{{562.8f, 79.3f}, {198.0f, 389.4f}};
constexpr Hint kDrillToToothHint{{573.6f, 75.7f}, {306.0f, 598.5f}};
constexpr Hint kApplicatorHint{{620.4f, 66.7f}, {289.2f, 608.5f}};
constexpr Hint kTorchHint{{548.4f, 63.1f}, {296.4f, 607.5f}};
constexpr Hint kSprayHint{{585.6f, 86.5f}, {289.2f, 297.5f}};

// The tool tips, from the finger.
constexpr Vec2 kDrillTip{-100, -5};
constexpr Vec2 kApplicatorTip{-120, 60};
constexpr Vec2 kTorchTip{-280, -70};
constexpr Vec2 kSprayTip{-20, 80};

// The patient's face, patients 1 to 4.
constexpr std::array<FacePlaces, 4> kFaces{{
    {.eyeWhites = {face_pose::kEyeWhites, {0, -180}},
     .eyeballs = {face_pose::kEyeballs, {0, -180}},
     .body = {{381.6f, 456.1f}},
     .eyebrows = {face_pose::kEyebrows, {0, -180}},
     .lips = Place{{380.4f, 417.4f}, {0, -90}},
     .hair = {face_pose::kHair, {0, -180}}},
    {.eyeWhites = {{370.8f, 513.8f}},
     .eyeballs = {{364.8f, 511.1f}},
     .body = {{381.6f, 456.1f}},
     .eyebrows = {face_pose::kEyebrows, {0, -180}},
     .lips = Place{{380.4f, 417.4f}, {0, -90}},
     .hair = {face_pose::kHair, {0, -180}}},
    {.eyeWhites = {{373.2f, 513.8f}},
     .eyeballs = {face_pose::kEyeballs, {0, -180}},
     .body = {{381.6f, 456.1f}},
     .eyebrows = {face_pose::kEyebrows, {0, -180}},
     .lips = Place{{380.4f, 417.4f}, {0, -90}},
     .hair = {face_pose::kHair, {0, -180}}},
    {.eyeWhites = {{374.4f, 509.3f}},
     .eyeballs = {face_pose::kEyeballs, {0, -180}},
     .body = {{381.6f, 456.1f}},
     .eyebrows = {face_pose::kEyebrows, {0, -180}},
     .lips = Place{{380.4f, 417.4f}, {0, -90}},
     .hair = {{363.6f, 587.7f}}},
}};

}  // namespace root_canel_places
