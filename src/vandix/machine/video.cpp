/*
 * Drives the retraces as a chain of clock events, each booking the next. Every retrace latches the
 * flushed registers, but only one that is not late counts as a field, releases waitForRetrace()
 * and runs the callback.
 */
#include "vandix/machine/video.h"

namespace vandix {
namespace {

constexpr Ticks kFieldTime60 = kTicksPerSecond * 1001 / 60'000;
constexpr Ticks kFieldTime50 = kTicksPerSecond / 50;

}  // namespace

Video::Video(Clock& clock, std::function<void()> onField)
    : clock_(clock), onField_(std::move(onField)) {
  scheduleRetrace();
}

void Video::waitForRetrace() {
  clock_.waitUntil([this, before = fields_] { return fields_ != before; });
}

void Video::scheduleRetrace() {
  retraceTime_ += shown_.mode == VideoMode::Lines528At50 ? kFieldTime50 : kFieldTime60;
  clock_.at(retraceTime_, [this] {
    ++retraces_;
    // Latched before scheduling, so that a new mode already sets the length of the next interval.
    shown_ = flushed_;
    scheduleRetrace();
    if (clock_.eventIsLate()) return;
    ++fields_;
    onField_();
  });
}

}  // namespace vandix
