// The program-launch library: game images (.qvb).
#pragma once

#include "vandix/sdk/dvd.h"

enum : s32 { QVB_OPENED = 0, QVB_UNREADABLE = -1 };

struct QVBFileInfo;
using QVBCallback = void (*)(s32 result, QVBFileInfo* info);

// Positions count from the start of the image, and are as its header claims them.
struct QVBFileInfo {
  DVDFileInfo fileInfo;
  u32 headerStart, headerLength;
  u32 fstStart, fstLength, fstMaxLength;
  u32 dolStart, dolLength;  // the main program
  u32 userStart, userLength;
  u32 bannerStart, bannerLength;
  u32 fvmUserStart;
  QVBCallback callback;
};

// Both read the header and leave the user word of `fileInfo` alone. They panic on a file that is
// long enough for an image and is none. One open at a time; the callback runs whatever the result.
void QVBOpenAsync(const char* path, QVBFileInfo* info, QVBCallback callback);
s32 QVBOpen(const char* path, QVBFileInfo* info);

// Opens the banner inside the image like a file of its own. False if the image has none.
BOOL QVBOpenBanner(const QVBFileInfo* info, DVDFileInfo* banner);

// `arguments` is null, or a list ended by null. The disc restarts when the main program has ended,
// or has been reported as impossible to start.
[[noreturn]] void QVBExec(const QVBFileInfo* info, const char* const* arguments);
