/*
 * Maps zeroed memory from the host and hands out blocks of it, with the bookkeeping kept outside
 * that memory in an ordered map.
 */
#include "vandix/machine/memory.h"

#include <sys/mman.h>

#include <new>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(start, size)
#define ASAN_UNPOISON_MEMORY_REGION(start, size)
#endif

namespace vandix {
namespace {

// Lies behind each block, so that the address sanitizer sees an overrun of the console's heap.
constexpr size_t kGuardBytes = Heap::kAlignment;

}  // namespace

MemoryBank::MemoryBank(size_t size) {
  void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (start == MAP_FAILED) throw std::bad_alloc();
  bytes_ = {static_cast<uint8_t*>(start), size};
}

MemoryBank::~MemoryBank() { munmap(bytes_.data(), bytes_.size()); }

void* Heap::allocate(size_t size) {
  // Rounds up to whole units and adds the guard: 40 bytes take 64 + 32 = 96, and 0 bytes still
  // take 32, so each block has its own address.
  const size_t needed = (size + kAlignment - 1) / kAlignment * kAlignment + kGuardBytes;
  uint8_t* gap = range_.data();
  for (const auto& [start, taken] : blocks_) {
    if (static_cast<size_t>(start - gap) >= needed) break;
    gap = start + taken;
  }
  if (static_cast<size_t>(range_.data() + range_.size() - gap) < needed) return nullptr;

  blocks_.emplace(gap, needed);
  freeBytes_ -= needed;
  // Only the requested bytes are opened again, so the rounding and the guard stay poisoned.
  ASAN_POISON_MEMORY_REGION(gap, needed);
  ASAN_UNPOISON_MEMORY_REGION(gap, size);
  return gap;
}

std::span<const uint8_t> Heap::release(void* block) {
  const auto entry = blocks_.extract(static_cast<uint8_t*>(block));
  // A pointer that starts no block, null included, changes nothing.
  if (!entry) return {};
  freeBytes_ += entry.mapped();
  ASAN_POISON_MEMORY_REGION(block, entry.mapped());
  return {entry.key(), entry.mapped()};
}

}  // namespace vandix
