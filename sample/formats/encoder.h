// One of FFmpeg's encoders, as the writers of sound and movies use it.
#pragma once

#include <vector>

#include "formats/bytes.h"
#include "vandix/host/ffmpeg.h"

namespace formats {

// Throws std::runtime_error if `result`, of an FFmpeg call, is an error.
void check(int result, const char* action);

class Encoder {
 public:
  explicit Encoder(AVCodecID id);

  // To be filled in before open().
  AVCodecContext& settings() { return *codec_; }
  void open();

  void encode(const AVFrame& frame) { send(&frame); }

  // All the packets, in order.
  std::vector<Bytes> finish();

 private:
  void send(const AVFrame* frame);

  vandix::host::AvPtr<AVCodecContext> codec_;
  vandix::host::AvPtr<AVPacket> packet_{av_packet_alloc()};
  std::vector<Bytes> packets_;
};

}  // namespace formats
