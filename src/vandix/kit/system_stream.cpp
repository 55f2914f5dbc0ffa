/*
 * Feeds FFmpeg's MPEG demuxer from the disc through two callbacks and hands out its sound and
 * picture packets. The constructor checks the header text, opens the demuxer, declares the two
 * streams itself and skips the header; after that next() pulls packets, which draws bytes through
 * read() at offset_. The callbacks hold this object's address, so it must stay where it is.
 */
#include "vandix/kit/system_stream.h"

#include <array>
#include <string_view>

#include "vandix/kit/internal.h"

namespace vandix::kit {
namespace {

constexpr std::string_view kHeaderText = "Sofdec";
constexpr size_t kHeaderBytes = 2048;
constexpr int kReadBytes = 32 * 1024;

// Streams are made in this order, so a packet's stream index is also an index into this table.
constexpr struct {
  int id;
  AVMediaType type;
  AVCodecID codec;
} kStreams[] = {
    {0x1E0, AVMEDIA_TYPE_VIDEO, AV_CODEC_ID_MPEG1VIDEO},
    {0x1C0, AVMEDIA_TYPE_AUDIO, AV_CODEC_ID_ADPCM_ADX},
};

}  // namespace

SystemStream::SystemStream(Disc& disc, int entry) : disc_(disc), entry_(entry) {
  const std::string& path = disc.file(entry).path;
  std::array<uint8_t, kHeaderText.size()> text{};
  read(text);
  if (!std::ranges::equal(text, kHeaderText)) fail(path + ": has no movie header");
  offset_ = 0;

  io_.reset(avio_alloc_context(
      static_cast<uint8_t*>(av_malloc(kReadBytes)), kReadBytes, 0, this,
      [](void* self, uint8_t* into, int size) {
        return static_cast<SystemStream*>(self)->read({into, static_cast<size_t>(size)});
      },
      nullptr,
      [](void* self, int64_t offset, int whence) {
        return static_cast<SystemStream*>(self)->seek(offset, whence);
      }));

  AVFormatContext* format = avformat_alloc_context();
  format->pb = io_.get();
  format->flags |= AVFMT_FLAG_NOPARSE | AVFMT_FLAG_NOFILLIN;
  format->max_probe_packets = 0;
  if (avformat_open_input(&format, nullptr, av_find_input_format("mpeg"), nullptr) < 0) {
    fail(path + ": is not a system stream");
  }
  // Owned only from here, since a failed open frees the context itself.
  format_.reset(format);
  for (const auto& [id, type, codec] : kStreams) {
    AVStream* stream = avformat_new_stream(format, nullptr);
    stream->id = id;
    stream->codecpar->codec_type = type;
    stream->codecpar->codec_id = codec;
  }
  avio_seek(io_.get(), kHeaderBytes, SEEK_SET);
}

// Streams that the demuxer adds on its own get higher indexes than the declared ones, and their
// packets are skipped.
std::optional<SystemStream::Packet> SystemStream::next() {
  do {
    av_packet_unref(packet_.get());
    if (av_read_frame(format_.get(), packet_.get()) < 0) return std::nullopt;
  } while (packet_->stream_index >= std::ssize(kStreams));
  return Packet{kStreams[packet_->stream_index].type == AVMEDIA_TYPE_VIDEO,
                {packet_->data, static_cast<size_t>(packet_->size)}};
}

int SystemStream::read(std::span<uint8_t> into) {
  const std::optional<size_t> count = disc_.read(entry_, offset_, into);
  if (!count) fail(disc_.file(entry_).path + ": cannot be read");
  offset_ += static_cast<int64_t>(*count);
  // FFmpeg wants an end-of-file code here, not a count of zero.
  return *count ? static_cast<int>(*count) : AVERROR_EOF;
}

// Moves only to absolute offsets; a size query leaves the offset alone, and other kinds are
// refused with -1.
int64_t SystemStream::seek(int64_t offset, int whence) {
  if (whence == AVSEEK_SIZE) return disc_.file(entry_).length;
  return whence == SEEK_SET ? offset_ = offset : -1;
}

}  // namespace vandix::kit
