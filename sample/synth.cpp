/*
 * Builds sounds as mono float signals at 48 kHz and mixes them into a finished recording.
 * Generators compute a signal, shapers multiply an envelope into one, and a track adds signals to
 * its channels with shares set by the pan. The sum may pass full scale on the way, since the level
 * is set only on export. So add the sounds first, then reverberate, then fade out, which also
 * quiets the echoes, and export last.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sample::synth {
namespace {

using std::numbers::pi;

constexpr int kSampleRate = 48'000;
constexpr double kRadiansPerHertz = 2 * pi / kSampleRate;

// A decay is cut off after this many of its time constants, 87 dB down.
constexpr double kAudibleDecays = 10;

size_t samplesIn(double seconds) { return size_t(std::lround(seconds * kSampleRate)); }

double fallPerSample(double decay) { return std::exp(-1 / (decay * kSampleRate)); }

// From 0 to 1, without a corner at either end.
float ramp(size_t step, size_t steps) {
  const float x = float(step) / float(steps);
  // The slope is zero at 0 and at 1. A rising and a falling ramp of equal length sum to 1, so
  // overlapping swells keep a steady level.
  return x * x * (3 - 2 * x);
}

// Four dulled echoes whose delays share no factor, then smeared by an all-pass filter.
Signal reverberation(const Signal& dry, size_t extraDelay) {
  constexpr size_t kEchoDelays[] = {1693, 1949, 2203, 2521};
  constexpr size_t kSmearDelay = 347;
  constexpr float kFeedback = 0.78f, kBrightness = 0.45f, kSmear = 0.6f;

  Signal wet(dry.size());
  for (const size_t delay : kEchoDelays) {
    Signal line(delay + extraDelay);
    float dulled = 0;
    for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
      // The slot still holds what was written one full delay ago, so it has to be read before it
      // is overwritten. Each pass loses some treble, and feedback below 1 makes the echoes die
      // away.
      dulled += (line[at] - dulled) * kBrightness;
      line[at] = dry[i] + dulled * kFeedback;
      wet[i] += dulled;
    }
  }
  Signal line(kSmearDelay);
  for (size_t i = 0; i < wet.size(); ++i) {
    const float delayed = line[i % kSmearDelay];
    line[i % kSmearDelay] = wet[i] + delayed * kSmear;
    wet[i] = delayed - line[i % kSmearDelay] * kSmear;
  }
  return wet;
}

}  // namespace

double hertz(std::string_view note) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  // For "Bb2", B is at 11, the flat takes 1 and two octaves below the fourth take 24, which gives
  // -14. A is at 9, so the note lies 23 semitones below 440 Hz, at about 116.5 Hz.
  const int aboveC4 = int(kOctave.find(note[0])) - (note[1] == 'b') + 12 * (note.back() - '4');
  return 440 * std::exp2((aboveC4 - int(kOctave.find('A'))) / 12.0);
}

// Each partial is a struck resonator, which is many times faster than taking sines.
Signal tone(double frequency, std::span<const Partial> partials, double length) {
  Signal signal(samplesIn(length));
  for (const auto& [ratio, gain, decay] : partials) {
    const double angle = frequency * ratio * kRadiansPerHertz, fall = fallPerSample(decay);
    // At 24 kHz or above, a partial would fold back as a false lower tone.
    if (angle >= pi) continue;
    const double pull = 2 * fall * std::cos(angle), drag = fall * fall;
    // These two values start a recurrence that yields gain * fall^n * sin(n * angle) for sample n,
    // with no further sine calls.
    double now = 0, next = gain * fall * std::sin(angle);
    const size_t count = std::min(signal.size(), samplesIn(decay * kAudibleDecays));
    for (float& sample : std::span(signal).first(count)) {
      sample += float(now);
      const double afterNext = pull * next - drag * now;
      now = next;
      next = afterNext;
    }
  }
  return signal;
}

Signal glide(double from, double to, double slide, double length) {
  Signal signal(samplesIn(length));
  const double fall = fallPerSample(slide);
  // Summing the phase keeps the wave unbroken while its frequency moves. From 300 to 200 Hz, the
  // excess of 100 is down to about 37 after `slide` seconds.
  double phase = 0, excess = from - to;
  for (float& sample : signal) {
    sample = float(std::sin(phase));
    phase += (to + excess) * kRadiansPerHertz;
    excess *= fall;
  }
  return signal;
}

// White noise through a state-variable filter, which is stable up to about 8 kHz.
Signal noise(double frequency, double sharpness, double length) {
  Signal signal(samplesIn(length));
  std::minstd_rand random{uint32_t(frequency)};
  const double tuning = 2 * std::sin(frequency * kRadiansPerHertz / 2);
  double low = 0, band = 0;
  for (float& sample : signal) {
    const double white = 2 * double(random()) / double(random.max()) - 1;
    low += tuning * band;
    band += tuning * (white - low - band / sharpness);
    sample = float(band / sharpness);
  }
  return signal;
}

Signal decayed(Signal signal, double decay) {
  const double fall = fallPerSample(decay);
  double gain = 1;
  for (float& sample : signal) sample *= float(gain *= fall);
  return signal;
}

Signal faded(Signal signal, double in, double out) {
  // A fade longer than the signal is cut to fit, and one of zero length skips its loop, so ramp()
  // never divides by zero.
  const size_t rise = std::min(samplesIn(in), signal.size());
  const size_t fall = std::min(samplesIn(out), signal.size());
  for (size_t i = 0; i < rise; ++i) signal[i] *= ramp(i, rise);
  for (size_t i = 0; i < fall; ++i) signal[signal.size() - 1 - i] *= ramp(i, fall);
  return signal;
}

Track::Track(int channels, double length, Ending ending)
    : channels_(channels, Signal(samplesIn(length))), ending_(ending) {}

void Track::add(const Signal& signal, double time, double gain, double pan) {
  for (Signal& channel : channels_) {
    // The squares of both sides' shares sum to the square of the gain, so loudness holds across
    // the pan: 0.7 gives 0.387 left and 0.922 right.
    const auto share = float(gain * std::sqrt((1 - pan) / 2));
    size_t at = samplesIn(time);
    for (const float sample : signal) {
      if (at >= channel.size()) {
        if (ending_ == Ending::Cut) break;
        // The modulo also covers a start beyond the end and a signal longer than the track.
        at %= channel.size();
      }
      channel[at++] += sample * share;
    }
    pan = -pan;
  }
}

void Track::reverberate(double gain) {
  constexpr size_t kSpreadSamples = 58;  // unequal sides are what makes the room wide
  size_t extraDelay = 0;
  for (Signal& channel : channels_) {
    const Signal wet = reverberation(channel, extraDelay);
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += wet[i] * float(gain);
    extraDelay += kSpreadSamples;
  }
}

void Track::fadeOut(double length) {
  for (Signal& channel : channels_) channel = faded(std::move(channel), 0, length);
}

formats::Sound Track::withPeak(double decibels) const {
  float peak = 0;
  // One peak is taken over all channels, so that a single gain keeps their balance.
  for (const Signal& channel : channels_) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return scaled(peak, decibels);
}

formats::Sound Track::withRms(double decibels) const {
  double energy = 0;
  for (const Signal& channel : channels_) {
    for (const float sample : channel) energy += sample * sample;
  }
  return scaled(std::sqrt(energy / double(channels_.size() * channels_[0].size())), decibels);
}

formats::Sound Track::scaled(double level, double decibels) const {
  // -9 dB asks for 0.355 of full scale, so a peak of 2 gets a gain of 0.177. The track must not be
  // silent, since `level` divides.
  const auto gain = float(std::pow(10, decibels / 20) / level);
  formats::Sound sound{kSampleRate, int(channels_.size()), {}};
  sound.samples.reserve(channels_.size() * channels_[0].size());
  for (size_t i = 0; i < channels_[0].size(); ++i) {
    for (const Signal& channel : channels_) sound.samples.push_back(channel[i] * gain);
  }
  return sound;
}

}  // namespace sample::synth
