/*
 * Plays the entries of one sound bank on voices borrowed from the audio library. seInit() starts
 * the libraries, loads the bank and registers the callback; sePlaySE() pairs a free slot with a
 * voice and sets it running; the callback later gives stopped voices back. Since that callback
 * runs in an interrupt, sePlaySE() and seQuit() touch the slots with interrupts off.
 */
#include "parvista/playback/soundeffect.h"

#include <algorithm>
#include <iterator>

#include "vandix/sdk/aram.h"
#include "vandix/sdk/dvd.h"
#include "vandix/sdk/os.h"
#include "vandix/sdk/sp.h"

namespace {

constexpr u32 kSampleMemorySize = 8 * 1024 * 1024;
constexpr u32 kVoicePriority = 15;
constexpr s32 kSilentSend = -960;
constexpr s32 kCentrePan = 64;
constexpr s32 kFrontSpan = 127;

struct SE_VOICE {
  AXVPB* ax_voice;  // null while the slot is free
  SPSoundEntry* sp_entry;
};

// Shared with the audio-frame interrupt.
SE_VOICE se_voice[AX_VOICE_COUNT];

SPSoundTable* sp_table;
u32 aramMemArray[3];
u32 aramUserBase;
u32 aramZeroBase;
// Aligned for DMA, which moves whole 32-byte blocks.
alignas(32) u8 xfer_buffer[16 * 1024];

s32 okaiVolume, selectVolume, cancelVolume, startVolume;

s32 volumeOf(u32 index) {
  switch (index) {
    case SE_CANCEL: return cancelVolume;
    case SE_OKAI: return okaiVolume;
    case SE_SELECT: return selectVolume;
    case SE_START: return startVolume;
    default: return 0;
  }
}

void __seInitSEVoices() { std::ranges::fill(se_voice, SE_VOICE{}); }

SE_VOICE* __seGetSEVoice() {
  SE_VOICE* slot = std::ranges::find(se_voice, nullptr, &SE_VOICE::ax_voice);
  return slot == std::end(se_voice) ? nullptr : slot;
}

void ax_se_callback() {
  MIXUpdateSettings();
  for (SE_VOICE& slot : se_voice) {
    // Voices that have played to their end and voices that seQuit() has stopped are both collected
    // here.
    if (!slot.ax_voice || slot.ax_voice->state != AX_STOPPED) continue;
    MIXReleaseChannel(slot.ax_voice);
    AXFreeVoice(slot.ax_voice);
    // Clearing the pointer is what frees the slot for __seGetSEVoice().
    slot.ax_voice = nullptr;
  }
}

// Interrupts must be off. Returns what to report if the effect cannot play.
const char* startVoice(SPSoundEntry* entry, s32 volume) {
  SE_VOICE* slot = __seGetSEVoice();
  if (!slot) return "(No free voices in abstraction layer)\n";
  // A failed request stores null, so the slot simply stays free.
  slot->ax_voice = AXAcquireVoice(kVoicePriority, nullptr, 0);
  if (!slot->ax_voice) return "SFX: AX Voice allocation failed.\n";

  slot->sp_entry = entry;
  SPPrepareSound(entry, slot->ax_voice, entry->sampleRate);
  MIXInitChannel(slot->ax_voice, 0, volume, kSilentSend, kSilentSend, kCentrePan, kFrontSpan, 0);
  // Comes last, when samples and mix are set. With interrupts on, the callback could find the
  // voice acquired but not yet running, and free it.
  AXSetVoiceState(slot->ax_voice, AX_RUNNING);
  return nullptr;
}

}  // namespace

void seInit(const SEStatus* seStatus) {
  DVDInit();
  ARInit(aramMemArray, std::size(aramMemArray));
  ARQInit();
  AIInit(nullptr);
  AXInit();
  MIXInit();

  aramUserBase = ARAlloc(kSampleMemorySize);
  AMInit(aramUserBase, kSampleMemorySize);
  aramZeroBase = AMGetZeroBuffer();

  sp_table = static_cast<SPSoundTable*>(AMLoadFile("multiple_se.spt", nullptr));
  // From here on this is the address that the samples were loaded to, which the sound table needs
  // to find them.
  aramUserBase =
      __AMPushBuffered("multiple_se.spd", xfer_buffer, sizeof xfer_buffer, nullptr, FALSE);
  SPInitSoundTable(sp_table, aramUserBase, aramZeroBase);

  // The slots are emptied before the callback that walks them is registered.
  __seInitSEVoices();
  AXRegisterCallback(ax_se_callback);

  okaiVolume = seStatus->okaiVolume;
  selectVolume = seStatus->selectVolume;
  cancelVolume = seStatus->cancelVolume;
  startVolume = seStatus->startVolume;
}

void sePlaySE(u32 index) {
  SPSoundEntry* entry = SPGetSoundEntry(sp_table, index);
  if (!entry) return OSReport("The sound bank has no effect %u.\n", index);

  const BOOL level = OSDisableInterrupts();
  const char* failure = startVoice(entry, volumeOf(index));
  OSRestoreInterrupts(level);
  // Reported only now, so that printing does not lengthen the time with interrupts off.
  if (failure) OSReport("%s", failure);
}

// The next audio frame frees the voices.
void seQuit() {
  const BOOL level = OSDisableInterrupts();
  for (const SE_VOICE& slot : se_voice) {
    if (slot.ax_voice) AXSetVoiceState(slot.ax_voice, AX_STOPPED);
  }
  OSRestoreInterrupts(level);
}
