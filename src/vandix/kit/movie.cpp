#include "vandix/kit/movie.h"

#include <algorithm>

#include "vandix/kit/internal.h"

namespace vandix::kit {
namespace {

// A system stream may hold sound and pictures of one moment up to a second apart.
constexpr int64_t kReadAheadSamples = kSampleRate;
constexpr size_t kMostQueuedSamples = size_t{10} * kSampleRate;
constexpr size_t kLongestSoundHeader = 0x10004;

// Twice a picture that is not compressed at all. Every loop reads the whole file, so one that is
// nearly all rubble would leave no time for the menu.
constexpr int64_t kMostBytesAPicture = 1 << 20;

// The decoder gives a picture out only when it is given the next.
constexpr int64_t kDecoderDelay = 1;

host::AvPtr<AVCodecContext> videoContext() {
  return host::AvPtr<AVCodecContext>(
      avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_MPEG1VIDEO)));
}

}  // namespace

Movie::Movie(Disc& disc, int entry, Limits limits)
    : disc_(disc),
      entry_(entry),
      limits_(limits),
      parserCodec_(videoContext()),
      videoCodec_(videoContext()) {
  videoCodec_->max_pixels = int64_t{limits.maxWidth} * limits.maxHeight;
  if (avcodec_open2(videoCodec_.get(), nullptr, nullptr) < 0) fail("there is no MPEG-1 decoder");
  beginPass();
  while (!picture_) {
    if (passesEnded_ > kDecoderDelay + 1) failForWantOfPictures();
    decodeNextPicture();
  }
}

void Movie::play(std::span<Sample> sum) {
  const auto picturesBegunBy = [&](int64_t sample) {
    return 1 + av_rescale_q_rnd(sample, {1, kSampleRate}, av_inv_q(pictureRate_), AV_ROUND_DOWN);
  };
  readUpTo(picturesBegunBy(samplesPlayed_ + kReadAheadSamples));
  mixFrom(sound_, 1, sum);
  samplesPlayed_ += std::ssize(sum);

  const int64_t due = picturesBegunBy(samplesPlayed_ + limits_.pictureLead);
  while (picturesDecoded_ < due + kDecoderDelay) decodeNextPicture();
}

void Movie::beginPass() {
  stream_.emplace(disc_, entry_);
  parser_.reset(av_parser_init(AV_CODEC_ID_MPEG1VIDEO));
  picturesBeforePass_ = picturesRead_;
  soundHead_.clear();
  soundDecoder_.reset();
}

void Movie::endPass() {
  parseVideo({});
  if (picturesRead_ == picturesBeforePass_) failForWantOfPictures();
  if (disc_.file(entry_).length / (picturesRead_ - picturesBeforePass_) > kMostBytesAPicture) {
    fail(disc_.file(entry_).path + ": holds too few pictures for its length");
  }
  if (soundDecoder_) soundDecoder_->finish(sound_);

  samplesRead_ = av_rescale_q(picturesRead_, av_inv_q(pictureRate_), {1, kSampleRate});
  sound_.resize(std::max<int64_t>(samplesRead_ - samplesPlayed_, 0));
  ++passesEnded_;
}

void Movie::readUpTo(int64_t pictureCount) {
  while (picturesRead_ < pictureCount) {
    const std::optional<SystemStream::Packet> packet = stream_->next();
    if (!packet) {
      endPass();
      beginPass();
    } else if (!packet->bytes.empty()) {
      packet->isVideo ? parseVideo(packet->bytes) : decodeSound(packet->bytes);
    }
  }
}

// No bytes mean the end of the pass, at which the parser gives up its last picture.
void Movie::parseVideo(std::span<const uint8_t> bytes) {
  do {
    uint8_t* coded = nullptr;
    int size = 0;
    bytes = bytes.subspan(av_parser_parse2(parser_.get(), parserCodec_.get(), &coded, &size,
                                           bytes.data(), static_cast<int>(bytes.size()),
                                           AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0));
    const AVRational rate = parserCodec_->framerate;
    if (pictureRate_.num == 0 && rate.num > 0 && rate.den > 0) pictureRate_ = rate;

    constexpr int kEndCodeBytes = 4;
    if (size <= kEndCodeBytes || pictureRate_.num == 0) continue;
    host::AvPtr<AVPacket> packet(av_packet_alloc());
    if (av_new_packet(packet.get(), size) == 0) std::copy_n(coded, size, packet->data);
    codedPictures_.push_back(std::move(packet));
    ++picturesRead_;
  } while (!bytes.empty());
}

void Movie::decodeSound(std::span<const uint8_t> bytes) {
  if (!soundDecoder_) {
    if (soundHead_.size() > kLongestSoundHeader) return;
    soundHead_.insert(soundHead_.end(), bytes.begin(), bytes.end());
    const std::optional<AdxHeader> header = AdxHeader::read(soundHead_);
    if (header) soundDecoder_ = AdxDecoder::create(*header);
    if (!soundDecoder_) return;
    bytes = std::span(soundHead_).subspan(header->bytes.size());
  }
  if (sound_.size() > kMostQueuedSamples) return;

  SampleQueue samples;
  soundDecoder_->decode(bytes, samples);
  // Sound that comes after its time is dropped, so that what follows stays in step.
  const int64_t late = std::clamp<int64_t>(samplesPlayed_ - samplesRead_, 0, std::ssize(samples));
  sound_.insert(sound_.end(), samples.begin() + late, samples.end());
  samplesRead_ += std::ssize(samples);
}

// A damaged picture gives nothing, and the one before it stays.
void Movie::decodeNextPicture() {
  readUpTo(++picturesDecoded_);
  avcodec_send_packet(videoCodec_.get(), codedPictures_.front().get());
  codedPictures_.pop_front();
  for (;;) {
    host::AvPtr<AVFrame> frame(av_frame_alloc());
    if (avcodec_receive_frame(videoCodec_.get(), frame.get()) < 0) break;
    if (frame->width > limits_.maxWidth || frame->height > limits_.maxHeight) continue;
    picture_ = std::move(frame);
  }
}

void Movie::failForWantOfPictures() const {
  fail(disc_.file(entry_).path + ": holds no MPEG-1 picture of at most " +
       std::to_string(limits_.maxWidth) + "x" + std::to_string(limits_.maxHeight) + " to decode");
}

}  // namespace vandix::kit
