/*
 * Turns ADX sound into stereo float samples at the mixer's rate and adds them to a mix. Bytes go
 * from decode through decodeBlocks to FFmpeg's codec, then through resample into a queue, which
 * mixFrom empties from the front. The decoder keeps incomplete blocks between calls, so its pieces
 * must arrive in stream order. The player cuts a stream held in memory into such pieces and
 * decodes only as far ahead as the next mix needs.
 */
#include "vandix/machine/adx_decoder.h"

#include <algorithm>
#include <cstring>

#include "vandix/machine/big_endian.h"

namespace vandix {
namespace {

// Reaches past byte 15, the last that the header reader looks at, so one length check covers all
// its fixed offsets.
constexpr size_t kShortestHeader = 24;
constexpr uint16_t kHeaderMark = 0x8000;
constexpr uint32_t kLowestRate = 1'000;
constexpr uint32_t kHighestRate = 192'000;

// A channel's block is a 15-bit scale and 32 samples.
constexpr size_t kChannelBlockBytes = 18;
// A scale has its top bit clear, so any block that starts above this is either the end mark or
// damage.
constexpr uint16_t kHighestScale = 0x7FFF;
constexpr uint16_t kEndMark = 0x8001;

// Whole blocks, in mono as in stereo.
constexpr size_t kPlayerPieceBytes = 32 * kChannelBlockBytes;

// Needs an opened codec, since the sample format is not known before. The rate is passed apart
// from the codec's so that a caller's own rate can replace it. Returns null on failure.
host::AvPtr<SwrContext> makeResampler(AVCodecContext& codec, int sampleRate) {
  AVChannelLayout from{}, to{};
  av_channel_layout_default(&from, codec.ch_layout.nb_channels);
  av_channel_layout_default(&to, 2);
  SwrContext* context = nullptr;
  swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_FLT, kSampleRate, &from, codec.sample_fmt,
                      sampleRate, 0, nullptr);
  host::AvPtr<SwrContext> resampler(context);

  // Left alone, FFmpeg would spread a single channel at 3 dB below its level.
  constexpr double kOneToBoth[] = {1, 1};
  // One row for each output channel, one column for the input. It has to be set before swr_init,
  // which builds the mix from it.
  if (context && from.nb_channels == 1) swr_set_matrix(context, kOneToBoth, 1);
  if (!context || swr_init(context) < 0) return nullptr;
  return resampler;
}

}  // namespace

// The count is fixed before the loop, so the pops do not shorten it. With 3 samples queued and 5
// wanted, the first 3 are added to and the last 2 keep what they had.
void mixFrom(SampleQueue& queue, float gain, std::span<Sample> sum) {
  for (Sample& sample : sum.first(std::min(sum.size(), queue.size()))) {
    sample.left += queue.front().left * gain;
    sample.right += queue.front().right * gain;
    queue.pop_front();
  }
}

std::optional<AdxHeader> AdxHeader::read(std::span<const uint8_t> stream) {
  if (stream.size() < kShortestHeader || bigEndian16(&stream[0]) != kHeaderMark)
    return std::nullopt;
  // The stored size counts from byte 4: a field of 0x0020 means a header of 36 bytes.
  const size_t size = bigEndian16(&stream[2]) + size_t{4};
  const int channels = stream[7];
  const uint32_t sampleRate = bigEndian32(&stream[8]);
  if (size < kShortestHeader || size > stream.size() || channels < 1 || channels > 2 ||
      sampleRate < kLowestRate || sampleRate > kHighestRate) {
    return std::nullopt;
  }
  // The header's bytes are a view into the stream, not a copy, so the stream must outlive them.
  return AdxHeader{stream.first(size), channels, static_cast<int>(sampleRate),
                   bigEndian32(&stream[12])};
}

std::optional<AdxDecoder> AdxDecoder::create(const AdxHeader& header) {
  AdxDecoder decoder;
  decoder.blockBytes_ = kChannelBlockBytes * header.channels;
  // An unknown length becomes a limit that is never reached, which spares the decoding a special
  // case.
  decoder.samplesLeft_ = header.sampleCount ? header.sampleCount : UINT64_MAX;

  decoder.codec_.reset(avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_ADPCM_ADX)));
  AVCodecContext& codec = *decoder.codec_;
  av_channel_layout_default(&codec.ch_layout, header.channels);
  // The codec reads the ADX header from here when it is opened, so this must be filled first.
  // FFmpeg frees it with the context, hence its own allocator, and wants the zeroed padding behind
  // it.
  codec.extradata =
      static_cast<uint8_t*>(av_mallocz(header.bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE));
  codec.extradata_size = static_cast<int>(header.bytes.size());
  std::ranges::copy(header.bytes, codec.extradata);
  if (avcodec_open2(&codec, nullptr, nullptr) < 0) return std::nullopt;

  decoder.resampler_ = makeResampler(codec, header.sampleRate);
  if (!decoder.resampler_) return std::nullopt;
  return decoder;
}

