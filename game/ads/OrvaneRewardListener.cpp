// A destroyed listener leaves no registration behind.
#include "ads/OrvaneRewardListener.h"

#include "shell/GameState.h"

OrvaneRewardListener::~OrvaneRewardListener() {
    if (orvaneRewardListener == this) orvaneRewardListener = nullptr;
}
