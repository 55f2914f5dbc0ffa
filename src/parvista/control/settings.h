// The SYSTEM, SOUND and CONTENTS sections. Each is parsed once, after loadConfigFile().
#pragma once

#include "parvista/playback/soundeffect.h"

// What the unattended start waits for once the idle time is up.
enum StartTiming : s32 {
  AT_ONCE,    // the end of a fade of the music, which no input stops
  MUSIC_END,  // the end of the music; input calls it off
};

void loadSystemConfig();
int getTimerInterval();  // seconds; never, if not above 0
StartTiming getStartTiming();
int getOpeningWait();  // milliseconds

void loadSoundConfig();
const SEStatus& getSEStatus();

// Fills the contents table. Without any content it shows the no-content screen, and never returns.
void loadContentsConfig();
int getLoadedContents();

// Stored only.
extern char g_FlagsBitmap[256];
