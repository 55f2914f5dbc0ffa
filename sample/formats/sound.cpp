/*
 * Encodes float samples as ADX with FFmpeg, one fixed-size block at a time, and joins such streams
 * into a bank. The last block is filled up with silence, so adx() afterwards overwrites the
 * header's sample count with the true one; soundBank() calls it for each effect and records where
 * the result lies.
 */
#include "formats/sound.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "formats/encoder.h"

namespace formats {
namespace {

constexpr size_t kSampleCountField = 12;

int16_t quantized(float sample) {
  // Clamped first, since a louder sample would overflow 16 bits: 1.5 becomes 32767, not 49150.
  return int16_t(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
}

}  // namespace

Bytes adx(const Sound& sound) {
  Encoder encoder(AV_CODEC_ID_ADPCM_ADX);
  AVCodecContext& codec = encoder.settings();
  codec.sample_fmt = AV_SAMPLE_FMT_S16;
  codec.sample_rate = sound.sampleRate;
  av_channel_layout_default(&codec.ch_layout, sound.channels);
  encoder.open();

  const vandix::host::AvPtr<AVFrame> frame(av_frame_alloc());
  frame->format = codec.sample_fmt;
  // Known only once the encoder is open.
  frame->nb_samples = codec.frame_size;
  av_channel_layout_default(&frame->ch_layout, sound.channels);
  check(av_frame_get_buffer(frame.get(), 0), "hold a block of sound");

  // The header comes with the first block, so even an empty sound has one.
  size_t next = 0;
  do {
    check(av_frame_make_writable(frame.get()), "hold a block of sound");
    auto* block = reinterpret_cast<int16_t*>(frame->data[0]);
    for (int16_t& sample : std::span(block, size_t(codec.frame_size) * sound.channels)) {
      sample = next < sound.samples.size() ? quantized(sound.samples[next++]) : 0;
    }
    encoder.encode(*frame);
  } while (next < sound.samples.size());

  Bytes stream;
  for (const Bytes& packet : encoder.finish()) append(stream, packet);
  // Counted per channel: 96000 interleaved stereo samples are stored as 48000.
  put32(stream, kSampleCountField, uint32_t(sound.samples.size() / sound.channels));
  return stream;
}

SoundBank soundBank(const std::vector<Sound>& effects) {
  SoundBank bank;
  append32(bank.table, uint32_t(effects.size()));
  for (const Sound& effect : effects) {
    const Bytes stream = adx(effect);
    // Taken before the append, so it is where this stream starts: 0 for the first.
    append32(bank.table, uint32_t(bank.samples.size()));
    append32(bank.table, uint32_t(stream.size()));
    append(bank.samples, stream);
  }
  return bank;
}

}  // namespace formats
