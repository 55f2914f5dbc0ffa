// A small synthesiser: single sounds, and a track to lay them on. Times are in seconds.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "formats/sound.h"

namespace sample::synth {

// One channel.
using Signal = std::vector<float>;

// Of a note such as "A4" (440 Hz) or "Bb2".
double hertz(std::string_view note);

struct Partial {
  double ratio;  // to the note's frequency
  double gain;
  double decay;  // the time in which it falls to 1/e
};

Signal tone(double frequency, std::span<const Partial> partials, double length);

// A sine that slides from one frequency to another, most of the way within `slide`.
Signal glide(double from, double to, double slide, double length);

// A band of noise around `frequency`; the higher `sharpness`, the narrower. Always the same.
Signal noise(double frequency, double sharpness, double length);

Signal decayed(Signal signal, double decay);
Signal faded(Signal signal, double in, double out);

// What becomes of a sound that runs past a track's end: it is lost, or comes round to the start.
enum class Ending { Cut, Wrap };

class Track {
 public:
  Track(int channels, double length, Ending ending);

  // `pan` runs from -1 (left) to 1 (right).
  void add(const Signal& signal, double time, double gain, double pan = 0);

  // Neither suits a track that wraps.
  void reverberate(double gain);
  void fadeOut(double length);

  formats::Sound withPeak(double decibels) const;
  formats::Sound withRms(double decibels) const;

 private:
  formats::Sound scaled(double level, double decibels) const;

  std::vector<Signal> channels_;
  Ending ending_;
};

}  // namespace sample::synth
