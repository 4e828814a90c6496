// Play counters and the least-played-first order.
#include "menus/LevelPlays.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "shell/GameState.h"

namespace levelplays {

namespace {
std::string key(int level) {
    return "LevelPlay" + std::to_string(level);
}
eng::KeyValueStore& store() {
    return eng::Director::instance().store();
}
}  // namespace

bool isLevel(int level) {
    return level >= 1 && level <= kLevels;
}

void readAll() {
    for (int n = 1; n <= kLevels; ++n) LevelValue[n] = store().getInteger(key(n), 0);
}

void count(int level) {
    if (!isLevel(level)) return;
    // A count at its top stays there rather than wrapping to the least played.
    const int plays = store().getInteger(key(level), 0);
    store().setInteger(key(level), plays == INT_MAX ? plays : plays + 1);
    LevelValue[level] = store().getInteger(key(level), 0);
}

std::array<int, kLevels> orderByPlays() {
    std::array<int, kLevels> sorted;
    for (int n = 1; n <= kLevels; ++n) sorted[n - 1] = LevelValue[n];
    std::sort(sorted.begin(), sorted.end());
    // A flag rather than a marker count, so that no stored count can match a
    // level that is already placed.
    std::array<bool, kLevels + 1> placed{};
    std::array<int, kLevels> order{};
    for (int i = 0; i < kLevels; ++i) {
        for (int a = 1; a <= kLevels; ++a) {
            if (!placed[a] && LevelValue[a] == sorted[i]) {
                order[i] = a;
                placed[a] = true;
                break;
            }
        }
    }
    return order;
}

}  // namespace levelplays
