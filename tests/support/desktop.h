// A display of the test's own, and what can be seen of a process on it.
#pragma once

#include <string>

#include "support/child.h"

namespace support {

// While this lives, child processes open their windows on it and play into no real sound device.
class Desktop {
 public:
  Desktop();

  // With xdotool's name for the key.
  static void press(const std::string& key);

  // Whether a window whose title matches appears.
  static bool shows(const std::string& titlePattern);

 private:
  Child server_;
};

int descriptorsOf(const Child& child);
double residentMegabytesOf(const Child& child);
double processorSecondsOf(const Child& child);

}  // namespace support
