// DVD: the disc's files and the drive. Paths count from the root, with or without a leading slash.
#pragma once

#include "vandix/sdk/types.h"

enum : s32 {
  DVD_STATE_FATAL_ERROR = -1,
  DVD_STATE_IDLE = 0,
  DVD_STATE_BUSY = 1,
  DVD_STATE_NO_DISK = 4,
  DVD_STATE_COVER_OPEN = 5,
  DVD_STATE_WRONG_DISK = 6,
  DVD_STATE_RETRY = 11,
};

// What a read gives in place of its byte count.
enum : s32 { DVD_RESULT_FATAL_ERROR = -1, DVD_RESULT_UNREADABLE = -2 };

// The drive has a single queue, served in order.
inline constexpr s32 DVD_PRIORITY_NORMAL = 2;

struct DVDCommandBlock {
  void* userData;
};

struct DVDFileInfo {
  DVDCommandBlock cb;
  u32 startAddr;  // byte position on the disc
  u32 length;
  s32 entrynum;  // the file in which that position lies
};

using DVDCallback = void (*)(s32 result, DVDFileInfo* fileInfo);

// The banner file format. The image is 96 × 32 texels of GX_TF_RGB5A3.
inline constexpr u16 DVD_BANNER_WIDTH = 96;
inline constexpr u16 DVD_BANNER_HEIGHT = 32;

struct DVDBanner {
  u32 id;
  u32 padding[7];
  u8 image[2 * DVD_BANNER_WIDTH * DVD_BANNER_HEIGHT];
  char shortTitle[32];
  char shortMaker[32];
  char longTitle[64];
  char longMaker[64];
  char comment[128];
};

void DVDInit();

// -1 when the path is not on the disc.
s32 DVDConvertPathToEntrynum(const char* path);

// Leaves the user word alone.
BOOL DVDOpen(const char* path, DVDFileInfo* fileInfo);
void DVDClose(DVDFileInfo* fileInfo);
const char* DVDGetPath(const DVDFileInfo* fileInfo);

// Buffer and length are multiples of 32; what lies beyond the file reads as zeros. The callback
// runs as an interrupt, by the next retrace if the drive is ready.
void DVDReadAsyncPrio(DVDFileInfo* fileInfo, void* buffer, u32 length, u32 offset,
                      DVDCallback callback, s32 priority);

// Waits behind every earlier read, and for as long as the drive is not ready.
s32 DVDRead(DVDFileInfo* fileInfo, void* buffer, u32 length, u32 offset);

// Reads a whole file into a new block of the current heap, or panics with the file's name.
void* DVDLoadFile(const char* path, u32* length);

// May be polled in a busy wait.
s32 DVDGetDriveStatus();

void DVDCancelStream(DVDCommandBlock* block);
