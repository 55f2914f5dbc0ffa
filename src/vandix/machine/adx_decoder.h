// ADX sound, decoded and resampled to the mixer's form.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "vandix/host/ffmpeg.h"
#include "vandix/machine/mixer.h"

namespace vandix {

using SampleQueue = std::deque<Sample>;

// Moves as many samples as both have from the front of the queue into the sum.
void mixFrom(SampleQueue& queue, float gain, std::span<Sample> sum);

struct AdxHeader {
  // Returns nothing unless `stream` begins with a whole, sane header.
  static std::optional<AdxHeader> read(std::span<const uint8_t> stream);

  std::span<const uint8_t> bytes;
  int channels;
  int sampleRate;
  uint32_t sampleCount;  // 0 if the stream does not say
};

// Takes the stream behind the header, in pieces of any size.
class AdxDecoder {
 public:
  // Returns nothing for an encoding that FFmpeg does not decode.
  static std::optional<AdxDecoder> create(const AdxHeader& header);

  // A damaged piece comes out as silence.
  void decode(std::span<const uint8_t> piece, SampleQueue& out);

  // Gives up what the resampler still holds, and decodes no more.
  void finish(SampleQueue& out);
  bool finished() const { return finished_; }

 private:
  AdxDecoder() = default;
  void decodeBlocks(std::span<const uint8_t> blocks, SampleQueue& out);
  void resample(const AVFrame* frame, int count, SampleQueue& out);

  host::AvPtr<AVCodecContext> codec_;
  host::AvPtr<SwrContext> resampler_;
  size_t blockBytes_ = 0;  // one block of each channel
  uint64_t samplesLeft_ = 0;
  std::vector<uint8_t> pending_;
  bool finished_ = false;
};

// Plays a whole stream from memory, which must stay where it is.
class AdxPlayer {
 public:
  // Returns nothing if there is nothing to decode. The rate is the header's unless given.
  static std::optional<AdxPlayer> open(std::span<const uint8_t> stream,
                                       std::optional<int> sampleRate = {});

  void mixInto(std::span<Sample> sum, float gain);

  bool decoded() const { return decoder_.finished(); }
  bool ended() const { return decoded() && samples_.empty(); }

 private:
  AdxPlayer(AdxDecoder decoder, std::span<const uint8_t> blocks)
      : decoder_(std::move(decoder)), rest_(blocks) {}
  void decodeAhead(size_t count);

  AdxDecoder decoder_;
  std::span<const uint8_t> rest_;
  SampleQueue samples_;
};

}  // namespace vandix
