#include "parvista/display/myTexPalette.h"

#include "parvista/display/graphics.h"
#include "vandix/sdk/os.h"

namespace {

// A disc of 100 contents asks for 408 files in one burst.
constexpr int kRingSize = 512;

int* s_flags_ptr[kRingSize];
TEXPalette** s_palette_ptr[kRingSize];
int s_nextRequest;
int s_nextCompletion;

// Without a read there will be no completion to take the entry out again.
void withdrawEntry() { s_nextRequest = (s_nextRequest + kRingSize - 1) % kRingSize; }

void myLoadTexPaletteAsync(TEXPalette** pal, const char* name, DVDCallback cb, DVDFileInfo* dinfo) {
  if (!DVDOpen(name, dinfo)) return withdrawEntry();

  const u32 length = OSRoundUp32B(dinfo->length);
  *pal = static_cast<TEXPalette*>(OSAllocFromHeap(__OSCurrHeap, length));
  if (!*pal) {
    DVDClose(dinfo);
    return withdrawEntry();
  }
  DVDReadAsyncPrio(dinfo, *pal, length, 0, cb, DVD_PRIORITY_NORMAL);
}

// The offsets stay offsets (tex.h), so to unpack a file is to make sure that they can be followed.
void myUnpackTexPalette(const TEXPalette* pal, u32 length, const char* path) {
  if (!TEXHasKnownVersion(pal, length)) {
    OSReport("%s is not a texture file.\n", path);
    OSPanic("myTexPalette", 90, "invalid version number for texture palette");
  }
  TEXCheckPalette(pal, length, path);
}

}  // namespace

void preLoadTpl(const char* path, TplSet* tplSet) {
  entry(&tplSet->ready, &tplSet->tplPtr);
  loadTextureAsync(path, &tplSet->tplPtr, loadTexFinishedCallback, &tplSet->dvdInfo);
}

void entry(int* flag, TEXPalette** pal) {
  s_flags_ptr[s_nextRequest] = flag;
  s_palette_ptr[s_nextRequest] = pal;
  s_nextRequest = (s_nextRequest + 1) % kRingSize;
}

void myTEXGetPaletteAsync(TEXPalette** pal, const char* name, DVDCallback cb, DVDFileInfo* dinfo) {
  if (*pal) return withdrawEntry();
  myLoadTexPaletteAsync(pal, name, cb, dinfo);
}

void loadTexFinishedCallback(s32 result, DVDFileInfo* dinfo) {
  const char* path = DVDGetPath(dinfo);
  const u32 length = dinfo->length;
  DVDClose(dinfo);
  if (result < 0) OS_PANIC("%s: cannot be read", path);

  myUnpackTexPalette(*s_palette_ptr[s_nextCompletion], length, path);
  *s_flags_ptr[s_nextCompletion] = 1;
  s_nextCompletion = (s_nextCompletion + 1) % kRingSize;
}
