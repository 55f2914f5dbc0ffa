// Works the console from a script.
#pragma once

#include <cstdint>
#include <optional>

#include "vandix/host/script.h"
#include "vandix/machine/clock.h"

namespace vandix {

class Console;

class ScriptPlayer {
 public:
  ScriptPlayer(Console& console, host::Script script)
      : console_(console), script_(std::move(script)) {}

  // Call at power-on and at each retrace. Runs commands until one has to wait; does not return
  // at the end of the script or on an error.
  void play();

 private:
  void run(const host::command::Wait& wait);
  void run(const host::command::Await& await);
  void run(const host::command::Plug& plug);
  void run(const host::command::Reset& reset);
  void run(const host::command::Drive& drive);
  void run(const host::command::Shot& shot);
  void run(const host::command::Mark& mark);
  [[noreturn]] void fail(const std::string& problem);

  Console& console_;
  host::Script script_;
  size_t nextLine_ = 0;
  uint64_t resumeRetrace_ = 0;
  Ticks awaitDeadline_ = 0;
};

}  // namespace vandix
