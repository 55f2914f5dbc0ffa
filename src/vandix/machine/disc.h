// A folder seen as a disc. Its files are listed once and paths are looked up in that list alone,
// so no path on the disc reaches any other file of the host.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vandix/host/descriptor.h"

namespace vandix {

class Disc {
 public:
  static constexpr uint32_t kFileAlignment = 32 * 1024;

  struct File {
    std::string path;  // from the root, with the leading slash
    std::filesystem::path source;
    uint32_t position;
    uint32_t length;
  };

  // Throws host::UsageError.
  explicit Disc(const std::filesystem::path& folder);

  // The leading slash may be left out.
  std::optional<int> find(std::string_view path) const;
  const File& file(int entry) const { return files_.at(entry); }

  // Fills `into`, with zeros beyond the end of the file. Returns how many bytes came from the
  // file, or nothing if the host cannot supply them.
  std::optional<size_t> read(int entry, uint64_t offset, std::span<uint8_t> into);

 private:
  std::vector<File> files_;  // sorted by path
  int openEntry_ = -1;
  host::Descriptor openFile_;
};

}  // namespace vandix
