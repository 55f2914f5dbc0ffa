// The sound output: once per audio frame it adds up its sources and hands the sum on.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "vandix/host/pcm.h"
#include "vandix/machine/clock.h"

namespace vandix {

using host::kSampleRate;

// Full scale is 1.
struct Sample {
  float left = 0, right = 0;
};

// For a level in tenths of a decibel, the unit of all the console's volumes.
float gainOf(int level);

class Mixer {
 public:
  static constexpr size_t kFrameSamples = kSampleRate / 200;

  // Adds one audio frame of its own sound to what is there.
  using Source = std::function<void(std::span<Sample>)>;
  using Output = std::function<void(std::span<const host::PcmSample>)>;

  Mixer(Clock& clock, Output output);

  void connect(Source source) { sources_.push_back(std::move(source)); }

 private:
  void scheduleFrame();
  void mixFrame();

  Clock& clock_;
  Output output_;
  std::vector<Source> sources_;
  Ticks frameTime_ = 0;
};

}  // namespace vandix
