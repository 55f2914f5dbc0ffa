/*
 * Feeds frames to an FFmpeg encoder and gathers its packets as byte vectors. The order is
 * settings, open(), the encode() calls, then one finish(), which flushes the encoder and gives the
 * packets away.
 */
#include "formats/encoder.h"

#include <stdexcept>
#include <string>

namespace formats {

void check(int result, const char* action) {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  av_strerror(result, reason, sizeof reason);
  throw std::runtime_error(std::string("cannot ") + action + ": " + reason);
}

Encoder::Encoder(AVCodecID id) : codec_(avcodec_alloc_context3(avcodec_find_encoder(id))) {
  codec_->flags |= AV_CODEC_FLAG_BITEXACT;
}

void Encoder::open() { check(avcodec_open2(codec_.get(), nullptr, nullptr), "open an encoder"); }

std::vector<Bytes> Encoder::finish() {
  send(nullptr);
  return std::move(packets_);
}

void Encoder::send(const AVFrame* frame) {
  check(avcodec_send_frame(codec_.get(), frame), "encode");
  // A frame may yield no packet or several, so this drains until the encoder wants input or has
  // ended.
  for (;;) {
    const int result = avcodec_receive_packet(codec_.get(), packet_.get());
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    check(result, "encode");
    // Copied, as the next receive call releases the packet's data.
    packets_.emplace_back(packet_->data, packet_->data + packet_->size);
  }
}

}  // namespace formats
