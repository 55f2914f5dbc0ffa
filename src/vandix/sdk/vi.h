// VI: the video output. Settings take effect at the first retrace after VIFlush.
#pragma once

#include "vandix/sdk/types.h"

enum : u32 { VI_PAL = 1, VI_EURGB60 = 5 };

// The TV format times four, plus 0 for interlaced.
enum VITVMode : u32 { VI_TVMODE_PAL_INT = VI_PAL * 4, VI_TVMODE_EURGB60_INT = VI_EURGB60 * 4 };
enum VIXFBMode : u32 { VI_XFBMODE_DF = 1 };

struct _GXRenderModeObj {
  VITVMode viTVmode;
  u16 fbWidth, efbHeight, xfbHeight;
  u16 viXOrigin, viYOrigin, viWidth, viHeight;
  VIXFBMode xFBmode;
  u8 field_rendering;
  u8 aa;
  u8 sample_pattern[12][2];
  u8 vfilter[7];
};
using GXRenderModeObj = _GXRenderModeObj;

extern const GXRenderModeObj GXEurgb60Hz480Int;
extern const GXRenderModeObj GXPal528IntDf;

// Starts with the output blanked.
void VIInit();
void VIConfigure(const GXRenderModeObj* mode);
void VISetNextFrameBuffer(void* frameBuffer);
void VISetBlack(BOOL black);
void VIFlush();
void VIWaitForRetrace();

// 0 or 1.
u32 VIGetNextField();
u32 VIGetTvFormat();
