// AR, ARQ and AM: audio memory, and the loader that brings files into it and into the heap.
// The loader panics with the file's name when it cannot.
#pragma once

#include <span>

#include "vandix/sdk/types.h"

// `blockStack` gets the size of each block that ARAlloc hands out.
void ARInit(u32* blockStack, u32 entries);
u32 ARAlloc(u32 size);
void ARQInit();

void AMInit(u32 address, u32 size);
u32 AMGetZeroBuffer();

// Into a block of the current heap. `length` may be null.
void* AMLoadFile(const char* path, u32* length);

// Into the block given to AMInit, by way of `buffer`. Returns the audio-memory address.
u32 __AMPushBuffered(const char* path, void* buffer, u32 bufferSize, void (*callback)(),
                     BOOL async);

// What the loader put at an address, so that others can check it against its length.
struct AMFile {
  const char* path;
  std::span<const u8> bytes;
};

AMFile AMGetLoadedFile(const void* block);
AMFile AMGetPushedFile(u32 address);
