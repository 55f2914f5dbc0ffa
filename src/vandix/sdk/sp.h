// SP: the sound table, which says where each effect lies among the samples.
#pragma once

#include "vandix/sdk/ax.h"

struct SPSoundTable;

struct SPSoundEntry {
  std::span<const u8> stream;
  u32 sampleRate;
};

// Both files must have come through the AM loader. Panics if they do not fit together.
void SPInitSoundTable(SPSoundTable* table, u32 samplesAddress, u32 zeroBufferAddress);

// Null for an index beyond the table.
SPSoundEntry* SPGetSoundEntry(SPSoundTable* table, u32 index);

void SPPrepareSound(const SPSoundEntry* entry, AXVPB* voice, u32 sampleRate);
