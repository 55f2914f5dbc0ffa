// Screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vandix::host {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;  // red, green, blue; top row first
};

[[nodiscard]] bool writePng(const std::filesystem::path& file, const RgbImage& image);

}  // namespace vandix::host
