// AI, AX and MIX: the voices that play sound effects, and their levels.
#pragma once

#include <span>

#include "vandix/sdk/types.h"

inline constexpr int AX_VOICE_COUNT = 64;

enum : u16 { AX_STOPPED, AX_RUNNING };

struct _AXVPB {
  u16 state;  // becomes AX_STOPPED at the end of the sound
};
using AXVPB = _AXVPB;

void AIInit(void* stack);
void AXInit();

// Called as an interrupt before each audio frame, 200 times a second.
void AXRegisterCallback(void (*callback)());

// Null when all are taken. No voice is ever taken away, so the callback never runs.
AXVPB* AXAcquireVoice(u32 priority, void (*dropCallback)(AXVPB*), u32 userData);
void AXFreeVoice(AXVPB* voice);
void AXSetVoiceSound(AXVPB* voice, std::span<const u8> adxStream, u32 sampleRate);
void AXSetVoiceState(AXVPB* voice, u16 state);

void MIXInit();

// Levels are in 0.1 dB, and `input` and `fader` add up. The console has no effect units to send to
// and plays every voice front and centre.
void MIXInitChannel(AXVPB* voice, u32 mode, s32 input, s32 auxA, s32 auxB, s32 pan, s32 span,
                    s32 fader);
void MIXReleaseChannel(AXVPB* voice);

// Changes to the channels are heard from this call on.
void MIXUpdateSettings();
