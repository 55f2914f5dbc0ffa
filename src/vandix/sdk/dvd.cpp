/*
 * Finds files in the console's disc listing and reads them through its drive. Every read goes
 * through queueRead(), which checks alignment, queues the request and translates the outcome into
 * a DVD result. DVDReadAsyncPrio() passes that result to a callback, DVDRead() waits on the clock
 * until it arrives, and DVDLoadFile() builds on DVDOpen() and DVDRead() to fill a new heap block.
 */
#include "vandix/sdk/dvd.h"

#include <optional>

#include "vandix/machine/console.h"
#include "vandix/sdk/os.h"

using vandix::console;
using vandix::Drive;

static_assert(sizeof(DVDBanner) == 6496);

namespace {

// In the order of vandix::DriveState.
constexpr s32 kDriveStates[] = {DVD_STATE_IDLE,       DVD_STATE_NO_DISK, DVD_STATE_COVER_OPEN,
                                DVD_STATE_WRONG_DISK, DVD_STATE_RETRY,   DVD_STATE_FATAL_ERROR};

void queueRead(const DVDFileInfo& info, void* buffer, u32 length, u32 offset,
               const std::function<void(s32)>& done) {
  if (reinterpret_cast<uintptr_t>(buffer) % 32 || length % 32) {
    OS_PANIC("the read of %s is not aligned to 32 bytes", DVDGetPath(&info));
  }
  // DVDOpen() sets startAddr to the file's position, so the difference is 0 unless the caller has
  // moved it. Moved on by 64, with an offset of 32, the read starts 96 bytes into the file.
  const uint64_t start =
      uint64_t{info.startAddr - console().disc.file(info.entrynum).position} + offset;
  // The request outlives this call, so it captures by copy; the buffer itself must stay valid
  // until it is done.
  console().drive.queue(
      {info.entrynum, start, {static_cast<u8*>(buffer), length}, [=](Drive::Outcome outcome) {
         DCFlushRangeNoSync(buffer, length);
         // Success reports the length asked for, not how much of it belonged to the file.
         if (outcome == Drive::Outcome::Done) return done(static_cast<s32>(length));
         done(outcome == Drive::Outcome::Fatal ? DVD_RESULT_FATAL_ERROR : DVD_RESULT_UNREADABLE);
       }});
}

}  // namespace

// The disc was listed at power-on.
void DVDInit() {}

s32 DVDConvertPathToEntrynum(const char* path) { return console().disc.find(path).value_or(-1); }

BOOL DVDOpen(const char* path, DVDFileInfo* fileInfo) {
  const s32 entrynum = DVDConvertPathToEntrynum(path);
  // Entry 0 is a valid file; only a negative number means not found, and then fileInfo is left
  // untouched.
  if (entrynum < 0) return FALSE;
  fileInfo->entrynum = entrynum;
  fileInfo->startAddr = console().disc.file(entrynum).position;
  fileInfo->length = console().disc.file(entrynum).length;
  return TRUE;
}

// An open file holds nothing of the host's.
void DVDClose(DVDFileInfo*) {}

const char* DVDGetPath(const DVDFileInfo* fileInfo) {
  // The string belongs to the disc listing, not to the caller.
  return console().disc.file(fileInfo->entrynum).path.c_str();
}

void DVDReadAsyncPrio(DVDFileInfo* fileInfo, void* buffer, u32 length, u32 offset,
                      DVDCallback callback, s32) {
  // Only the pointer to fileInfo is captured for the callback, so the caller must keep the object
  // until then.
  queueRead(*fileInfo, buffer, length, offset, [=](s32 result) { callback(result, fileInfo); });
}

s32 DVDRead(DVDFileInfo* fileInfo, void* buffer, u32 length, u32 offset) {
  std::optional<s32> result;
  // May refer to the local because this function does not return before the result is set.
  queueRead(*fileInfo, buffer, length, offset, [&](s32 value) { result = value; });
  console().clock.waitUntil([&] { return result.has_value(); });
  return *result;
}

void* DVDLoadFile(const char* path, u32* length) {
  DVDFileInfo info{};
  if (!DVDOpen(path, &info)) OS_PANIC("%s: not on the disc", path);
  // Room for whole 32-byte units, as the read below needs: a file of 100 bytes gets 128, while the
  // caller is told 100.
  void* block = OSAllocFromHeap(__OSCurrHeap, OSRoundUp32B(info.length));
  if (!block) OS_PANIC("%s: too large for the memory that is left", path);
  if (DVDRead(&info, block, OSRoundUp32B(info.length), 0) < 0) OS_PANIC("%s: cannot be read", path);
  *length = info.length;
  return block;
}

s32 DVDGetDriveStatus() {
  console().clock.poll();
  const s32 state = kDriveStates[static_cast<int>(console().drive.state())];
  // Busy replaces only the idle state; an open cover or an error shows even while reads are
  // queued.
  return state == DVD_STATE_IDLE && console().drive.busy() ? DVD_STATE_BUSY : state;
}

// A folder has no audio tracks, so nothing ever streams.
void DVDCancelStream(DVDCommandBlock*) {}
