// The video interface: the retraces, and which frame buffer the TV shows between them.
#pragma once

#include <cstdint>
#include <functional>

#include "vandix/machine/clock.h"

namespace vandix {

enum class VideoMode { Lines480At60, Lines528At50 };

class Video {
 public:
  struct Registers {
    VideoMode mode = VideoMode::Lines480At60;
    const void* frameBuffer = nullptr;
    bool black = true;
  };

  // `onField` runs at each retrace, except those that pass while the program is still busy with
  // its frame. So the program gets to see whatever is done there before it is undone.
  Video(Clock& clock, std::function<void()> onField);

  // What is written here takes effect at the first retrace after flush().
  Registers& next() { return next_; }
  void flush() { flushed_ = next_; }

  void waitForRetrace();

  uint64_t retraces() const { return retraces_; }
  VideoMode mode() const { return shown_.mode; }

  // Null while the TV is black.
  const void* picture() const { return shown_.black ? nullptr : shown_.frameBuffer; }

  // 0 or 1. Missed retraces do not count, or a host that always needs two for a frame would see
  // only one of the fields.
  int nextField() const { return static_cast<int>(fields_ % 2); }

 private:
  void scheduleRetrace();

  Clock& clock_;
  std::function<void()> onField_;
  Registers next_, flushed_, shown_;
  Ticks retraceTime_ = 0;
  uint64_t retraces_ = 0;
  uint64_t fields_ = 0;
};

}  // namespace vandix
