/*
 * Builds big-endian data in byte vectors and moves whole files between memory and disk. The 32-bit
 * append is two 16-bit ones, high half first; put32 later fills in an offset or length that was
 * unknown when its place was made.
 */
#include "formats/bytes.h"

#include <fstream>
#include <stdexcept>

namespace formats {

Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

void append(Bytes& bytes, const Bytes& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

void append16(Bytes& bytes, uint16_t value) {
  bytes.push_back(uint8_t(value >> 8));
  bytes.push_back(uint8_t(value));
}

void append32(Bytes& bytes, uint32_t value) {
  append16(bytes, uint16_t(value >> 16));
  append16(bytes, uint16_t(value));
}

void put32(Bytes& bytes, size_t offset, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.at(offset++) = uint8_t(value >> shift);
}

Bytes readFile(const std::filesystem::path& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // After an error the size is the largest uintmax_t, so it must not reach the vector.
  Bytes bytes(error ? 0 : size);
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
  // A short read sets the stream's fail bit too, so a half-read file is not returned.
  if (error || !file) throw std::runtime_error(path.string() + ": cannot be read");
  return bytes;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::error_code ignored;  // a missing folder shows when the file is opened
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Closing flushes, so a full disk shows in the check below.
  file.close();
  if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace formats
