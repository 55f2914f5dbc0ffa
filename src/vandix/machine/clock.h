// The console's one clock and its queue of timed events.
//
// The console has no threads. What would be an interrupt is an event, delivered on the main thread
// inside the calls in which the program waits or polls, and never while interrupts are disabled.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace vandix {

// A rate that a 59.94 Hz field, a 50 Hz field and a 48 kHz sample all divide.
using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 60'000'000;
inline constexpr Ticks kTicksPerMillisecond = kTicksPerSecond / 1000;

class Clock {
 public:
  enum class Kind {
    Host,     // follows the host's monotonic clock; waiting sleeps
    Virtual,  // stands still while the program works; waiting jumps to the next event
  };

  // Events of one time are delivered in the order they were scheduled.
  using Event = std::pair<Ticks, uint64_t>;

  explicit Clock(Kind kind) : kind_(kind) {}

  // Since power-on, which is the first call: the time that the window takes to open is not counted.
  Ticks now();

  Event at(Ticks due, std::function<void()> action);
  void cancel(Event event) { events_.erase(event); }

  // Delivers what is due. A program that does nothing but poll is made to sleep a little with
  // each call, so a busy wait ends under either kind of clock and leaves the processor alone.
  void poll();

  // Delivers events until `done` holds. Interrupts must be enabled.
  void waitUntil(const std::function<bool()>& done);

  // During an event: whether it came due while the program was busy, and so arrives late.
  bool eventIsLate() const { return eventIsLate_; }

  // Returns the previous setting.
  bool enableInterrupts(bool enable) { return std::exchange(interruptsEnabled_, enable); }

 private:
  using HostClock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;

  void deliverUntil(const std::function<bool()>& done);
  void sleepUntil(Ticks time);

  Kind kind_;
  Ticks now_ = 0;
  std::optional<HostClock::time_point> lastReading_;
  std::map<Event, std::function<void()>> events_;
  uint64_t eventsScheduled_ = 0;
  int pollsSinceWait_ = 0;
  bool interruptsEnabled_ = true;
  bool eventIsLate_ = false;
};

}  // namespace vandix
