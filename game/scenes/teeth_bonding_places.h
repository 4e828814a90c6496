// Places in the teeth-bonding scene that more than one step uses, as design
// points: where each tool rests in its tray, where the targets sit and where
// a tool stands while it works on target i.
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"
#include "scenes/FacePlaces.h"

namespace teeth_bonding_places {

using eng::Vec2;

// Objects between the teeth and the pop-up's teeth keep their progress in
// opacity: 255 still in, an object taken off 253, a tooth pulled 254.
constexpr uint8_t kStillIn = 255;
constexpr uint8_t kTakenOff = 253;
constexpr uint8_t kPulled = 254;

// The mouth view the clamp opens and the larger pop-up over it.
constexpr Vec2 kMouthCentre{384, 312};
constexpr Vec2 kPopUpCentre{384, 512};
// Bursts and the light glow meet the middle of the mouth view.
constexpr Vec2 kMouthMiddle{378.0f, 329.9f};

// Homes: where a tool rests in its tray and flies back to.
constexpr Vec2 kPlateHome{615.6f, 77.5f};
constexpr Vec2 kClampTrayHome{682.8f, 80.2f};
constexpr Vec2 kLightTrayHome{669.6f, 82.9f};
constexpr Vec2 kWaterRemoverTrayHome{645.6f, 73.9f};
constexpr Vec2 kWaterRemoverHome{700.8f, 67.6f};
constexpr Vec2 kToothpasteTrayHome{649.2f, 80.2f};
constexpr Vec2 kTubeHome{172.8f, 150.5f};
constexpr Vec2 kBrushHome{558.0f, 128.9f};
constexpr Vec2 kObjectRemoverHome{642.0f, 75.7f};
constexpr Vec2 kGelTrayHome{642.0f, 75.7f};
constexpr Vec2 kLampAway{-600, 497.6f};

// The mouth view's targets, numbered 1 … n as the player meets them.
constexpr std::array<Vec2, 4> kObjectPlaces{
    {{210.0f, 365.1f}, {535.2f, 377.7f}, {236.4f, 249.7f}, {499.2f, 241.6f}}};
constexpr std::array<Vec2, 4> kObjectWorkSpots{
    {{264.0f, 289.4f}, {597.6f, 304.7f}, {296.4f, 165.0f}, {559.2f, 170.4f}}};
constexpr std::array<Vec2, 3> kTeethToPullPlaces{
    {{416.4f, 407.4f}, {349.2f, 220.8f}, {415.2f, 224.5f}}};
constexpr std::array<Vec2, 4> kGelPlaces{
    {{349.2f, 447.1f}, {560.4f, 410.1f}, {199.2f, 227.2f}, {523.2f, 201.9f}}};
constexpr std::array<Vec2, 4> kGelWorkSpots{
    {{463.2f, 394.8f}, {686.4f, 355.2f}, {325.2f, 165.0f}, {638.4f, 138.8f}}};
constexpr std::array<Vec2, 4> kBrushingZones{
    {{248.4f, 394.8f}, {472.8f, 402.9f}, {271.2f, 225.4f}, {494.4f, 230.8f}}};

// The pop-up, by tooth 1, 2, 3.
constexpr std::array<Vec2, 3> kPopUpTeethPlaces{
    {{429.6f, 647.2f}, {332.4f, 384.0f}, {423.6f, 383.1f}}};
// Blood spots 1, 2, 3 in their own numbering; tooth 2's socket bleeds as
// spot 3 and tooth 3's as spot 2.
constexpr std::array<Vec2, 3> kBloodSpotPlaces{
    {{427.2f, 659.8f}, {427.2f, 384.9f}, {328.8f, 385.8f}}};
constexpr std::array<int, 3> kBloodSpotOfTooth{0, 2, 1};
constexpr std::array<Vec2, 3> kCottonPlaces{{{427.2f, 648.1f}, {328.8f, 384.9f}, {423.6f, 384.0f}}};
constexpr std::array<Vec2, 3> kPluckerWorkSpots{
    {{417.6f, 466.0f}, {319.2f, 207.3f}, {411.6f, 203.7f}}};
constexpr std::array<Vec2, 3> kGrippedToothSpots{
    {{429.6f, 639.1f}, {330.0f, 375.9f}, {424.8f, 375.0f}}};
constexpr std::array<Vec2, 3> kCottonWorkSpots{
    {{432.0f, 482.3f}, {336.0f, 220.8f}, {429.6f, 216.3f}}};

constexpr Vec2 kSecondPlateHome{615.6f, 77.5f};
constexpr Vec2 kPluckerTrayHome{650.4f, 63.1f};
constexpr Vec2 kPluckerHome{633.6f, 56.8f};
constexpr Vec2 kPluckerReady{394.8f, 30.6f};
constexpr Vec2 kCottonTrayHome{650.4f, 63.1f};
constexpr Vec2 kThumbnailHome{661.2f, 73.0f};

// The tips of the dragged tools, from the finger, each axis scaled by its
// own factor.
constexpr Vec2 kWaterRemoverTip{-100, 65};
constexpr Vec2 kTubeTip{140, -80};
constexpr Vec2 kBrushTip{-130, 20};
constexpr Vec2 kObjectRemoverTip{-60, 80};
constexpr Vec2 kGelTip{-120, 60};
constexpr Vec2 kCottonTip{-15, 150};

// The patient's face, patients 1 to 4.
constexpr std::array<FacePlaces, 4> kFaces{{
    {.eyeWhites = {face_pose::kEyeWhites, {0, -180}},
     .eyeballs = {face_pose::kEyeballs, {0, -180}},
     .body = {{378, 457}},
     .eyebrows = {face_pose::kEyebrows, {0, -180}},
     .lips = Place{{380.4f, 417.4f}, {0, -90}},
     .hair = {face_pose::kHair, {0, -180}}},
    {.eyeWhites = {face_pose::kEyeWhites, {0, -180}},
     .eyeballs = {{363.6f, 512.9f}},
     .body = {{378, 457}},
     .eyebrows = {face_pose::kEyebrows, {0, -180}},
     .lips = Place{{380.4f, 417.4f}, {0, -90}},
     .hair = {face_pose::kHair, {0, -180}}},
    {.eyeWhites = {{369.6f, 513.8f}},
     .eyeballs = {face_pose::kEyeballs, {0, -180}},
     .body = {{378, 457}},
     .eyebrows = {face_pose::kEyebrows, {0, -180}},
     .lips = Place{{380.4f, 417.4f}, {0, -90}},
     .hair = {{362.4f, 582.3f}}},
    {.eyeWhites = {{368.4f, 514.7f}},
     .eyeballs = {face_pose::kEyeballs, {0, -180}},
     .body = {{378, 457}},
     .eyebrows = {face_pose::kEyebrows, {0, -180}},
     .lips = Place{{380.4f, 417.4f}, {0, -90}},
     .hair = {{361.2f, 581.4f}}},
}};

}  // namespace teeth_bonding_places
