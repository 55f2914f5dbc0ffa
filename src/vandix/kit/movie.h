// A movie playing in an endless loop.
//
// Its clock is the number of samples heard. The pictures of all passes are numbered through, and
// each pass's sound is cut or padded to the length of its pictures, so the two cannot drift apart.
#pragma once

#include <deque>
#include <optional>

#include "vandix/kit/system_stream.h"
#include "vandix/machine/adx_decoder.h"

namespace vandix::kit {

class Movie {
 public:
  struct Limits {
    int maxWidth, maxHeight;
    int64_t pictureLead;  // samples by which a picture is early, to make up for its way to the TV
  };

  // Decodes the first picture. A file without any is a kit error.
  Movie(Disc& disc, int entry, Limits limits);

  // Plays for as long as `sum` lasts.
  void play(std::span<Sample> sum);

  // The picture that is due, or null if it has been taken already.
  host::AvPtr<AVFrame> takePicture() { return std::move(picture_); }

 private:
  void beginPass();
  void endPass();
  void readUpTo(int64_t pictureCount);
  void parseVideo(std::span<const uint8_t> bytes);
  void decodeSound(std::span<const uint8_t> bytes);
  void decodeNextPicture();
  [[noreturn]] void failForWantOfPictures() const;

  Disc& disc_;
  int entry_;
  Limits limits_;
  std::optional<SystemStream> stream_;
  int passesEnded_ = 0;

  host::AvPtr<AVCodecParserContext> parser_;
  host::AvPtr<AVCodecContext> parserCodec_, videoCodec_;
  AVRational pictureRate_{0, 1};
  std::deque<host::AvPtr<AVPacket>> codedPictures_;
  int64_t picturesRead_ = 0, picturesBeforePass_ = 0, picturesDecoded_ = 0;
  host::AvPtr<AVFrame> picture_;

  std::vector<uint8_t> soundHead_;  // gathered until it holds the whole header
  std::optional<AdxDecoder> soundDecoder_;
  SampleQueue sound_;  // what is still to be heard of the samples read
  int64_t samplesRead_ = 0, samplesPlayed_ = 0;
};

}  // namespace vandix::kit
