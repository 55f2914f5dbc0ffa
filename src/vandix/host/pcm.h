// The one form in which sound leaves the console.
#pragma once

#include <cstdint>

namespace vandix::host {

inline constexpr int kSampleRate = 48'000;

struct PcmSample {
  int16_t left, right;
};

}  // namespace vandix::host
