/*
 * Turns a loaded list of effects and its file of samples into a vector of sound entries, kept in a
 * map under the address of the table. SPInitSoundTable checks each effect before storing it, so
 * the lookup and the voice setup use the entries as they are.
 */
#include "vandix/sdk/sp.h"

#include <map>
#include <vector>

#include "vandix/machine/adx_decoder.h"
#include "vandix/machine/big_endian.h"
#include "vandix/sdk/aram.h"
#include "vandix/sdk/os.h"

using namespace vandix;

namespace {

constexpr size_t kCountBytes = 4;
constexpr size_t kEntryBytes = 8;

std::map<SPSoundTable*, std::vector<SPSoundEntry>> s_tables;

}  // namespace

void SPInitSoundTable(SPSoundTable* table, u32 samplesAddress, u32) {
  const AMFile list = AMGetLoadedFile(table);
  const AMFile samples = AMGetPushedFile(samplesAddress);
  // A list too short for its count is taken as 0 effects, which the next check still rejects
  // because 4 bytes are needed. A count of 2 needs 4 + 2 * 8 = 20 bytes.
  const size_t count = list.bytes.size() < kCountBytes ? 0 : bigEndian32(list.bytes.data());
  if (list.bytes.size() < kCountBytes + count * kEntryBytes) {
    OS_PANIC("%s: shorter than its list of effects", list.path);
  }

  std::vector<SPSoundEntry>& entries = s_tables[table];
  for (size_t i = 0; i < count; ++i) {
    const size_t offset = bigEndian32(&list.bytes[kCountBytes + i * kEntryBytes]);
    const size_t length = bigEndian32(&list.bytes[kCountBytes + i * kEntryBytes + 4]);
    if (offset + length > samples.bytes.size()) {
      OS_PANIC("%s: effect %zu lies outside %s", list.path, i, samples.path);
    }
    // The entry keeps a view into the sample file and no copy, so that file must stay in memory as
    // long as the table is used.
    const auto stream = samples.bytes.subspan(offset, length);
    const std::optional<AdxHeader> header = AdxHeader::read(stream);
    if (!header || !AdxPlayer::open(stream)) {
      OS_PANIC("%s: effect %zu of %s is not ADX sound", samples.path, i, list.path);
    }
    entries.push_back({stream, static_cast<u32>(header->sampleRate)});
  }
}

SPSoundEntry* SPGetSoundEntry(SPSoundTable* table, u32 index) {
  std::vector<SPSoundEntry>& entries = s_tables.at(table);
  return index < entries.size() ? &entries[index] : nullptr;
}

void SPPrepareSound(const SPSoundEntry* entry, AXVPB* voice, u32 sampleRate) {
  AXSetVoiceSound(voice, entry->stream, sampleRate);
}
