// This process and the ones it starts: signals, launched programs and the restart.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace vandix::host {

std::filesystem::path executablePath();

// From here on SIGINT, SIGTERM and SIGHUP only make stopRequested() true.
void catchStopSignals();
bool stopRequested();

struct Launch {
  std::span<const uint8_t> program;    // an executable or a #! script
  std::vector<std::string> arguments;  // its name first
  std::vector<std::string> variables;  // NAME=VALUE; these replace every VANDIX_ variable of ours
  std::optional<std::chrono::milliseconds> timeLimit;
  std::filesystem::path folder = ".";  // where it starts; we stay where we are
};

// Runs the program until it ends, its time is up or we are asked to stop. No process that it
// started outlives the call. Returns why it could not be started, if it could not.
std::error_code runProgram(const Launch& launch);

// Replaces this process with a fresh one. Returns only if that fails.
std::error_code restartProcess(const std::vector<std::string>& commandLine);

}  // namespace vandix::host
