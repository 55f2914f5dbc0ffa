/*
 * Brings up the console's libraries, cuts two frame buffers and one heap out of the arena, and
 * runs the frame cycle on them. The render mode has to be stored first, since the buffer sizes,
 * the viewport and the copy settings are taken from it. From then on a finished frame is copied
 * into the current buffer, which goes to the TV at the swap while the other becomes current.
 */
#include "parvista/display/DEMO/MyDEMOInit.h"

#include "parvista/display/FrameBar.h"
#include "vandix/sdk/dvd.h"
#include "vandix/sdk/gx.h"

OSHeapHandle DemoHeapHandle;

namespace {

constexpr u32 kFifoSize = 256 * 1024;
constexpr u32 kBytesPerPixel = 2;

GXRenderModeObj rmodeobj;
GXRenderModeObj* rmode;

u8* DemoFrameBuffer1;
u8* DemoFrameBuffer2;
u8* DemoCurrentBuffer;

void* DefaultFifo;
GXFifoObj* DefaultFifoObj;

u8* roundDown32(void* address) {
  return static_cast<u8*>(address) - reinterpret_cast<uintptr_t>(address) % 32;
}

u8* roundUp32(void* address) { return roundDown32(static_cast<u8*>(address) + 31); }

void setWholeViewport() { GXSetViewport(0, 0, rmode->fbWidth, rmode->efbHeight, 0, 1); }

void __DEMOInitRenderMode(const GXRenderModeObj* mode) {
  rmodeobj = *mode;
  rmode = &rmodeobj;
}

void __DEMOInitMem() {
  // Rows are padded to whole groups of 16 pixels: a width of 650 takes 656 pixels, so 1312 bytes a
  // row.
  const u32 paddedWidth = static_cast<u16>((rmode->fbWidth + 15) & ~15);
  const u32 fbSize = paddedWidth * rmode->xfbHeight * kBytesPerPixel;
  DemoFrameBuffer1 = roundUp32(OSGetArenaLo());
  DemoFrameBuffer2 = roundUp32(DemoFrameBuffer1 + fbSize);
  DemoCurrentBuffer = DemoFrameBuffer2;
  OSSetArenaLo(roundUp32(DemoFrameBuffer2 + fbSize));

  // OSInitAlloc puts its table for one heap at the start of the arena and returns the address
  // behind it, so the heap must begin from this new low end.
  OSSetArenaLo(OSInitAlloc(OSGetArenaLo(), OSGetArenaHi(), 1));

  u8* hi = roundDown32(OSGetArenaHi());
  DemoHeapHandle = OSCreateHeap(roundUp32(OSGetArenaLo()), hi);
  OSSetCurrentHeap(DemoHeapHandle);
  // Empties the arena, so that nothing can be taken from it that the heap already owns.
  OSSetArenaLo(hi);
}

void __DEMOInitGX() {
  setWholeViewport();
  GXSetScissor(0, 0, rmode->fbWidth, rmode->efbHeight);

  const u16 copyLines = GXSetDispCopyYScale(GXGetYScaleFactor(rmode->efbHeight, rmode->xfbHeight));
  GXSetDispCopySrc(0, 0, rmode->fbWidth, rmode->efbHeight);
  GXSetDispCopyDst(rmode->fbWidth, copyLines);
  GXSetCopyFilter(rmode->aa, rmode->sample_pattern, TRUE, rmode->vfilter);
  GXSetPixelFmt(GX_PF_RGB8_Z24, GX_ZC_LINEAR);
  GXCopyDisp(DemoCurrentBuffer, TRUE);
  GXSetDispCopyGamma(GX_GM_1_0);
}

void __DEMOInitVI() {
  VISetNextFrameBuffer(DemoFrameBuffer1);
  DemoCurrentBuffer = DemoFrameBuffer2;
  VIFlush();
  VIWaitForRetrace();
}

}  // namespace

void DEMOInit(const GXRenderModeObj* mode) {
  OSInit();
  DVDInit();
  VIInit();
  DEMOPadInit();

  __DEMOInitRenderMode(mode);
  __DEMOInitMem();
  VIConfigure(rmode);

  DefaultFifo = allocateOrPanic(kFifoSize, "the graphics command queue");
  DefaultFifoObj = GXInit(DefaultFifo, kFifoSize);
  __DEMOInitGX();
  __DEMOInitVI();
}

void DEMOBeforeRender() {
  setWholeViewport();
  GXInvalidateVtxCache();
  GXInvalidateTexAll();
}

void DEMODoneRender() {
  // The copy clears only what may be written.
  GXSetZMode(TRUE, GX_LEQUAL, TRUE);
  GXSetColorUpdate(TRUE);
  GXCopyDisp(DemoCurrentBuffer, TRUE);

  FrameBarCheckWatch();
  // Waits until the GPU has finished the copy too; swapping earlier could show a half-written
  // buffer. The CPU time is read before this, so the wait does not count in it.
  GXDrawDone();
  DEMOSwapBuffers();
}

void DEMOSwapBuffers() {
  VISetNextFrameBuffer(DemoCurrentBuffer);
  VIFlush();
  VIWaitForRetrace();
  DemoCurrentBuffer = DemoCurrentBuffer == DemoFrameBuffer1 ? DemoFrameBuffer2 : DemoFrameBuffer1;
}

GXRenderModeObj* DEMOGetRenderModeObj() { return rmode; }
void* DEMOGetCurrentBuffer() { return DemoCurrentBuffer; }

void* allocateOrPanic(u32 size, const char* purpose) {
  void* block = OSAllocFromHeap(__OSCurrHeap, size);
  if (!block) OS_PANIC("no memory is left for %s", purpose);
  return block;
}
