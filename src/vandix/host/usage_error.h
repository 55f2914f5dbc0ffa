// What the person who started us got wrong: an option, a folder or a script.
#pragma once

#include <stdexcept>

namespace vandix::host {

// Thrown only while the console is put together, never once the program runs.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kExitPanic = 1;
inline constexpr int kExitUsage = 2;

}  // namespace vandix::host
