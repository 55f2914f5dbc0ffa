#include "formats/movie.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

#include "formats/encoder.h"
#include "vandix/machine/big_endian.h"

namespace formats {
namespace {

using vandix::host::AvPtr;

constexpr std::string_view kHeaderText = "Sofdec";
constexpr size_t kHeaderBytes = 2048;

constexpr int kQuantizer = 2;  // a disc has room to spare, and lettering shows every artefact
constexpr int kPicturesPerGroup = 15;

constexpr size_t kAdxChannelBlockBytes = 18;
constexpr int kAdxBlockSamples = 32;

constexpr uint32_t kSequenceEndCode = 0x1B7;
constexpr uint32_t kStreamEndCode = 0x1B9;
constexpr uint32_t kPackCode = 0x1BA;
constexpr uint32_t kSystemHeaderCode = 0x1BB;
constexpr uint32_t kSoundCode = 0x1C0;
constexpr uint32_t kVideoCode = 0x1E0;

constexpr int64_t kTicksPerSecond = 90'000;
constexpr int64_t kPreloadTicks = kTicksPerSecond / 2;  // from a packet's arrival to its use
constexpr int64_t kBytesPerSecond = 3'000'000;
constexpr size_t kMostPayloadBytes = 2016;  // whole ADX blocks, in mono as in stereo

enum class Stamp : uint8_t { Alone = 2, BeforeDecoding = 3, Decoding = 1 };
constexpr uint8_t kNoStamp = 0x0F;

struct Packet {
  uint32_t code;
  int64_t time;  // in ticks from the first picture
  Bytes stamps, payload;
};

// 33 bits of time, with a marker bit after each of its three parts.
Bytes stamp(Stamp kind, int64_t ticks) {
  Bytes bytes{uint8_t(int(kind) << 4 | (ticks >> 30 & 7) << 1 | 1)};
  append16(bytes, uint16_t(ticks >> 15 << 1 | 1));
  append16(bytes, uint16_t(ticks << 1 | 1));
  return bytes;
}

AvPtr<AVFrame> newFrame(const Movie& source, AVPixelFormat format) {
  AvPtr<AVFrame> frame(av_frame_alloc());
  frame->format = format;
  frame->width = source.width;
  frame->height = source.height;
  check(av_frame_get_buffer(frame.get(), 0), "hold a picture");
  return frame;
}

std::vector<Bytes> codedPictures(const Movie& source) {
  Encoder encoder(AV_CODEC_ID_MPEG1VIDEO);
  AVCodecContext& codec = encoder.settings();
  codec.width = source.width;
  codec.height = source.height;
  codec.pix_fmt = AV_PIX_FMT_YUV420P;
  codec.time_base = {source.rateDenominator, source.rateNumerator};
  codec.gop_size = kPicturesPerGroup;
  codec.max_b_frames = 0;
  codec.flags |= AV_CODEC_FLAG_QSCALE;
  codec.global_quality = kQuantizer * FF_QP2LAMBDA;
  encoder.open();

  // The scaler's defaults are what the console expects: BT.601 in studio range.
  const AvPtr<SwsContext> scaler(sws_getContext(
      source.width, source.height, AV_PIX_FMT_RGBA, source.width, source.height, codec.pix_fmt,
      SWS_AREA | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr));

  // The scaler may read past the end of a row, so it is given FFmpeg's own padded copy.
  const AvPtr<AVFrame> drawn = newFrame(source, AV_PIX_FMT_RGBA);
  const AvPtr<AVFrame> frame = newFrame(source, codec.pix_fmt);
  frame->quality = codec.global_quality;
  for (int i = 0; i < source.frameCount; ++i) {
    Picture picture = source.draw(i);
    if (picture.width != source.width || picture.height != source.height) {
      throw std::runtime_error("a picture is not of its movie's size");
    }
    for (int y = 0; y < picture.height; ++y) {
      std::memcpy(drawn->data[0] + ptrdiff_t{y} * drawn->linesize[0], &picture.at(0, y),
                  picture.width * sizeof(Color));
    }
    check(av_frame_make_writable(frame.get()), "hold a picture");
    check(sws_scale_frame(scaler.get(), frame.get(), drawn.get()), "convert a picture");
    frame->pts = i;
    encoder.encode(*frame);
  }
  std::vector<Bytes> pictures = encoder.finish();
  if (!pictures.empty()) append32(pictures.back(), kSequenceEndCode);
  return pictures;
}

// Removes at most `count` bytes from the front of `rest`.
Bytes take(std::span<const uint8_t>& rest, size_t count) {
  const auto taken = rest.first(std::min(count, rest.size()));
  rest = rest.subspan(taken.size());
  return {taken.begin(), taken.end()};
}

void addVideo(std::vector<Packet>& packets, const Movie& source) {
  const auto timeOf = [&](int64_t frame) {
    return frame * kTicksPerSecond * source.rateDenominator / source.rateNumerator;
  };
  int frame = 0;
  for (const Bytes& picture : codedPictures(source)) {
    // A decoder holds each picture back until it has the next.
    Bytes stamps = stamp(Stamp::BeforeDecoding, kPreloadTicks + timeOf(frame));
    append(stamps, stamp(Stamp::Decoding, kPreloadTicks + timeOf(frame - 1)));
    for (std::span rest(picture); !rest.empty(); stamps = {kNoStamp}) {
      packets.push_back({kVideoCode, timeOf(frame), stamps, take(rest, kMostPayloadBytes)});
    }
    ++frame;
  }
}

void addSound(std::vector<Packet>& packets, const Sound& sound) {
  const Bytes stream = adx(sound);
  const size_t blockBytes = kAdxChannelBlockBytes * sound.channels;

  // The last block is the end mark, which in stereo is only half as long as the others.
  auto rest = std::span(stream).first(stream.size() - kAdxChannelBlockBytes);
  Bytes header = take(rest, vandix::bigEndian16(&stream[2]) + size_t{4});
  for (int64_t blocks = 0; !rest.empty(); blocks += int64_t(kMostPayloadBytes / blockBytes)) {
    const int64_t time = blocks * kAdxBlockSamples * kTicksPerSecond / sound.sampleRate;
    Bytes payload = std::exchange(header, {});
    append(payload, take(rest, kMostPayloadBytes));
    packets.push_back({kSoundCode, time, stamp(Stamp::Alone, kPreloadTicks + time), payload});
  }
}

// In units of 50 bytes a second, between two marker bits.
void appendRate(Bytes& file) {
  constexpr uint32_t kField = 1 << 23 | kBytesPerSecond / 50 << 1 | 1;
  file.push_back(uint8_t(kField >> 16));
  append16(file, uint16_t(kField));
}

void appendSystemHeader(Bytes& file, bool hasSound) {
  constexpr uint16_t kVideoBuffer = 0xE000 | 2048;  // in units of 1024 bytes
  constexpr uint16_t kSoundBuffer = 0xC000 | 1024;  // in units of 128 bytes
  Bytes body;
  appendRate(body);
  body.push_back(uint8_t(hasSound << 2));  // the number of sound streams
  append16(body, 0x21FF);                  // a marker bit, one video stream, reserved bits
  body.push_back(uint8_t(kVideoCode));
  append16(body, kVideoBuffer);
  if (hasSound) {
    body.push_back(uint8_t(kSoundCode));
    append16(body, kSoundBuffer);
  }
  append32(file, kSystemHeaderCode);
  append16(file, uint16_t(body.size()));
  append(file, body);
}

}  // namespace

Bytes movie(const Movie& source) {
  std::vector<Packet> packets;
  addVideo(packets, source);
  if (source.sound) addSound(packets, *source.sound);
  std::ranges::stable_sort(packets, {}, &Packet::time);

  Bytes file = bytesOf(kHeaderText);
  file.resize(kHeaderBytes);
  int64_t clock = 0;
  for (const Packet& packet : packets) {
    const size_t packStart = file.size();
    clock = std::max(clock, packet.time);
    append32(file, kPackCode);
    append(file, stamp(Stamp::Alone, clock));
    appendRate(file);
    if (packStart == kHeaderBytes) appendSystemHeader(file, source.sound.has_value());

    append32(file, packet.code);
    append16(file, uint16_t(packet.stamps.size() + packet.payload.size()));
    append(file, packet.stamps);
    append(file, packet.payload);
    clock += int64_t(file.size() - packStart) * kTicksPerSecond / kBytesPerSecond + 1;
  }
  append32(file, kStreamEndCode);
  return file;
}

}  // namespace formats
