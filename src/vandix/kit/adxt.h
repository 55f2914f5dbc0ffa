// The kit's music player.
#pragma once

#include "vandix/sdk/types.h"

enum : s32 {
  ADXT_STAT_STOP = 0,
  ADXT_STAT_PLAYING = 3,
  ADXT_STAT_DECEND = 4,  // all is decoded, and the last of it is still to be heard
  ADXT_STAT_PLAYEND = 5,
};

using ADXT = struct AdxTrack*;

void ADXT_Init();

// Null without a work area, or for more than two channels.
ADXT ADXT_Create(s32 maxChannels, void* work, s32 workSize);

// Plays, from its beginning, a file that ADXF has read. One with nothing to decode is a kit error.
void ADXT_StartMem(ADXT player, const void* fileImage);
void ADXT_Stop(ADXT player);
s32 ADXT_GetStat(ADXT player);

// In 0.1 dB. What is heard stays between -999 and 0; what is read back is what was set.
void ADXT_SetOutVol(ADXT player, s32 volume);
s32 ADXT_GetOutVol(ADXT player);
