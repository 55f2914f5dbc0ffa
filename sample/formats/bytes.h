// Files in memory. Every number on a disc is big-endian.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace formats {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(std::string_view text);

void append(Bytes& bytes, const Bytes& more);
void append16(Bytes& bytes, uint16_t value);
void append32(Bytes& bytes, uint32_t value);

// Overwrites four bytes that are already there.
void put32(Bytes& bytes, size_t offset, uint32_t value);

// Both throw std::runtime_error, naming the file. Writing makes the folders on the way.
Bytes readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace formats
