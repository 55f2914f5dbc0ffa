// PAD and SI: the four controller ports.
#pragma once

#include "vandix/sdk/types.h"

inline constexpr int PAD_PORT_COUNT = 4;
inline constexpr u32 PAD_PORT0_BIT = 0x80000000;  // shifted right by the port number

enum : u16 {
  PAD_LEFT = 0x0001,
  PAD_RIGHT = 0x0002,
  PAD_DOWN = 0x0004,
  PAD_UP = 0x0008,
  PAD_Z = 0x0010,
  PAD_A = 0x0100,
  PAD_B = 0x0200,
  PAD_X = 0x0400,
  PAD_Y = 0x0800,
  PAD_START = 0x1000,
};

enum : s8 { PAD_VALID = 0, PAD_NO_CONTROLLER = -1, PAD_TRANSFER_ERROR = -3 };

// All but `err` is zero unless the record is valid.
struct PADStatus {
  u16 button;
  s8 stickX, stickY;  // +x is right, +y is up
  s8 substickX, substickY;
  u8 triggerLeft, triggerRight;
  u8 analogA, analogB;
  s8 err;
};

void PADInit();

// A port that was found empty stays so until it is reset.
void PADRead(PADStatus status[PAD_PORT_COUNT]);
void PADReset(u32 portBits);

// For the next program.
void __PADDisableRecalibration(BOOL disable);

enum : u32 { SI_CONTROLLER = 1, SI_NO_RESPONSE = 8 };

u32 SIProbe(s32 port);
