// Main memory, audio memory and the allocator that makes a heap of the former.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>

namespace vandix {

// Zeroed memory that costs the host only what is touched.
class MemoryBank {
 public:
  explicit MemoryBank(size_t size);
  MemoryBank(const MemoryBank&) = delete;
  MemoryBank& operator=(const MemoryBank&) = delete;
  ~MemoryBank();

  std::span<uint8_t> bytes() const { return bytes_; }

 private:
  std::span<uint8_t> bytes_;
};

// First fit, in 32-byte-aligned blocks.
class Heap {
 public:
  static constexpr size_t kAlignment = 32;

  explicit Heap(std::span<uint8_t> range) : range_(range), freeBytes_(range.size()) {}

  // Returns null when no gap is large enough.
  void* allocate(size_t size);

  // Returns the block that was freed.
  std::span<const uint8_t> release(void* block);

  size_t freeBytes() const { return freeBytes_; }

 private:
  std::span<uint8_t> range_;
  std::map<uint8_t*, size_t> blocks_;  // start and size, guard included
  size_t freeBytes_;
};

}  // namespace vandix
