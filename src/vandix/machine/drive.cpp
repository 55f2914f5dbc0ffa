/*
 * Serves queued reads from a clock callback, not inside queue or setState, and leaves them waiting
 * while the drive is neither ready nor fatal.
 */
#include "vandix/machine/drive.h"

namespace vandix {

void Drive::setState(DriveState state) {
  if (state_ != DriveState::Fatal) state_ = state;
  if (busy()) serveSoon();
}

void Drive::queue(Read read) {
  if (!busy()) serveSoon();
  reads_.push_back(std::move(read));
}

void Drive::serveSoon() {
  clock_.at(clock_.now(), [this] { serve(); });
}

void Drive::serve() {
  while (busy() && (state_ == DriveState::Ready || state_ == DriveState::Fatal)) {
    // The read leaves the queue before its completion runs, so a completion may queue another.
    const Read read = std::move(reads_.front());
    reads_.pop_front();
    if (state_ == DriveState::Fatal) {
      read.completion(Outcome::Fatal);
    } else {
      const bool done = disc_.read(read.entry, read.offset, read.into).has_value();
      read.completion(done ? Outcome::Done : Outcome::Unreadable);
    }
  }
}

}  // namespace vandix
