// The command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vandix::host {

struct Options {
  std::filesystem::path disc;
  std::filesystem::path state;
  bool fullscreen = false;
  bool headless = false;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> recordAudio;
  int64_t clockSeconds = 0;              // the console clock at power-on
  std::vector<std::string> arguments;    // for the program
  std::vector<std::string> commandLine;  // as typed, for a restart
};

// Returns nothing once it has answered --help or --version. Throws UsageError.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace vandix::host
