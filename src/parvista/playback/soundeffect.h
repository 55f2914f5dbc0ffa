// Sound effects: one bank, played on a pool of 64 voices.
#pragma once

#include "vandix/sdk/types.h"

// Entries of the bank. The first four have a volume of their own; all others play unattenuated.
enum : u32 { SE_CANCEL, SE_OKAI, SE_SELECT, SE_START, SE_DRUM };

// The SOUND section's values.
struct SEStatus {
  u8 bgmVolume_r, bgmVolume_l;  // despite the name, the frames that the ending lasts
  int okaiVolume, cancelVolume, selectVolume, startVolume;  // 0.1 dB; 0 is unattenuated
};

// Starts the audio libraries, loads the bank and copies the volumes.
void seInit(const SEStatus* seStatus);

// An effect that the bank lacks, or that finds no voice, is reported and not played.
void sePlaySE(u32 index);

// Stops every effect. Harmless before seInit.
void seQuit();
