// Where a patient's face parts sit in a scene, before mapping: a design point
// and, where a scene moves a part of the pictures' own pose, an unscaled
// offset in window units added after mapping.
#pragma once

#include <optional>

#include "core/Math.h"

struct Place {
    eng::Vec2 at;
    eng::Vec2 windowOffset{};
};

// A scene whose open mouth stands where the lips would has no lips.
struct FacePlaces {
    Place eyeWhites, eyeballs, body, eyebrows;
    std::optional<Place> lips;
    Place hair;
};

// The face parts' places in the pictures' own pose.
namespace face_pose {
constexpr eng::Vec2 kEyeWhites{367.2f, 694.1f};
constexpr eng::Vec2 kEyeballs{374.4f, 693.2f};
constexpr eng::Vec2 kEyebrows{362.4f, 782.4f};
constexpr eng::Vec2 kHair{373.2f, 759.9f};
}  // namespace face_pose
