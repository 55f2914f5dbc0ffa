/*
 * Times each frame with one running stopwatch and draws the result as two bars with a line of
 * text. The tick restarts the watch, the check reads it once the commands are issued, and the
 * draw-done callback reads it again when the GPU has finished. Drawing takes the latest readings
 * and folds them into peaks, which are published once per window.
 */
#include "parvista/display/FrameBar.h"

#include <algorithm>
#include <cstdio>

#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/drawstate.h"
#include "parvista/display/font.h"

f32 MSecCPU;
f32 MSecGX;

namespace {

constexpr f32 kFrameMs = 16.666666f;
constexpr u32 kWindowFrames = 30;
constexpr f32 kWidestPercentage = 1000;

// The bar is drawn in pixels from column 16 of row 24, +y up, and is four frames long.
constexpr Mtx44 kBarProjection = {{1 / 320.0f, 0, 0, -304 / 320.0f},
                                  {0, 1 / 240.0f, 0, 216 / 240.0f},
                                  {0, 0, 1, 0},
                                  {0, 0, 0, 1}};
constexpr f32 kBarZ = -1;
constexpr f32 kBarLength = 616;
constexpr f32 kBarMs = 66.68f;
constexpr f32 kTick = kBarLength / 4;

struct Line {
  f32 x0, y0, x1, y1;
};

OSStopwatch SwMSec;

// The window that is running, and what the last whole one found.
u32 frmcnt;
f32 GXmax, CPUmax;
f32 GXval, CPUval;
s32 s_mem;

f32 elapsedMs() {
  constexpr u32 kTicksPerMs = OS_TIMER_CLOCK / 1000;
  return f32(OSCheckStopwatch(&SwMSec)) / f32(kTicksPerMs);
}

// Runs as the draw-done callback, so the reading includes the time the GPU still needed after the
// CPU was done.
void CheckRenderingTime() { MSecGX = elapsedMs(); }

// A time of 33.34 ms gives 0.5 and a bar of 308 pixels; from 66.68 ms on the bar stays at its full
// 616.
f32 barEnd(f32 ms) { return kBarLength * std::min(1.0f, ms / kBarMs); }

void drawLines(GXColor color, u8 pixelsWide, std::initializer_list<Line> lines) {
  GXSetChanMaterial(GX_COLOR0, color);
  // GX counts line widths in sixths of a pixel, so 16 pixels are passed as 96.
  GXSetLineWidth(pixelsWide * 6, GX_TO_ZERO);
  GXBegin(GX_LINES, GX_VTXFMT0, static_cast<u16>(2 * lines.size()));
  for (const Line& line : lines) {
    GXPositionF32(line.x0, line.y0, kBarZ);
    GXPositionF32(line.x1, line.y1, kBarZ);
  }
  GXEnd();
}

void drawBars(f32 mSecCPU, f32 mSecGX) {
  setSingleStage(GX_PASSCLR, GX_TEXMAP_NULL, GX_COLOR0A0);
  // Has to follow setSingleStage, which switches alpha blending on.
  GXSetBlendMode(GX_BM_NONE, GX_BL_ONE, GX_BL_ONE, GX_LO_SET);
  GXSetChanCtrl(GX_COLOR0A0, FALSE, GX_SRC_REG, GX_SRC_REG, GX_LIGHT_NULL, GX_DF_NONE, GX_AF_NONE);
  GXSetZMode(FALSE, GX_ALWAYS, FALSE);
  setVertexFormat({kFloatPosition});

  drawLines({64, 64, 64, 255}, 16, {{0, 0, kBarLength, 0}});
  drawLines({75, 25, 0, 255}, 4, {{0, -2, barEnd(mSecCPU), -2}});
  drawLines({0, 50, 125, 255}, 4, {{0, 2, barEnd(mSecGX), 2}});
  drawLines({0, 0, 0, 255}, 2,
            {{0, -8, 0, 8},
             {0, -8, kBarLength, -8},
             {kBarLength, -8, kBarLength, 8},
             {0, 8, kBarLength, 8},
             {kTick, -8, kTick, 8},
             {2 * kTick, -8, 2 * kTick, 8},
             {3 * kTick, -8, 3 * kTick, 8}});
}

void drawUsage(f32 peakCPU, f32 peakGX, s32 mem) {
  // The bars took their colour from the register; the text sends its colour with each vertex, so
  // the material source goes back to the vertex.
  GXSetChanCtrl(GX_COLOR0A0, FALSE, GX_SRC_REG, GX_SRC_VTX, GX_LIGHT_NULL, GX_DF_NONE, GX_AF_NONE);
  GXSetChanAmbient(GX_COLOR0A0, {0, 0, 0, 0});
  GXSetChanMaterial(GX_COLOR0A0, {255, 255, 255, 255});
  GXSetZMode(TRUE, GX_ALWAYS, TRUE);

  char text[128];
  std::snprintf(text, sizeof text, "USAGE:  MEM %i KB   GX %.2f%%   CPU %.2f%%", mem / 1024, peakGX,
                peakCPU);
  drawStringWithDetail({160, 8, kBarZ}, 14.4f, 1, text, kOpaqueWhite, kNoColor);
}

}  // namespace

void FrameBarInit() {
  OSStartStopwatch(&SwMSec);
  GXSetDrawDoneCallback(CheckRenderingTime);
}

void FrameBarTick() {
  OSStopStopwatch(&SwMSec);
  OSResetStopwatch(&SwMSec);
  OSStartStopwatch(&SwMSec);
}

void FrameBarCheckWatch() { MSecCPU = elapsedMs(); }

void FrameBarDraw() {
  GXmax = std::max(MSecGX, GXmax);
  CPUmax = std::max(MSecCPU, CPUmax);
  // The 30th call still counts in its own window, as the maxima are updated first. A worst time of
  // 8.33 ms then reads as about 50%. Until the first window is full, the peaks and the memory read
  // 0.
  if (++frmcnt == kWindowFrames) {
    // Everything but the heap's free bytes counts as used, including the frame buffers.
    s_mem = static_cast<s32>(OSGetConsoleSimulatedMemSize()) - OSCheckHeap(DemoHeapHandle);
    GXval = 100 * GXmax / kFrameMs;
    CPUval = 100 * CPUmax / kFrameMs;
    frmcnt = 0;
    GXmax = CPUmax = 0;
  }
  DrawFrameBar(MSecCPU, MSecGX, CPUval, GXval, s_mem);
}

void DrawFrameBar(f32 mSecCPU, f32 mSecGX, f32 peakCPU, f32 peakGX, s32 mem) {
  f32 saved[7];
  GXGetProjectionv(saved);
  GXSetProjection(kBarProjection, GX_ORTHOGRAPHIC);
  Mtx identity;
  C_MTXIdentity(identity);
  GXLoadPosMtxImm(identity, GX_PNMTX0);

  drawBars(mSecCPU, mSecGX);
  if (peakGX < kWidestPercentage && peakCPU < kWidestPercentage) drawUsage(peakCPU, peakGX, mem);

  GXSetZMode(TRUE, GX_LEQUAL, TRUE);
  // GXGetProjectionv returns the type in element 0 and the six varying entries behind it; the rest
  // of a perspective matrix is fixed.
  const Mtx44 perspective = {{saved[1], 0, saved[2], 0},
                             {0, saved[3], saved[4], 0},
                             {0, 0, saved[5], saved[6]},
                             {0, 0, -1, 0}};
  GXSetProjection(perspective, GX_PERSPECTIVE);
}
