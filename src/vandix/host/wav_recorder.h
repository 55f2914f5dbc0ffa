// Writes what the console plays to a WAV file.
#pragma once

#include <filesystem>
#include <fstream>
#include <span>

#include "vandix/host/pcm.h"

namespace vandix::host {

class WavRecorder {
 public:
  // Throws UsageError if the file cannot be written.
  explicit WavRecorder(const std::filesystem::path& file);

  void write(std::span<const PcmSample> samples);

  // Enters the length into the header. Returns whether everything reached the file.
  [[nodiscard]] bool finish();

 private:
  void writeHeader();

  std::ofstream out_;
  uint64_t dataBytes_ = 0;
};

}  // namespace vandix::host
