#include "vandix/machine/debug_console.h"

#include <cstdio>

namespace vandix {

void DebugConsole::print(std::string_view text) {
  // Flushed at once, since a launched program writes to the same place.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);

  for (const char character : text) {
    if (character != '\n') {
      line_ += character;
      continue;
    }
    if (awaited_ && line_.find(*awaited_) != std::string::npos) awaited_.reset();
    line_.clear();
  }
}

}  // namespace vandix
