// The disc drive: its state and its queue of reads.
#pragma once

#include <deque>
#include <functional>
#include <span>

#include "vandix/host/panel.h"
#include "vandix/machine/clock.h"
#include "vandix/machine/disc.h"

namespace vandix {

using host::DriveState;

class Drive {
 public:
  enum class Outcome { Done, Unreadable, Fatal };

  struct Read {
    int entry;
    uint64_t offset;
    std::span<uint8_t> into;
    std::function<void(Outcome)> completion;
  };

  Drive(Clock& clock, Disc& disc) : clock_(clock), disc_(disc) {}

  DriveState state() const { return state_; }
  bool busy() const { return !reads_.empty(); }

  // The fatal state is for good.
  void setState(DriveState state);

  // Reads complete in order and take no time, but wait for as long as the drive is not ready.
  void queue(Read read);

 private:
  void serveSoon();
  void serve();

  Clock& clock_;
  Disc& disc_;
  DriveState state_ = DriveState::Ready;
  std::deque<Read> reads_;
};

}  // namespace vandix
