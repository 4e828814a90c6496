// Places in the toothpaste-making scene that more than one step uses, as
// design points, and the five recipes.
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"

namespace tooth_paste_making_places {

using eng::Vec2;

// An ingredient's opacity is its role: 255 not in the recipe, 254 still to
// add, 253 held, 252 or 253 added. The paste icons are 255 while one can be
// chosen, 254 once the tube is taken.
constexpr uint8_t kNotInRecipe = 255;
constexpr uint8_t kToAdd = 254;
constexpr uint8_t kHeld = 253;
constexpr uint8_t kAdded = 252;
constexpr uint8_t kAddedLast = 253;
constexpr uint8_t kChoosable = 255;
constexpr uint8_t kChoiceOver = 254;

// The shelves: ingredient k (1 … 8) stands at entry k − 1.
constexpr std::array<Vec2, 8> kIngredientPlaces{{{112.8f, 784.2f},
                                                 {337.2f, 816.7f},
                                                 {522.0f, 785.1f},
                                                 {708.0f, 829.3f},
                                                 {111.6f, 538.1f},
                                                 {340.8f, 538.1f},
                                                 {562.8f, 537.2f},
                                                 {715.2f, 583.2f}}};
// Ingredients 2, 4 and 8 are poured drop by drop; the rest are tossed in.
constexpr bool isLiquid(int k) {
    return k == 2 || k == 4 || k == 8;
}

// Recipe r (1 … 5) at entry r − 1: the ingredients left, middle and right.
constexpr std::array<std::array<int, 3>, 5> kRecipes{
    {{1, 2, 3}, {4, 5, 6}, {7, 6, 8}, {6, 4, 3}, {1, 2, 6}}};
constexpr std::array<Vec2, 3> kRecipeSlots{{{440, 365}, {565, 375}, {667, 375}}};
constexpr std::array<Vec2, 2> kPlusSlots{{{506.4f, 367.8f}, {612.0f, 370.5f}}};
// The bubble and everything in it grow out of, and shrink back into, its tail.
constexpr Vec2 kBubbleTail{434.4f, 249.7f};

constexpr Vec2 kMixerBody{158.4f, 257.8f};
constexpr Vec2 kLidShut{61.2f, 422.8f};
constexpr Vec2 kDropStart{175.2f, 466.0f};
// Every ingredient that goes in bursts over the mixer's mouth.
constexpr Vec2 kMixerBurst{142, 413};

constexpr std::array<float, 5> kPasteIconX{55.2f, 222.0f, 405.6f, 565.2f, 722.4f};
constexpr float kPasteIconY = 19.8f;
constexpr Vec2 kTubeHome{650.4f, 163.2f};

}  // namespace tooth_paste_making_places
