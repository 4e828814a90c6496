// The play counter of each level: "LevelPlay%d" in the store, cached in
// LevelValue, and the order the level strips show the levels in.
#pragma once

#include <array>

namespace levelplays {

constexpr int kLevels = 7;

bool isLevel(int level);
// LevelValue entries 1 … 7 from the store.
void readAll();
// One more start of `level`: read, add one, write back, and cache it again.
// Anything but a level 1 … 7 counts nothing.
void count(int level);
// The levels least played first; among equal counts the lower level first.
std::array<int, kLevels> orderByPlays();

}  // namespace levelplays
