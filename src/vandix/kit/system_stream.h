// One pass through a movie file, packet by packet. FFmpeg is told the format and gets its bytes
// from the disc: it guesses nothing and opens nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "vandix/host/ffmpeg.h"
#include "vandix/machine/disc.h"

namespace vandix::kit {

class SystemStream {
 public:
  struct Packet {
    bool isVideo;
    std::span<const uint8_t> bytes;  // valid until the next packet is read
  };

  // A file without the movie header, or one that cannot be read, is a kit error.
  SystemStream(Disc& disc, int entry);
  SystemStream(const SystemStream&) = delete;
  SystemStream& operator=(const SystemStream&) = delete;

  // Returns nothing at the end of the file.
  std::optional<Packet> next();

 private:
  int read(std::span<uint8_t> into);
  int64_t seek(int64_t offset, int whence);

  Disc& disc_;
  int entry_;
  int64_t offset_ = 0;
  host::AvPtr<AVIOContext> io_;
  host::AvPtr<AVFormatContext> format_;
  host::AvPtr<AVPacket> packet_{av_packet_alloc()};
};

}  // namespace vandix::kit
