/*
 * Presents a host folder as a disc. The files are listed once, sorted by path and given positions
 * as if laid out one after another; an entry number is an index into that list. Reads go to the
 * host file behind the entry, and the last one stays open for the next read.
 */
#include "vandix/machine/disc.h"

#include <fcntl.h>

#include <algorithm>

#include "vandix/host/usage_error.h"

namespace vandix {
namespace {

namespace fs = std::filesystem;

// Compares whole path components, so /disc2 does not lie within /disc.
bool liesWithin(const fs::path& root, const fs::path& path) {
  return std::ranges::mismatch(root, path).in1 == root.end();
}

std::vector<Disc::File> listFiles(const fs::path& folder) {
  const fs::path root = fs::canonical(folder);
  std::vector<Disc::File> files;
  // The disc itself must be readable, but not each of its folders: a memory stick has lost+found.
  const fs::directory_iterator throwsIfUnreadable(root);
  constexpr auto options = fs::directory_options::skip_permission_denied;
  for (const auto& entry : fs::recursive_directory_iterator(root, options)) {
    if (std::error_code ignored; !entry.is_regular_file(ignored)) continue;
    // A link keeps its own name on the disc but is read from its target, and is left out if that
    // lies outside the folder.
    fs::path source = entry.is_symlink() ? fs::canonical(entry) : entry.path();
    if (!liesWithin(root, source)) continue;
    files.push_back(
        {("/" / entry.path().lexically_relative(root)).string(), std::move(source), 0, 0});
  }
  // The binary search in find() relies on this order.
  std::ranges::sort(files, {}, &Disc::File::path);

  uint64_t position = Disc::kFileAlignment;
  for (Disc::File& file : files) {
    const uint64_t length = fs::file_size(file.source);
    file.position = static_cast<uint32_t>(position);
    file.length = static_cast<uint32_t>(length);
    // Moves on by at least one unit, even after an empty file, so no two files share a position. A
    // file of exactly two units takes three.
    position += (length / Disc::kFileAlignment + 1) * Disc::kFileAlignment;
    if (position > UINT32_MAX) {
      throw host::UsageError("the disc " + folder.string() + " holds more than 4 GB");
    }
  }
  return files;
}

}  // namespace

Disc::Disc(const fs::path& folder) {
  try {
    files_ = listFiles(folder);
  } catch (const fs::filesystem_error& error) {
    throw host::UsageError("cannot read the disc folder " + folder.string() + ": " +
                           error.code().message());
  }
}

// Paths are made absolute and normal first: "sub/../a.bin" finds "/a.bin".
std::optional<int> Disc::find(std::string_view path) const {
  const std::string wanted = (fs::path("/") / path).lexically_normal().string();
  const auto found = std::ranges::lower_bound(files_, wanted, {}, &File::path);
  if (found == files_.end() || found->path != wanted) return std::nullopt;
  return static_cast<int>(found - files_.begin());
}

std::optional<size_t> Disc::read(int entry, uint64_t offset, std::span<uint8_t> into) {
  const File& wanted = file(entry);
  if (entry != openEntry_ || !openFile_) {
    // The listed source had its links resolved, so a link found here now has replaced the file,
    // and opening it fails.
    openFile_ = host::Descriptor(open(wanted.source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    openEntry_ = entry;
  }
  // Past the end nothing is left; a plain subtraction would wrap round.
  const size_t left = offset < wanted.length ? wanted.length - offset : 0;
  const size_t count = std::min(into.size(), left);
  for (size_t done = 0; done < count;) {
    const ssize_t got =
        pread(openFile_.number(), &into[done], count - done, static_cast<off_t>(offset + done));
    // Reaching the end early means that the file has shrunk since it was listed, which counts as a
    // failure.
    if (got <= 0) return std::nullopt;
    done += got;
  }
  // Reading 32 bytes at offset 90 of a 100-byte file gives 10 bytes and 22 zeros, and returns 10.
  std::ranges::fill(into.subspan(count), 0);
  return count;
}

}  // namespace vandix
