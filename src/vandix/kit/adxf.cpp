/*
 * Turns file handles into reads on the console's drive and remembers what they brought. A queued
 * read moves its handle from stopped to reading; the drive's callback files the bytes under the
 * buffer's address and then reports the end. Players later find their data by that address, so
 * they must pass the exact start of the buffer.
 */
#include "vandix/kit/adxf.h"

#include <algorithm>
#include <list>
#include <map>

#include "vandix/kit/internal.h"
#include "vandix/machine/console.h"

using namespace vandix;

struct AdxFile {
  int entry;
  s32 state;
};

namespace {

// A list, because handles are pointers to its elements and must survive later opens and closes of
// other files.
std::list<AdxFile> s_openFiles;
std::map<const void*, kit::LoadedFile> s_loadedFiles;

const Disc::File& discFile(ADXF file) { return console().disc.file(kit::checked(file).entry); }

}  // namespace

ADXF ADXF_Open(const char* path, void*) {
  return &s_openFiles.emplace_back(AdxFile{kit::findFile(path), ADXF_STAT_STOP});
}

// Rounds up: 2049 bytes give (2049 + 2047) / 2048 = 2 sectors, and an empty file gives 0.
s32 ADXF_GetFsizeSct(ADXF file) {
  return static_cast<s32>((s64{discFile(file).length} + ADXF_SECTOR_SIZE - 1) / ADXF_SECTOR_SIZE);
}

void ADXF_ReadNw(ADXF file, s32 sectors, void* buffer) {
  // Two sectors asked of a 3000-byte file give a span of 3000 bytes, not 4096.
  const std::span into(static_cast<u8*>(buffer),
                       std::min<size_t>(size_t(sectors) * ADXF_SECTOR_SIZE, discFile(file).length));
  file->state = ADXF_STAT_READING;
  console().drive.queue({file->entry, 0, into, [=](Drive::Outcome outcome) {
                           const std::string& path = discFile(file).path;
                           if (outcome != Drive::Outcome::Done)
                             kit::fail(path + ": cannot be read");
                           s_loadedFiles[buffer] = {path, into};
                           file->state = ADXF_STAT_READEND;
                         }});
}

s32 ADXF_GetStat(ADXF file) { return kit::checked(file).state; }

void ADXF_Close(ADXF file) {
  s_openFiles.remove_if([&](const AdxFile& open) { return &open == file; });
}

const kit::LoadedFile& kit::loadedFileAt(const void* address) {
  const auto found = s_loadedFiles.find(address);
  if (found == s_loadedFiles.end()) fail("the kit was handed a file that it did not load");
  return found->second;
}