// Decodes as many whole groups of blocks, one block for each channel, as have arrived, and keeps
// the rest for the next call. With 100 bytes pending in stereo, 72 are decoded and 28 wait.
void AdxDecoder::decode(std::span<const uint8_t> piece, SampleQueue& out) {
  if (finished_) return;
  pending_.insert(pending_.end(), piece.begin(), piece.end());

  size_t sound = 0;  // the bytes before the first block that is not sound
  while (sound + 2 <= pending_.size() && bigEndian16(&pending_[sound]) <= kHighestScale) {
    sound += kChannelBlockBytes;
  }
  // Tells a block refused for its first word from a loop that merely ran out of bytes.
  const bool stopped = sound + 2 <= pending_.size();
  const bool ends = stopped && bigEndian16(&pending_[sound]) == kEndMark;
  const bool damaged = stopped && !ends;

  // The good blocks before the damage are silenced too. Zeroing rather than dropping them keeps
  // roughly the playing time.
  if (damaged) std::ranges::fill(pending_, 0);
  // Rounding down also drops a group that the end mark cuts in two: in stereo, a mark at byte 54
  // leaves 36 bytes to decode.
  const size_t whole = (ends ? sound : pending_.size()) / blockBytes_ * blockBytes_;
  decodeBlocks(std::span(pending_).first(whole), out);

  // After damage we cannot know where blocks begin; the start of the next piece is the best guess.
  pending_.erase(pending_.begin(),
                 damaged ? pending_.end() : pending_.begin() + std::ptrdiff_t(whole));
  if (ends || samplesLeft_ == 0) finish(out);
}

void AdxDecoder::finish(SampleQueue& out) {
  // The exchange lets only the first call drain the resampler, so finishing twice adds nothing.
  if (!std::exchange(finished_, true)) resample(nullptr, 0, out);
}

void AdxDecoder::decodeBlocks(std::span<const uint8_t> blocks, SampleQueue& out) {
  const host::AvPtr<AVPacket> packet(av_packet_alloc());
  const host::AvPtr<AVFrame> frame(av_frame_alloc());
  if (blocks.empty() || av_new_packet(packet.get(), static_cast<int>(blocks.size())) < 0) return;
  // The packet's buffer has the padding that FFmpeg's readers expect behind the data, which the
  // pending bytes lack.
  std::ranges::copy(blocks, packet->data);
  avcodec_send_packet(codec_.get(), packet.get());
  while (avcodec_receive_frame(codec_.get(), frame.get()) == 0) {
    // Cuts the padding of the last block: with 10 samples left, a frame of 32 gives 10, and later
    // frames give none.
    const uint64_t count = std::min<uint64_t>(frame->nb_samples, samplesLeft_);
    samplesLeft_ -= count;
    resample(frame.get(), static_cast<int>(count), out);
  }
}

void AdxDecoder::resample(const AVFrame* frame, int count, SampleQueue& out) {
  // The lower bound keeps a negative error code from turning into an enormous size.
  std::vector<Sample> samples(std::max(swr_get_out_samples(resampler_.get(), count), 1));
  auto* to = reinterpret_cast<uint8_t*>(samples.data());
  // A null input tells swr_convert that the stream is over, so it hands out the samples it was
  // holding back.
  auto* from = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
  const int made =
      swr_convert(resampler_.get(), &to, static_cast<int>(samples.size()), from, count);
  out.insert(out.end(), samples.begin(), samples.begin() + std::max(made, 0));
}

std::optional<AdxPlayer> AdxPlayer::open(std::span<const uint8_t> stream,
                                         std::optional<int> sampleRate) {
  std::optional<AdxHeader> header = AdxHeader::read(stream);
  if (!header) return std::nullopt;
  header->sampleRate = sampleRate.value_or(header->sampleRate);
  std::optional<AdxDecoder> decoder = AdxDecoder::create(*header);
  if (!decoder) return std::nullopt;

  AdxPlayer player(std::move(*decoder), stream.subspan(header->bytes.size()));
  // One sample is enough to tell a playable stream from one that ends without any sound, which is
  // refused.
  player.decodeAhead(1);
  if (player.ended()) return std::nullopt;
  return player;
}

void AdxPlayer::mixInto(std::span<Sample> sum, float gain) {
  decodeAhead(sum.size() + 1);  // one more, so that the end is known as soon as it is reached
  mixFrom(samples_, gain, sum);
}

// Loops because a piece may yield fewer samples than asked for, or none. It ends even so: each
// round shortens the rest, and an empty rest finishes the decoder.
void AdxPlayer::decodeAhead(size_t count) {
  while (samples_.size() < count && !decoded()) {
    const auto piece = rest_.first(std::min(rest_.size(), kPlayerPieceBytes));
    rest_ = rest_.subspan(piece.size());
    decoder_.decode(piece, samples_);
    if (rest_.empty()) decoder_.finish(samples_);
  }
}

}  // namespace vandix
