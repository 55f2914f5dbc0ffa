/*
 * Hands out audio memory and loads files, either into the heap or into the block given to
 * AMInit(). Both allocators only move forward: ARAlloc() through all of audio memory, the pushes
 * through their block. Each loader records its file in one map keyed by host address, which the
 * two lookups read.
 */
#include "vandix/sdk/aram.h"

#include <algorithm>
#include <map>

#include "vandix/machine/console.h"
#include "vandix/sdk/dvd.h"
#include "vandix/sdk/os.h"

using vandix::console;

namespace {

constexpr u32 kZeroBufferSize = 256;

// The entries not yet used; ARAlloc() fills the first and shrinks the span.
std::span<u32> s_freeStackEntries;
u32 s_firstFreeAddress = 0;

u32 s_zeroBuffer = 0;
u32 s_pushAddress = 0;
u32 s_pushEnd = 0;
std::map<const void*, AMFile> s_files;

u8* audioMemoryAt(u32 address) { return console().audioMemory.bytes().data() + address; }

}  // namespace

void ARInit(u32* blockStack, u32 entries) { s_freeStackEntries = {blockStack, entries}; }

u32 ARAlloc(u32 size) {
  if (s_freeStackEntries.empty() ||
      size > console().audioMemory.bytes().size() - s_firstFreeAddress) {
    OS_PANIC("no room for %u bytes of audio memory", size);
  }
  s_freeStackEntries.front() = size;
  s_freeStackEntries = s_freeStackEntries.subspan(1);
  // Returns the old start: blocks of 256 and then 512 bytes begin at 0 and 256.
  return std::exchange(s_firstFreeAddress, s_firstFreeAddress + size);
}

// Transfers are plain copies here, and need no queue.
void ARQInit() {}

void AMInit(u32 address, u32 size) {
  s_zeroBuffer = address;
  // The zero buffer takes the first 256 bytes of the block.
  s_pushAddress = address + kZeroBufferSize;
  s_pushEnd = address + size;
}

u32 AMGetZeroBuffer() { return s_zeroBuffer; }

void* AMLoadFile(const char* path, u32* length) {
  u32 size = 0;
  void* block = DVDLoadFile(path, &size);
  // The path is kept as a pointer, so the caller's string must outlive the entry. A later file at
  // the same address replaces it.
  s_files[block] = {path, {static_cast<const u8*>(block), size}};
  if (length) *length = size;
  return block;
}

u32 __AMPushBuffered(const char* path, void* buffer, u32 bufferSize, void (*callback)(), BOOL) {
  DVDFileInfo info{};
  if (!DVDOpen(path, &info)) OS_PANIC("%s: not on the disc", path);
  if (info.length > s_pushEnd - s_pushAddress) OS_PANIC("%s: too large for audio memory", path);

  u8* const start = audioMemoryAt(s_pushAddress);
  // Each read asks for a full buffer, which DVDRead() needs aligned and sized to 32 bytes, but
  // only the file's own bytes are copied. With a buffer of 64, a file of 100 bytes is copied as 64
  // and 36.
  for (u32 done = 0; done < info.length; done += bufferSize) {
    if (DVDRead(&info, buffer, bufferSize, done) < 0) OS_PANIC("%s: cannot be read", path);
    std::copy_n(static_cast<const u8*>(buffer), std::min(bufferSize, info.length - done),
                start + done);
  }
  s_files[start] = {path, {start, info.length}};
  if (callback) callback();
  return std::exchange(s_pushAddress, s_pushAddress + info.length);
}

// An address where no file was put makes at() throw.
AMFile AMGetLoadedFile(const void* block) { return s_files.at(block); }
AMFile AMGetPushedFile(u32 address) { return s_files.at(audioMemoryAt(address)); }
