// The background music: one file, played from memory.
#pragma once

#include "vandix/kit/adxt.h"

// In 0.1 dB.
inline constexpr s32 kFullVolume = 0;
inline constexpr s32 kSilentVolume = -999;

// Has room for a second file and four players; the menu uses the first of each.
struct AP_OBJ {
  s32 disp_flag = 1;
  s32 pause_flag = 0;
  void* adxptr = nullptr;  // the heap block
  void* acxptr = nullptr;
  void* adxdat = nullptr;  // the file within that block; null until it is loaded
  void* acxdat = nullptr;
  const char* adxfname = "music.adx";
  const char* acxfname = nullptr;
  ADXT adxt[4] = {};
  char work[4][160'228] = {};
};

extern AP_OBJ ap_obj;

// Once, after the kit's threads are set up.
void ApInitMw(AP_OBJ* ap);

// Loads the music and creates its player, without starting it.
void ApStart(AP_OBJ* ap);

// Reads a whole file into a new heap block, which goes to `*ptr`, and returns where in that block
// the file begins. Draws nothing while it waits.
void* ap_load_file(const char* fname, void** ptr);

// Around a disc error. There is no pause: the music begins again. Both are harmless before ApStart.
void adx_mute();
void adx_resume();

// One step of the fade. From kFullVolume, it takes 251 steps to arrive at exactly kSilentVolume.
void adx_turnDownVolume(AP_OBJ* ap);
