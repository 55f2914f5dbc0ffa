#include "vandix/machine/clock.h"

#include <algorithm>
#include <thread>

namespace vandix {
namespace {

// More polls than any one frame makes.
constexpr int kPollsBeforeSleeping = 32;
constexpr Ticks kPollSleep = kTicksPerMillisecond;

// What the host stalls beyond this (a suspend, a debugger) never happened for the console.
constexpr Ticks kLongestStall = 200 * kTicksPerMillisecond;

}  // namespace

Ticks Clock::now() {
  if (kind_ == Kind::Host) {
    if (!lastReading_) lastReading_ = HostClock::now();
    // Whole microseconds are whole ticks, so no rounding adds up over the days.
    const auto passed =
        std::chrono::floor<std::chrono::microseconds>(HostClock::now() - *lastReading_);
    *lastReading_ += passed;
    now_ += std::min(Duration(passed).count(), kLongestStall);
  }
  return now_;
}

Clock::Event Clock::at(Ticks due, std::function<void()> action) {
  const Event event{due, ++eventsScheduled_};
  events_.emplace(event, std::move(action));
  return event;
}

void Clock::poll() {
  if (!interruptsEnabled_) return;
  pollsSinceWait_ = std::min(pollsSinceWait_ + 1, kPollsBeforeSleeping);
  const Ticks until = now() + (pollsSinceWait_ == kPollsBeforeSleeping ? kPollSleep : 0);
  deliverUntil([&] { return events_.empty() || events_.begin()->first.first > until; });
  sleepUntil(until);
}

void Clock::waitUntil(const std::function<bool()>& done) {
  pollsSinceWait_ = 0;
  deliverUntil(done);
}

void Clock::deliverUntil(const std::function<bool()>& done) {
  const Ticks start = now();
  while (!done()) {
    const auto event = events_.extract(events_.begin());
    const Ticks due = event.key().first;
    sleepUntil(due);
    eventIsLate_ = due < start;
    interruptsEnabled_ = false;
    event.mapped()();
    interruptsEnabled_ = true;
  }
}

void Clock::sleepUntil(Ticks time) {
  if (kind_ == Kind::Virtual) now_ = std::max(now_, time);
  while (now() < time) std::this_thread::sleep_for(Duration(time - now_));
}

}  // namespace vandix
