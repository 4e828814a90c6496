// The game-wide variables and their start values.
#include "shell/GameState.h"

#include <algorithm>
#include <iterator>

// Defines the plain globals that scenes and the application share. Their start values stand twice,
// here and in resetGameState, so a new or changed variable needs the same edit in both places.
int LEVELNO = 0;
int LevelValue[30] = {};
int charactermanage = 1;
int CharacterLock[5] = {0, 1, 0, 0, 0};
int paste_extern = 1;
bool LockManage = false;
bool RateUsManage = false;
int open_check = 0;
// At 0 the height counts as unknown, and AppDelegate::GetBannerHeight leaves layers unsqueezed
// until launch has measured it.
float Device_Resosultion_Height = 0;

coin_panal* coinPanal_teeth_bonding = nullptr;
coin_panal* coinPanal_braces_view = nullptr;
coin_panal* coinPanal_root_canel = nullptr;
coin_panal* coinPanal_tooth_paste_making = nullptr;
coin_panal* coinPanal_toothpaste_view = nullptr;
coin_panal* coinPanal_brushing_view = nullptr;
coin_panal* coinPanal_toung_clean = nullptr;
coin_panal* coinPanal_TonsilView = nullptr;
coin_panal* coinPanal_ClinicCleaning = nullptr;

OrvaneRewardListener* orvaneRewardListener = nullptr;

// The pointers are set to null without deleting what they point to.
void resetGameState() {
    LEVELNO = 0;
    std::fill(std::begin(LevelValue), std::end(LevelValue), 0);
    charactermanage = 1;
    // An array cannot be assigned as a whole, so the values are copied in.
    const int locks[5] = {0, 1, 0, 0, 0};
    std::copy(std::begin(locks), std::end(locks), std::begin(CharacterLock));
    paste_extern = 1;
    LockManage = false;
    RateUsManage = false;
    open_check = 0;
    Device_Resosultion_Height = 0;
    coinPanal_teeth_bonding = nullptr;
    coinPanal_braces_view = nullptr;
    coinPanal_root_canel = nullptr;
    coinPanal_tooth_paste_making = nullptr;
    coinPanal_toothpaste_view = nullptr;
    coinPanal_brushing_view = nullptr;
    coinPanal_toung_clean = nullptr;
    coinPanal_TonsilView = nullptr;
    coinPanal_ClinicCleaning = nullptr;
    orvaneRewardListener = nullptr;
}
