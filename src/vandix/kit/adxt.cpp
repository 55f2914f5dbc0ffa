/*
 * Plays music from files already in memory. Initialising connects one mixer source that walks the
 * tracks; starting a track gives it a player over the loaded bytes, and stopping takes that away,
 * after which the source passes the track over.
 */
#include "vandix/kit/adxt.h"

#include <algorithm>
#include <list>

#include "vandix/kit/internal.h"
#include "vandix/machine/adx_decoder.h"

using namespace vandix;

struct AdxTrack {
  std::optional<AdxPlayer> player;
  s32 volume = 0;
};

namespace {

constexpr s32 kLowestVolume = -999;

std::list<AdxTrack> s_tracks;

void mixTracks(std::span<Sample> sum) {
  for (AdxTrack& track : s_tracks) {
    if (track.player)
      track.player->mixInto(sum, gainOf(std::clamp(track.volume, kLowestVolume, 0)));
  }
}

}  // namespace

void ADXT_Init() { kit::addSource(mixTracks); }

// The work area is only tested, not kept: the track lives in the list, which keeps its address
// good as a handle.
ADXT ADXT_Create(s32 maxChannels, void* work, s32 workSize) {
  return maxChannels <= 2 && work && workSize > 0 ? &s_tracks.emplace_back() : nullptr;
}

void ADXT_StartMem(ADXT player, const void* fileImage) {
  const kit::LoadedFile& file = kit::loadedFileAt(fileImage);
  kit::checked(player).player = AdxPlayer::open(file.bytes);
  if (!player->player) kit::fail(file.path + ": holds no ADX sound to decode");
}

void ADXT_Stop(ADXT player) { kit::checked(player).player.reset(); }

s32 ADXT_GetStat(ADXT player) {
  const std::optional<AdxPlayer>& sound = kit::checked(player).player;
  if (!sound) return ADXT_STAT_STOP;
  // Tested before decoded(), or a sound heard to its end could still be reported as merely
  // decoded.
  if (sound->ended()) return ADXT_STAT_PLAYEND;
  return sound->decoded() ? ADXT_STAT_DECEND : ADXT_STAT_PLAYING;
}

void ADXT_SetOutVol(ADXT player, s32 volume) { kit::checked(player).volume = volume; }
s32 ADXT_GetOutVol(ADXT player) { return kit::checked(player).volume; }
