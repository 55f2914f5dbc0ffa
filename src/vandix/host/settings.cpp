#include "vandix/host/settings.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "vandix/host/descriptor.h"
#include "vandix/host/usage_error.h"

namespace vandix::host {
namespace {

namespace fs = std::filesystem;

uint8_t hostLanguage() {
  constexpr std::string_view kCodes[] = {"en", "de", "fr", "es", "it", "nl"};
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const auto* code = std::ranges::find(kCodes, locale.substr(0, locale.find_first_of("_.@")));
    return code == std::end(kCodes) ? 0 : static_cast<uint8_t>(code - kCodes);
  }
  return 0;
}

}  // namespace

Settings::Settings(fs::path folder) : folder_(std::move(folder)), language_(hostLanguage()) {
  std::error_code ignored;
  if (fs::exists(folder_, ignored) && !fs::is_directory(folder_, ignored)) {
    throw UsageError("the state folder " + folder_.string() + " is not a folder");
  }
  int stored = 0;
  if (std::ifstream(folder_ / "language") >> stored && stored >= 0 && stored <= UINT8_MAX) {
    language_ = static_cast<uint8_t>(stored);
  }
}

bool Settings::setLanguage(uint8_t language) {
  language_ = language;

  // Shops switch off at the wall, so the new file is whole on the disk before it gets its name.
  std::error_code error;
  fs::create_directories(folder_, error);
  const fs::path draft = folder_ / ("language." + std::to_string(getpid()));
  const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  const bool stored = file && dprintf(file.number(), "%d\n", language) > 0 &&
                      fsync(file.number()) == 0 &&
                      std::rename(draft.c_str(), (folder_ / "language").c_str()) == 0;
  if (!stored) fs::remove(draft, error);
  return stored;
}

}  // namespace vandix::host
