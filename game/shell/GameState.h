// The game-wide variables: process-wide, main thread only, never persisted
// themselves. resetGameState() puts them back to their start values (tests).
#pragma once

class coin_panal;
class OrvaneRewardListener;

extern int LEVELNO;
// Cache of the play counters: entry n (1 … 7) holds "LevelPlay%d" of level n.
extern int LevelValue[30];
extern int charactermanage;
// Per-patient unlock mark, indexed by patient 1 … 4; 1 = unlocked.
extern int CharacterLock[5];
extern int paste_extern;
extern bool LockManage;
extern bool RateUsManage;
extern int open_check;
extern float Device_Resosultion_Height;

extern coin_panal* coinPanal_teeth_bonding;
extern coin_panal* coinPanal_braces_view;
extern coin_panal* coinPanal_root_canel;
extern coin_panal* coinPanal_tooth_paste_making;
extern coin_panal* coinPanal_toothpaste_view;
extern coin_panal* coinPanal_brushing_view;
extern coin_panal* coinPanal_toung_clean;
extern coin_panal* coinPanal_TonsilView;
extern coin_panal* coinPanal_ClinicCleaning;

extern OrvaneRewardListener* orvaneRewardListener;

void resetGameState();
