#include "vandix/host/png.h"

#include <fstream>

#include "vandix/host/ffmpeg.h"

namespace vandix::host {

bool writePng(const std::filesystem::path& file, const RgbImage& image) {
  const AvPtr<AVCodecContext> encoder(
      avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_PNG)));
  const AvPtr<AVFrame> frame(av_frame_alloc());
  const AvPtr<AVPacket> packet(av_packet_alloc());
  encoder->width = frame->width = image.width;
  encoder->height = frame->height = image.height;
  frame->format = encoder->pix_fmt = AV_PIX_FMT_RGB24;
  encoder->time_base = {1, 1};
  frame->data[0] = const_cast<uint8_t*>(image.bytes.data());
  frame->linesize[0] = image.width * 3;
  if (avcodec_open2(encoder.get(), nullptr, nullptr) < 0 ||
      avcodec_send_frame(encoder.get(), frame.get()) < 0 ||
      avcodec_receive_packet(encoder.get(), packet.get()) < 0) {
    return false;
  }

  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(packet->data), packet->size);
  out.close();
  return out.good();
}

}  // namespace vandix::host
