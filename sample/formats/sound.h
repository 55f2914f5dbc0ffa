// ADX streams, and the sound bank that is made of them.
#pragma once

#include <vector>

#include "formats/bytes.h"

namespace formats {

struct Sound {
  int sampleRate = 48'000;
  int channels = 1;
  std::vector<float> samples;  // interleaved, from -1 to 1
};

// The header holds the true length, so a loop does not gain the padding of the last block.
Bytes adx(const Sound& sound);

struct SoundBank {
  Bytes table;    // .spt
  Bytes samples;  // .spd
};

SoundBank soundBank(const std::vector<Sound>& effects);

}  // namespace formats
