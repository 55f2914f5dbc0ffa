// CARD: the memory cards. Every call is complete when it returns.
#pragma once

#include "vandix/sdk/types.h"

enum : s32 { CARD_SLOT_A, CARD_SLOT_B };
enum : s32 { CARD_READY = 0, CARD_BUSY = -1, CARD_NO_CARD = -3, CARD_NO_FILE = -4 };

inline constexpr u32 CARD_WORK_AREA_SIZE = 40'960;

// The formats of a card's icons and banners.
enum { CARD_STAT_ICON_C8 = 1, CARD_STAT_ICON_RGB5A3 = 2 };

struct CARDFileInfo {
  s32 slot;
};

void CARDInit();

// Hides both slots, from this program and the next.
void __CARDDisable(BOOL disable);

BOOL CARDProbe(s32 slot);

// A folder has no sizes to tell, so both outputs are left alone.
s32 CARDProbeEx(s32 slot, s32* memorySize, s32* sectorSize);

// The three after it need a mounted card.
s32 CARDMount(s32 slot, void* workArea, void (*detachCallback)());
s32 CARDCheck(s32 slot);
s32 CARDOpen(s32 slot, const char* name, CARDFileInfo* fileInfo);
s32 CARDDelete(s32 slot, const char* name);
