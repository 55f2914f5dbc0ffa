/*
 * Answers from the host's file system, afresh at each call, whether a card or a file on it exists;
 * errors count as no.
 */
#include "vandix/machine/cards.h"

namespace vandix {

namespace fs = std::filesystem;

bool Cards::inserted(int slot) const {
  std::error_code ignored;
  return fs::is_directory(folders_.at(slot), ignored);
}

bool Cards::holds(int slot, std::string_view name) const {
  std::error_code ignored;
  return fs::is_regular_file(folders_.at(slot) / name, ignored);
}

// Asks holds() first because fs::remove would delete an empty folder too.
bool Cards::remove(int slot, std::string_view name) {
  std::error_code ignored;
  return holds(slot, name) && fs::remove(folders_.at(slot) / name, ignored);
}

}  // namespace vandix
