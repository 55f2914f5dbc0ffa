// Making tones, and listening for them.
#pragma once

#include <filesystem>
#include <vector>

#include "formats/sound.h"

namespace support {

inline constexpr double kFrameSeconds = 1001 / 60'000.0;

// Every tone of the tests has this amplitude, and levels are measured against it.
inline constexpr double kToneAmplitude = 0.2;
inline constexpr double kInaudible = -40;

struct Tone {
  double hertz;  // 0 is a rest
  double seconds;
};

formats::Sound tones(const std::vector<Tone>& sequence, int sampleRate = 48'000, int channels = 1);

// The left channel of the console's output.
struct Recording {
  static Recording ofWav(const std::filesystem::path& file);

  // In decibels, of the tone within 40 ms from `start`. Whole multiples of 100 Hz measure exactly.
  double level(double hertz, double start) const;

  // The times at which the output breaks a silence of 20 ms.
  std::vector<double> onsets() const;

  double seconds() const;

  std::vector<float> samples;
};

}  // namespace support
