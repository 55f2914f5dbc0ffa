/*
 * Plays sound effects through a fixed pool of voices. AXInit() connects mixVoices() to the mixer,
 * which then calls the program's frame callback and adds each running voice to the sum. Levels go
 * through two stages: the channel calls set nextGain, and MIXUpdateSettings() copies it to the
 * gain that is mixed.
 */
#include "vandix/sdk/ax.h"

#include <algorithm>

#include "vandix/machine/adx_decoder.h"
#include "vandix/machine/console.h"

using namespace vandix;

namespace {

struct Voice : AXVPB {
  bool acquired = false;
  std::optional<AdxPlayer> player;
  float nextGain = 0;
  float gain = 0;
};

std::array<Voice, AX_VOICE_COUNT> s_voices;
void (*s_frameCallback)() = nullptr;

// The cast holds only for pointers from AXAcquireVoice(), which point into s_voices.
Voice& voiceOf(AXVPB* voice) { return static_cast<Voice&>(*voice); }

void mixVoices(std::span<Sample> sum) {
  // Runs first, so that what it starts, stops or sets counts in this very frame.
  if (s_frameCallback) s_frameCallback();
  for (Voice& voice : s_voices) {
    if (voice.state != AX_RUNNING) continue;
    if (voice.player) voice.player->mixInto(sum, voice.gain);
    // A voice without a player stops at its first frame.
    if (!voice.player || voice.player->ended()) voice.state = AX_STOPPED;
  }
}

}  // namespace

// The sound output runs from power-on.
void AIInit(void*) {}

void AXInit() { console().mixer.connect(mixVoices); }

void AXRegisterCallback(void (*callback)()) { s_frameCallback = callback; }

AXVPB* AXAcquireVoice(u32, void (*)(AXVPB*), u32) {
  const auto voice = std::ranges::find(s_voices, false, &Voice::acquired);
  if (voice == s_voices.end()) return nullptr;
  voice->acquired = true;
  return &*voice;
}

// Resets the whole voice: it is stopped, silent, without a player and free to be acquired.
void AXFreeVoice(AXVPB* voice) { voiceOf(voice) = {}; }

void AXSetVoiceSound(AXVPB* voice, std::span<const u8> adxStream, u32 sampleRate) {
  voiceOf(voice).player = AdxPlayer::open(adxStream, sampleRate);
}

void AXSetVoiceState(AXVPB* voice, u16 state) { voice->state = state; }

void MIXInit() {
  for (Voice& voice : s_voices) MIXReleaseChannel(&voice);
}

void MIXInitChannel(AXVPB* voice, u32, s32 input, s32, s32, s32, s32, s32 fader) {
  // Levels in decibels add, so their gains multiply.
  voiceOf(voice).nextGain = gainOf(input) * gainOf(fader);
}

void MIXReleaseChannel(AXVPB* voice) { voiceOf(voice).nextGain = 0; }

void MIXUpdateSettings() {
  for (Voice& voice : s_voices) voice.gain = voice.nextGain;
}
