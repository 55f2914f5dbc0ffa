/*
 * Wakes once per audio frame on the clock, lets each source add to a silent buffer, and passes the
 * clipped sum to the output.
 */
#include "vandix/machine/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vandix {
namespace {

// Far beyond where everything clips, and short of where a float overflows.
constexpr int kHighestLevel = 1000;

int16_t clipped(float value) {
  return static_cast<int16_t>(std::lrint(std::clamp(value * 32768.0f, -32768.0f, 32767.0f)));
}

}  // namespace

float gainOf(int level) {
  // Level 200 is 20 dB and gives a gain of 10; level -200 gives 0.1.
  return std::pow(10.0f, static_cast<float>(std::min(level, kHighestLevel)) / 200.0f);
}

Mixer::Mixer(Clock& clock, Output output) : clock_(clock), output_(std::move(output)) {
  scheduleFrame();
}

void Mixer::scheduleFrame() {
  // Counts from the previous frame's time, not from the present, so lateness does not add up.
  frameTime_ += kTicksPerSecond / kSampleRate * Ticks{kFrameSamples};
  clock_.at(frameTime_, [this] {
    scheduleFrame();
    mixFrame();
  });
}

void Mixer::mixFrame() {
  std::array<Sample, kFrameSamples> sum{};
  for (const Source& source : sources_) source(sum);

  std::array<host::PcmSample, kFrameSamples> pcm{};
  std::ranges::transform(sum, pcm.begin(), [](Sample sample) {
    return host::PcmSample{clipped(sample.left), clipped(sample.right)};
  });
  output_(pcm);
}

}  // namespace vandix
