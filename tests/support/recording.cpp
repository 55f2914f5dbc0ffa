/*
 * Makes sine tones and measures recorded sound. level tells how strong one frequency is at a given
 * moment, and onsets finds where sound begins after silence. Both judge by kToneAmplitude, the
 * amplitude that tones gives its samples, and both count on 48,000 samples a second.
 */
#include "support/recording.h"

#include <complex>
#include <numbers>

#include "formats/bytes.h"

namespace support {
namespace {

constexpr int kRate = 48'000;
constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

formats::Sound tones(const std::vector<Tone>& sequence, int sampleRate, int channels) {
  formats::Sound sound{sampleRate, channels, {}};
  for (const auto& [hertz, seconds] : sequence) {
    for (int i = 0; i < std::lround(seconds * sampleRate); ++i) {
      const double value = kToneAmplitude * std::sin(kTurn * hertz * i / sampleRate);
      // Channels are interleaved, and each gets the same value. A tone of 0 hertz comes out as
      // silence because the sine stays 0.
      sound.samples.insert(sound.samples.end(), channels, float(value));
    }
  }
  return sound;
}

Recording Recording::ofWav(const std::filesystem::path& file) {
  constexpr size_t kHeaderBytes = 44, kSampleBytes = 4;
  const formats::Bytes bytes = formats::readFile(file);
  Recording recording;
  for (size_t at = kHeaderBytes; at + kSampleBytes <= bytes.size(); at += kSampleBytes) {
    // Each step of 4 bytes holds a left and a right sample of 16 bits, low byte first, and only
    // the left is kept. The bytes 0x00 0x40 give 16384, which becomes 0.5.
    recording.samples.push_back(float(int16_t(bytes[at] | bytes[at + 1] << 8)) / 32768);
  }
  return recording;
}

double Recording::level(double hertz, double start) const {
  // 1920 samples. A tone of 100 Hz makes exactly 4 turns in them, so tones at other multiples of
  // 100 Hz cancel out of the sum.
  constexpr int kLength = kRate * 40 / 1000;
  std::complex<double> sum;
  for (int i = 0; i < kLength; ++i) {
    sum +=
        double{samples.at(size_t(start * kRate) + i)} * std::polar(1.0, kTurn * hertz * i / kRate);
  }
  // A sine of amplitude A sums to A * kLength / 2, which the factor 2 / kLength undoes. An
  // amplitude of 0.2 reads 0 dB and 0.1 about -6 dB; the tiny addend makes silence -180 dB instead
  // of the logarithm of 0.
  return 20 * std::log10(std::abs(sum) * 2 / kLength / kToneAmplitude + 1e-9);
}

std::vector<double> Recording::onsets() const {
  constexpr size_t kSilence = kRate * 20 / 1000;
  std::vector<double> times;
  // Starts as if silence had gone before, so sound in the very first sample counts as an onset.
  // Within a tone, the quiet samples around each zero crossing are far fewer than the 960 needed
  // for another.
  size_t quiet = kSilence;
  for (size_t i = 0; i < samples.size(); ++i) {
    const bool loud = std::abs(samples[i]) > kToneAmplitude / 4;
    if (loud && quiet >= kSilence) times.push_back(double(i) / kRate);
    quiet = loud ? 0 : quiet + 1;
  }
  return times;
}

double Recording::seconds() const { return double(samples.size()) / kRate; }

}  // namespace support
