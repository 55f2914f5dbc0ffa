// The console's settings memory, kept in the state folder.
#pragma once

#include <cstdint>
#include <filesystem>

namespace vandix::host {

class Settings {
 public:
  // The folder need not exist yet. Throws UsageError if something else is in its place.
  explicit Settings(std::filesystem::path folder);

  uint8_t language() const { return language_; }

  // Returns whether the new language could be stored; it holds for this run either way.
  [[nodiscard]] bool setLanguage(uint8_t language);

 private:
  std::filesystem::path folder_;
  uint8_t language_;
};

}  // namespace vandix::host
