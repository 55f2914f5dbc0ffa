// What the kit's libraries share among themselves.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "vandix/machine/mixer.h"

namespace vandix::kit {

[[noreturn]] void fail(const std::string& message);

template <class T>
T& checked(T* handle) {
  if (!handle) fail("the kit was handed a null handle");
  return *handle;
}

// The disc's entry for the path; a kit error if there is none.
int findFile(const char* path);

// The source is heard for as long as the kit runs.
void addSource(Mixer::Source source);

// A player is handed only the address of a file in memory. This says where the file ends.
struct LoadedFile {
  std::string path;
  std::span<const uint8_t> bytes;
};

const LoadedFile& loadedFileAt(const void* address);

}  // namespace vandix::kit
